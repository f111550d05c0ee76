// MedalHand: the autoplayer's hand at the Medal Hall. While the medals window
// is open it works one tap a frame, as a player would: for the dearest tier
// (gold, then silver, then bronze) whose price the wallet pays while keeping
// what the caller asks to keep, it taps the tier's tab, then the buy button,
// closes the NewMedal pop-up, and goes on while a tier is affordable.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "balance/MedalType.h"
#include "devtools/Taps.h"

namespace zorvic::economy {
class Cost;
}

namespace zorvic::progression {
class MedalsWindow;
}

namespace zorvic::devtools {

class MedalHand {
public:
    using Log = std::function<void(std::string)>;
    // Whether paying this price leaves what must stay in the wallet.
    using Keeps = std::function<bool(const economy::Cost&)>;

    // The dearest tier the wallet can buy a level of now; none without the ingots.
    static std::optional<balance::MedalType> Affordable(progression::MedalsWindow& window,
                                                        const Keeps& keeps);
    // One tap; Waiting until the medals window is up, Done when nothing more is affordable.
    HandStatus Step(const Keeps& keeps, const Log& log);
};

}  // namespace zorvic::devtools
