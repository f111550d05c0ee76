/*
 * Builds equipment from a rolled type and class, from a plain type, or from an authored entry,
 * which starts as a plain item and has its rarity, class and level overwritten. The caller owns
 * the result and still has to initialise it.
 */
#include "items/ItemGenerator.h"

#include "platform/services/Random.h"

namespace zorvic::items {

std::unique_ptr<EquipableItem> ItemGenerator::RandomEquipable(Rarity rarity, platform::Random& random) {
    auto item = std::make_unique<EquipableItem>();
    const int type = random.Range(0, static_cast<int>(kItemTypeCount));
    item->itemType = static_cast<ItemType>(type);
    item->configType = static_cast<ItemConfigType>(type);
    item->level = 1;
    item->rarity = rarity;
    // A common item skips this draw, so it uses one random number fewer and keeps the class a new
    // item starts with.
    if (rarity != Rarity::Common) item->itemClassType = static_cast<ItemClassType>(random.Range(1, 4));
    return item;
}

std::unique_ptr<EquipableItem> ItemGenerator::Plain(ItemType type) {
    auto item = std::make_unique<EquipableItem>();
    item->itemType = type;
    item->configType = static_cast<ItemConfigType>(type);
    item->level = 1;
    item->rarity = Rarity::Common;
    item->itemClassType = ItemClassType::None;
    return item;
}

std::unique_ptr<EquipableItem> ItemGenerator::Named(const NamedItem& named) {
    auto item = Plain(named.itemType);
    item->rarity = named.rarity;
    item->itemClassType = named.itemClassType;
    item->level = named.level;
    return item;
}

}  // namespace zorvic::items
