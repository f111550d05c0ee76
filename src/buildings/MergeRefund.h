// MergeRefund: what merges have paid back that the wallet does not hold yet.
// The merge writes it beside the changed inventory, so both reach the save in
// the same flush; the new item's pop-up pays it when it closes, and a game
// that ended with the pop-up up (killed, or quit) pays it on its next start.
// Saved under "mergeRefund" as a price.
#pragma once

#include "economy/Cost.h"

namespace zorvic::economy {
class ResourcesData;
}

namespace zorvic::buildings {

class MergeRefund {
public:
    static constexpr const char* kKey = "mergeRefund";

    // Adds the refund to what is owed.
    static void Owe(const economy::Cost& refund);
    // What is owed; empty (with a warning) when the entry cannot be read.
    static economy::Cost Owed();
    // Pays everything owed into the wallet and clears it, in the same flush;
    // what was paid. An unreadable entry is left as it is and pays nothing.
    static economy::Cost PayInto(economy::ResourcesData& wallet);
};

}  // namespace zorvic::buildings
