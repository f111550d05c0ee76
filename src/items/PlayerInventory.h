// PlayerInventory: the hero's inventory, on the hero's object. It builds the
// inventory for the hero when created (its stats take tool rewards, the
// harvest event feeds equipped tools, equips reach Player::Equip), loads it on
// its first frame (where the equipment window will), saves it on every game
// stop, and adds the "inventory" field to a headless run's summary.
// Registered as Service<Inventory>. Without an item configuration in the run
// the hero owns nothing.
//
// Authored: wearNewIntoFreeSlots (default false): a picked-up item is put on
// when nothing is worn in its slot. The hero has it until the equipment
// window lets the player choose what to wear.
#pragma once

#include <memory>

#include "items/Inventory.h"
#include "platform/base/Event.h"
#include "platform/scene/Behaviour.h"

namespace zorvic::platform {
class FieldReader;
}
namespace zorvic::hero {
class Player;
}

namespace zorvic::items {

class PlayerInventory : public platform::Behaviour {
public:
    void ReadFields(platform::FieldReader& reader);

    // Null when the run has no item configuration.
    Inventory* Get() { return inventory_.get(); }

    bool wearNewIntoFreeSlots = false;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Inventory> inventory_;
    hero::Player* player_ = nullptr;
    platform::Subscription summary_;
};

}  // namespace zorvic::items
