/*
 * Presents one equipment item as loot; shown_ points at it both before and after Collect, so
 * colour and texts keep working.
 */
#include "items/ItemLoot.h"

#include <algorithm>
#include <cstdio>

#include "items/Inventory.h"
#include "items/RarityColors.h"

namespace zorvic::items {

std::string HexColor(const platform::Color& color) {
    auto channel = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f); };
    char text[8];
    // 0.5 becomes 127, written 7F; the clamp keeps each channel to two digits, so the text and its
    // terminator fit exactly.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

void ItemLoot::Collect(hero::Player&) {
    // Moving item_ out leaves it null, so a second call adds nothing.
    if (item_) shown_ = &inventory_.Add(std::move(item_));
}

platform::Color ItemLoot::GetColor() const {
    return RarityColor(shown_->rarity);
}

std::pair<std::string, std::string> ItemLoot::GetData(hero::Player&) {
    return {"<color=" + HexColor(RarityColor(shown_->rarity)) + ">" + shown_->name + "</color>",
            shown_->icon};
}

std::string ItemLoot::ToString() const {
    return "<color=green>" + shown_->name + "</color>";
}

}  // namespace zorvic::items
