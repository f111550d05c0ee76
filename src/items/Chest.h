// Chest: an inventory item that opens over real time; its loot is paid entry
// by entry when collected. The chest house drives the opening.
#pragma once

#include <cstdint>
#include <vector>

#include "items/Item.h"
#include "items/ItemConfig.h"

namespace zorvic::items {

class Chest : public Item {
public:
    std::string ToString() const override;
    void Init(const ItemConfig& config, HeroLink* hero = nullptr) override;
    void StatsInit(const ItemConfig&) override {}
    // While opening: the seconds left, and opened once they run out.
    void Process(std::int64_t now);

    bool isOpening = false;
    bool isOpened = false;
    double openedTime = 0;  // Unix seconds the opening started
    float openingTime = 0;  // seconds the opening takes
    int id = 0;             // the chest kind, a key of the chest loot table
    std::vector<ChestLootEntry> loot;
    double newRef = 0;  // seconds still to wait
    platform::Event<bool> onOpen;
};

}  // namespace zorvic::items
