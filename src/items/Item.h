// Item: everything the hero can own and wear. Only a few fields are stored
// (the inventory's text format); names, icons, stat modifiers, the upgrade
// price and the visual are rebuilt from them and the item configuration by
// Init, which must run after an item is made or loaded and before it is shown
// or equipped.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "balance/Rarity.h"
#include "economy/Cost.h"
#include "hero/IEquippable.h"
#include "items/ItemConfigType.h"
#include "items/StatWrapper.h"
#include "platform/base/Event.h"
#include "stats/IUpgradable.h"
#include "stats/StatModifier.h"

namespace zorvic::items {

using balance::Rarity;

struct HeroLink;
struct ItemConfig;

class Item : public stats::IUpgradable, public hero::IEquippable {
public:
    Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    ~Item() override = default;

    // The item's save text: one compact JSON object.
    virtual std::string ToString() const = 0;
    // Rebuilds every field that is not stored. hero may be null for an item
    // that is not the hero's (yet).
    virtual void Init(const ItemConfig& config, HeroLink* hero = nullptr);
    virtual void StatsInit(const ItemConfig& config) = 0;
    bool CanUpgrade(economy::ResourcesData& money) override;
    void TryUpgrade(economy::ResourcesData& money) override;
    virtual void OnEquip() {}
    virtual void OnUnequip() {}
    // Raises OnUpgrade before anything changes, then empties the price.
    virtual void UpdateValue();
    // What selling or dismantling pays back.
    virtual economy::Cost GetSellCost() const { return {}; }
    // Weapons, armour and tools, which show on the body; rings and chests do not.
    bool IsEquipment() const override { return false; }

    // What the hero takes on while it wears the item.
    const std::vector<stats::StatModifier*>& EquipStats() const override { return equipStats_; }
    // Weapons of an element carry one (EquipableItem).
    combat::IModifier* OnHitModifier() const override { return nullptr; }
    hero::VisualItem Visual() const override { return {}; }

    bool IsMaxLevel() const { return level == maxLevel; }
    // "5/60"; only the level when there is no cap.
    std::string GetLevel() const;

    std::string name;
    std::string icon;
    Rarity rarity = Rarity::Common;
    bool isEquiped = false;
    int level = 0;
    int maxLevel = 0;
    ItemConfigType configType = ItemConfigType::Sword;
    std::vector<StatWrapper> wrappers;
    // The modifiers the hero gets while the item is equipped; the hero's stats
    // hold these very objects, so an upgrade acts at once.
    std::vector<std::unique_ptr<stats::StatModifier>> stats;
    std::string visualModel;  // model shown on the hero; empty for none
    economy::Cost cost;       // the next upgrade's price
    platform::Event<> OnUpgrade;

protected:
    HeroLink* hero_ = nullptr;

private:
    std::vector<stats::StatModifier*> equipStats_;
};

}  // namespace zorvic::items
