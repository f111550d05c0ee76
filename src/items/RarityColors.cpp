/*
 * Looks the colour up by rarity name in the interface data at each call and keeps no copy, so a
 * changed table takes effect at once.
 */
#include "items/RarityColors.h"

#include <string>

#include "core/UiData.h"
#include "platform/base/Service.h"

namespace zorvic::items {

platform::Color RarityColor(balance::Rarity rarity) {
    if (const core::UiData* ui = platform::Service<core::UiData>::Find()) {
        if (const auto it = ui->rarityColors.find(std::string(RarityName(rarity)));
            it != ui->rarityColors.end()) {
            return it->second;
        }
    }
    return platform::Color{1, 1, 1, 1};
}

}  // namespace zorvic::items
