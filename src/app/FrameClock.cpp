#include "app/FrameClock.h"

#include "platform/base/DateText.h"

namespace zorvic::app {

std::optional<std::int64_t> FrameClock::ParseStart(const std::string& text, std::string& error) {
    const std::string shown = text.empty() ? kDefaultStart : text;
    const auto start = platform::DateText::ParseIso8601(shown);
    if (!start) {
        error = "--start-time: \"" + shown + "\" is not an ISO-8601 date-time (like 2026-03-01T12:00:00Z)";
    }
    return start;
}

void FrameClock::FramePlayed() {
    ++frames_;
    // From the start each time: adding 1/60 to a large second count again and
    // again would drift.
    clock_.Set(start_);
    clock_.Advance(static_cast<double>(frames_) / kFramesPerSecond);
}

}  // namespace zorvic::app
