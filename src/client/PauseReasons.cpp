/*
 * Holds the reasons as bits and reports only a crossing: from Menu|Minimised (3), clearing
 * Minimised leaves 1, still paused, so nothing is sent.
 */
#include "client/PauseReasons.h"

namespace zorvic::client {

void PauseReasons::Set(Reason reason, bool on, app::IApplicationEvents* events) {
    const bool was = Paused();
    const auto bit = static_cast<std::uint8_t>(reason);
    held_ = on ? static_cast<std::uint8_t>(held_ | bit) : static_cast<std::uint8_t>(held_ & ~bit);
    if (events && was != Paused()) events->OnApplicationPause(Paused());
}

}  // namespace zorvic::client
