// The two kinds of chest loot: resources paid into the wallet (times the
// income scale, 1 in normal play; the configured amount stays as it is) and a
// random item of a rarity added to the equipment list. ChestLoot::Make turns
// a chest's authored entries into them.
#pragma once

#include "economy/ResourceType.h"
#include "items/IChestLootable.h"
#include "items/ItemConfig.h"

namespace zorvic::economy {
class ResourcesData;
}
namespace zorvic::platform {
class Random;
}

namespace zorvic::items {

class ChestResourcesLoot : public IChestLootable {
public:
    ChestResourcesLoot(economy::ResourceType type, float amount, economy::ResourcesData& wallet,
                       float incomeScale = 1)
        : resourceType(type), amount(amount), wallet_(wallet), incomeScale_(incomeScale) {}

    void Collect(Inventory& hero, const List& loot, std::size_t nextIndex, ui::NewItem& newItem) override;
    std::pair<std::string, std::string> GetData() const override;
    platform::Color GetAdditionalData() const override { return {1, 1, 1, 1}; }
    // "+1.5K <sprite="Gold" index=0>", with the paid amount.
    std::string ToString() const;

    economy::ResourceType resourceType;
    float amount;

private:
    economy::ResourcesData& wallet_;
    float incomeScale_;
};

class RandomItem : public IChestLootable {
public:
    RandomItem(Rarity rarity, platform::Random& random) : rarity(rarity), random_(random) {}

    void Collect(Inventory& hero, const List& loot, std::size_t nextIndex, ui::NewItem& newItem) override;
    // ("???", the configuration's random-item icon)
    std::pair<std::string, std::string> GetData() const override { return {"???", randomIcon}; }
    platform::Color GetAdditionalData() const override;

    Rarity rarity;
    std::string randomIcon;

private:
    platform::Random& random_;
};

class ChestLoot {
public:
    static IChestLootable::List Make(const std::vector<ChestLootEntry>& entries, const ItemConfig& config,
                                     economy::ResourcesData& wallet, platform::Random& random);
    // Pays the first entry; the pop-up's button walks the rest.
    static void CollectAll(Inventory& hero, const IChestLootable::List& loot, ui::NewItem& newItem);
};

}  // namespace zorvic::items
