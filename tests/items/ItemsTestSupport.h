// Item tests: the authored item configuration, the hero's stat table, a
// seeded Random and an inventory on the fixture's memory save and fake clock.
#pragma once

#include <memory>
#include <string>

#include "TestSupport.h"
#include "items/Inventory.h"
#include "items/ItemConfig.h"
#include "platform/services/Random.h"
#include "stats/PlayerStats.h"

namespace zorvic::testing {

inline const items::ItemConfig& AuthoredItemConfig() {
    static const items::ItemConfig config = [] {
        std::string error;
        auto loaded = items::ItemConfig::Load(std::filesystem::path(ZORVIC_DATA_DIR) / "items.json", error);
        if (!loaded) throw std::runtime_error(error);
        return *loaded;
    }();
    return config;
}

class ItemsTest : public GameTest {
protected:
    ItemsTest() { ResetInventory(); }

    // A new inventory object, as after a restart, on the same save.
    void ResetInventory() {
        inventory.reset();
        inventory = std::make_unique<items::Inventory>(AuthoredItemConfig(), clock, random);
        inventory->hero.stats = &heroStats;
        inventory->hero.minedResources = &mined;
    }

    float Hero(stats::StatType type) { return heroStats[type].Value(); }

    platform::Random random{7};
    stats::PlayerStats heroStats;
    platform::Event<economy::ResourceType, float> mined;
    std::unique_ptr<items::Inventory> inventory;
};

}  // namespace zorvic::testing
