/*
 * Paints an equipable item's tile from its rarity and class, and holds the class icon lookup that
 * the item page shares.
 */
#include "buildings/EquipableItemView.h"

#include <string>

#include "core/UiData.h"
#include "items/EquipableItem.h"
#include "items/RarityColors.h"

namespace zorvic::buildings {

// Tries the class's own entry, then the no-class sprite, and last a built name: "Fire" gives
// "ClassFire" when there is no interface data or its no-class sprite is empty.
std::string ClassIcon(const core::UiData* uiData, std::string_view itemClass) {
    if (uiData) {
        if (const auto it = uiData->classData.find(std::string(itemClass)); it != uiData->classData.end())
            return it->second.icon;
        if (!uiData->noClassSprite.empty()) return uiData->noClassSprite;
    }
    return "Class" + std::string(itemClass);
}

void EquipableItemView::Show() {
    const auto* equipable = dynamic_cast<const items::EquipableItem*>(item);
    if (!equipable) return;
    const platform::Color color = items::RarityColor(equipable->rarity);
    if (icon) icon->sprite = equipable->icon;
    if (frame) frame->color = color;
    if (typeFrame) typeFrame->color = color;
    // A channel of 0.5 comes out at 0.7, two fifths of the way to 1.
    if (levelFrame) levelFrame->color = Mix(color, {1, 1, 1, 1}, 0.4f);
    if (lightFrame) lightFrame->color = LightColor(color);
    const bool classless = equipable->itemClassType == items::ItemClassType::None;
    if (itemClassIcon) {
        itemClassIcon->SetActive(!classless);
        itemClassIcon->sprite = ClassIcon(uiData, items::ItemClassTypeName(equipable->itemClassType));
    }
    if (classBackground) classBackground->SetActive(!classless);
}

}  // namespace zorvic::buildings
