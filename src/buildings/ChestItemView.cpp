/*
 * Paints a chest's tile: its own icon or the fallback "ItemChest", its rarity's colour on the
 * frames, and the class and level parts switched off. Without an item it changes nothing.
 */
#include "buildings/ChestItemView.h"

#include "items/Chest.h"
#include "items/RarityColors.h"

namespace zorvic::buildings {

void ChestItemView::Show() {
    if (!item) return;
    if (icon) icon->sprite = item->icon.empty() ? "ItemChest" : item->icon;
    const platform::Color color = items::RarityColor(item->rarity);
    if (frame) frame->color = color;
    if (typeFrame) typeFrame->color = color;
    if (lightFrame) lightFrame->color = LightColor(color);
    if (itemClassIcon) itemClassIcon->SetActive(false);
    if (classBackground) classBackground->SetActive(false);
    if (level) level->SetActive(false);
}

}  // namespace zorvic::buildings
