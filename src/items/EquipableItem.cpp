/*
 * Builds an equippable item's stats, look and on-hit effect from the configuration, and brings
 * them up to its level. Init picks the effect object by weapon class, StatsInit fills the icon,
 * model and stat list, and UpdateValue recomputes what depends on the level. The first entry of
 * stats links these steps: RefreshModifier takes it as the attack from which the effect's damage
 * is worked out. Visual and GetSellCost derive their results from the current state and change
 * nothing.
 */
#include "items/EquipableItem.h"

#include "balance/AttackModifiers.h"
#include "balance/Items.h"
#include "effects/Electro.h"
#include "effects/Fire.h"
#include "effects/Poison.h"
#include "items/ItemConfig.h"
#include "items/ItemText.h"
#include "items/RarityColors.h"

namespace zorvic::items {

namespace {

// These timings are the same for every rarity; RefreshModifier varies the damage, the poison
// stacks and the chain length instead.
constexpr float kFireTickRate = 0.7f;
constexpr float kPoisonDuration = 6;
constexpr float kPoisonTickInterval = 1;

}  // namespace

void EquipableItem::Init(const ItemConfig& config, HeroLink* hero) {
    Item::Init(config, hero);
    // Dropped first, so an item initialised again as another kind or class does not keep its old
    // effect.
    modifier.reset();
    if (itemType == ItemType::Weapon) {
        switch (itemClassType) {
            case ItemClassType::Fire:
                modifier = std::make_unique<effects::Fire>();
                break;
            case ItemClassType::Poison:
                modifier = std::make_unique<effects::Poison>();
                break;
            case ItemClassType::Electro:
                modifier = std::make_unique<effects::Electro>();
                break;
            case ItemClassType::None:
                break;
        }
        if (modifier) RefreshModifier();
    }
    // A configType with no entry is tolerated here and leaves the name alone, while StatsInit
    // throws for it.
    if (const auto data = config.itemData.find(configType); data != config.itemData.end()) {
        name = data->second.name;
    }
}

void EquipableItem::StatsInit(const ItemConfig& config) {
    const auto data = config.itemData.find(configType);
    // Both lookups are checked before the old stats are cleared, so a failure leaves that list
    // intact. A missing model is no error and gives an empty name.
    if (data == config.itemData.end()) throw std::out_of_range("configType");
    const auto itemIcon = data->second.icons.find(itemClassType);
    if (itemIcon == data->second.icons.end()) throw std::out_of_range("itemClassType");
    icon = itemIcon->second;
    const auto visual = data->second.visual.find(itemClassType);
    visualModel = visual != data->second.visual.end() ? visual->second : std::string();

    stats.clear();
    const int tier = static_cast<int>(rarity);
    const AttributesConfig& attributes = config.attributesConfig;
    // The main stat goes in before the attributes because RefreshModifier reads the front of the
    // list.
    if (const auto base = attributes.defaultStats.find(itemType); base != attributes.defaultStats.end()) {
        const StatTemplate& t = base->second;
        const stats::StatType statType = t.statType;
        auto stat = std::make_unique<stats::StatModifier>(
            t.name, statType,
            [statType, tier](int atLevel) { return balance::Items::GetValue(statType, atLevel, tier); },
            t.statModType, t.order, t.suffix, nullptr);
        // Starting numbers from the template; UpdateValue later passes the item's level to the
        // stat.
        stat->value = t.value;
        stat->baseValue = t.baseValue;
        stats.push_back(std::move(stat));
    }
    const auto node = attributes.attributes.find(itemType);
    if (node == attributes.attributes.end()) return;
    const auto list = node->second.find(itemClassType);
    if (list == node->second.end()) return;
    for (const StatTemplate& t : list->second) {
        // Order -1 keeps the base value at every rarity. Other attributes grow by half the base
        // per tier: a base of 10 gives 5 at tier 0, 10 at tier 1 and 20 at tier 3.
        const float value = t.order == -1 ? t.baseValue : t.baseValue * static_cast<float>(tier + 1) * 0.5f;
        auto stat = std::make_unique<stats::StatModifier>(t.name, t.statType, value, t.statModType, t.order,
                                                          t.suffix, nullptr);
        stat->baseValue = t.baseValue;
        stats.push_back(std::move(stat));
    }
}

void EquipableItem::UpdateValue() {
    Item::UpdateValue();
    // The stats must be updated before RefreshModifier below, or the effect would use the attack
    // of the previous level.
    for (const auto& stat : stats) stat->UpdateValue(level);
    maxLevel = balance::Items::GetMaxLevel(rarity);
    // The price of the next upgrade, from the current level to the one above.
    cost = balance::Items::GetUpgradeCost(level);
    if (itemType == ItemType::Weapon && modifier) RefreshModifier();
}

// The effect's actual type selects the branch, so an item without a modifier passes through
// unchanged. With no stats yet, the attack counts as 0.
void EquipableItem::RefreshModifier() {
    const float attack = stats.empty() ? 0.0f : stats.front()->value;
    if (auto* fire = dynamic_cast<effects::Fire*>(modifier.get())) {
        fire->damage = balance::AttackModifiers::GetFireDamage(rarity, attack);
        fire->tickTimer = kFireTickRate;
    } else if (auto* poison = dynamic_cast<effects::Poison*>(modifier.get())) {
        poison->damage = balance::AttackModifiers::GetPoisonDamage(rarity, attack);
        poison->duration = kPoisonDuration;
        poison->tickTimer = kPoisonTickInterval;
        poison->count = balance::AttackModifiers::GetPoisonCountStack(rarity);
    } else if (auto* shock = dynamic_cast<effects::Electro*>(modifier.get())) {
        shock->damage = balance::AttackModifiers::GetShockDamage(rarity, attack);
        shock->amount = balance::AttackModifiers::GetShockChainLength(rarity);
    }
}

hero::VisualItem EquipableItem::Visual() const {
    hero::VisualItem visual;
    // This text must equal a slot's authored itemType, since VisualPlayerEquipment finds the slot
    // by comparing the two strings.
    visual.itemType = std::string(ItemTypeName(itemType));
    visual.model = visualModel;
    visual.isWeapon = itemType == ItemType::Weapon;
    visual.color = RarityColor(rarity);
    // For other items classEffect stays empty, which Equip takes as no effect to play.
    if (visual.isWeapon && itemClassType != ItemClassType::None) {
        visual.classEffect = "Weapon" + std::string(ItemClassTypeName(itemClassType));
    }
    return visual;
}

economy::Cost EquipableItem::GetSellCost() const {
    economy::Cost total;
    // Adds up the upgrades already paid for, not the next one: level 4 returns the costs of levels
    // 1, 2 and 3, and level 1 returns an empty cost.
    for (int l = 1; l < level; ++l) total += balance::Items::GetUpgradeCost(l);
    return total;
}

void EquipableItem::WriteEquipableMembers(std::string& out) const {
    // Enums are written as numbers, so reordering their values would change the meaning of the
    // text.
    ItemText::Int(out, "itemType", static_cast<int>(itemType));
    ItemText::Int(out, "itemClassType", static_cast<int>(itemClassType));
}

std::string EquipableItem::ToString() const {
    std::string out = "{";
    WriteEquipableMembers(out);
    ItemText::ItemMembers(out, *this);
    out += '}';
    return out;
}

}  // namespace zorvic::items
