// GearHand: the autoplayer's hand in the hero's bag. Now and then it opens
// the equipment window with the main screen's bag button and works through
// it one tap a frame, as a player would: it wears every piece of equipment
// that beats what its slot holds (by the sum of their stat values; a worn
// hatchet or pickaxe stays, the hero needs it for chopping), then upgrades
// what is worn while the wallet allows, then closes the window.
#pragma once

#include <functional>
#include <string>

namespace zorvic::items {
class Item;
}

namespace zorvic::buildings {
class EquipmentWindow;
class ItemView;
}  // namespace zorvic::buildings

namespace zorvic::devtools {

class GearHand {
public:
    static constexpr double kEverySeconds = 30;
    static constexpr double kGiveUpSeconds = 10;

    using Log = std::function<void(std::string)>;

    // Whether a visit to the bag would change anything now.
    bool Due(double now) const;
    // One step; false once the visit is over (the window closed again).
    bool Step(double now, const Log& log);

    static float Score(const items::Item& item);

private:
    enum class Pending { None, Equip, Upgrade };

    // The next view worth a tap, and what to press on its page.
    buildings::ItemView* NextView(buildings::EquipmentWindow& window, Pending& what) const;
    void End(double now);

    // The first visit comes after half a minute of play, as for a player.
    double lastVisit_ = 0;
    double started_ = -1;
    Pending pending_ = Pending::None;
    const items::Item* item_ = nullptr;
    bool settle_ = false;
};

}  // namespace zorvic::devtools
