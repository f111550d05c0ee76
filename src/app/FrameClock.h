// FrameClock: the fake wall clock of runs that play a set stretch of game time
// (`zorvic sim`, and the window's --frames, --seconds and --screenshot runs).
// It starts at --start-time (2026-01-01T00:00:00Z when not given) and moves
// with the frames of 1/60 s, so one start time gives one game, headless or in
// the window, however fast the machine plays it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/IClock.h"

namespace zorvic::app {

class FrameClock {
public:
    static constexpr const char* kDefaultStart = "2026-01-01T00:00:00Z";
    static constexpr double kFramesPerSecond = 60.0;  // frames step 1/60 s

    // The start of `text` (the default when empty); nothing, with a message
    // naming --start-time, when it is not an ISO-8601 date-time.
    static std::optional<std::int64_t> ParseStart(const std::string& text, std::string& error);
    // The most frames a run counts; more would round to nonsense in 64 bits.
    static constexpr std::int64_t kMaxFrames = 9'000'000'000'000'000'000;
    // The frames of `seconds` of game time (at least one); nothing, with a
    // message naming --seconds, when they are more than a run counts or
    // `seconds` is no positive number.
    static std::optional<std::int64_t> FramesIn(double seconds, std::string& error);

    explicit FrameClock(std::int64_t start) : start_(start), clock_(start) {}

    platform::FakeClock& Clock() { return clock_; }
    std::int64_t Start() const { return start_; }
    std::int64_t Frames() const { return frames_; }
    // After each frame: the clock reads the start plus the frames played.
    void FramePlayed();

private:
    std::int64_t start_;
    std::int64_t frames_ = 0;
    platform::FakeClock clock_;
};

}  // namespace zorvic::app
