// MergeHand: the autoplayer's hand at the merge house. While the merge window
// is open it works one tap a frame, as a player would: it puts three equal
// pieces (kind, rarity and class; Immortal ones cannot be merged) into the
// slots, the one of the highest level first since that one is kept and the
// upgrades of the other two are paid back, presses merge, closes the pop-ups
// the merge brings, and goes on while three equal pieces are left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devtools/Taps.h"

namespace zorvic::items {
class Inventory;
}

namespace zorvic::buildings {
class ItemView;
class MergeWindow;
}  // namespace zorvic::buildings

namespace zorvic::devtools {

class MergeHand {
public:
    using Log = std::function<void(std::string)>;

    // Whether the bag holds three unworn pieces the merge window would fuse.
    static bool HasTriple(const items::Inventory& bag);
    // One tap; Waiting until the merge window is up, Done when nothing is left to merge.
    HandStatus Step(const Log& log);

private:
    // The three views to choose, in the order to choose them; empty when none.
    static std::vector<buildings::ItemView*> Triple(const buildings::MergeWindow& window);
};

}  // namespace zorvic::devtools
