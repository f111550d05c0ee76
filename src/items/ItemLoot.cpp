#include "items/ItemLoot.h"

#include <algorithm>
#include <cstdio>

#include "items/Inventory.h"
#include "items/RarityColors.h"

namespace zorvic::items {

std::string HexColor(const platform::Color& color) {
    auto channel = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255.0f); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

EquipableItem* ItemLoot::Collect(Inventory& inventory) {
    if (!item_) return nullptr;
    shown_ = &inventory.Add(std::move(item_));
    return shown_;
}

std::pair<std::string, std::string> ItemLoot::GetData() const {
    return {"<color=" + HexColor(RarityColor(shown_->rarity)) + ">" + shown_->name + "</color>",
            shown_->icon};
}

std::string ItemLoot::ToString() const {
    return "<color=green>" + shown_->name + "</color>";
}

}  // namespace zorvic::items
