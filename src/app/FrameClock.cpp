/*
 * Turns the time options of a run into a start time and a frame count, then moves a fake clock by
 * the frames played.
 */
#include "app/FrameClock.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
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

std::optional<std::int64_t> FrameClock::FramesIn(double seconds, std::string& error) {
    // Written as !(seconds > 0) so that NaN, for which the comparison is false, is refused too.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        error = "--seconds: must be a number above 0, not " + core::ToText(seconds);
        return std::nullopt;
    }
    // Checked before rounding, because llround has no valid result for a value beyond 64 bits.
    if (!(seconds * kFramesPerSecond < static_cast<double>(kMaxFrames))) {
        error = "--seconds: " + core::ToText(seconds) + " is more simulated time than a run can count";
        return std::nullopt;
    }
    // 1.5 s gives 90 frames; 0.001 s rounds to 0 and is raised to 1.
    return std::max<std::int64_t>(1, std::llround(seconds * kFramesPerSecond));
}

void FrameClock::FramePlayed() {
    ++frames_;
    // From the start each time: adding 1/60 to a large second count again and
    // again would drift.
    clock_.Set(start_);
    clock_.Advance(static_cast<double>(frames_) / kFramesPerSecond);
}

}  // namespace zorvic::app
