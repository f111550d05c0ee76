/*
 * Turns the parsed command line into the window loop's options, checking each value on the way.
 * The first problem stops it: the reason goes into `error` and nothing is returned. The length of
 * the run is settled before the start time, because a start time is accepted only for a timed run.
 */
#include "client/RunOptionsFrom.h"

#include <memory>
#include <sstream>

#include "app/FrameClock.h"
#include "platform/services/ScriptedJoystick.h"

namespace zorvic::client {

namespace {

// "1280x720": two whole numbers of points, at least the minimum size.
std::optional<glm::ivec2> ParseSize(const std::string& text, std::string& error) {
    int width = 0, height = 0;
    char x = 0, rest = 0;
    std::istringstream in(text);
    // The last read must fail: it looks for one more character after the height, so "1280x720p" is
    // refused while trailing spaces pass. A number too large for an int fails here too, not at the
    // range check.
    const bool read = static_cast<bool>(in >> width >> x >> height) && (x == 'x' || x == 'X') && !(in >> rest);
    if (!read) {
        error = "--size: \"" + text + "\" is not a size like 1280x720";
        return std::nullopt;
    }
    constexpr int kLargest = 16384;
    const glm::ivec2 least = RunOptions::kMinimumSize;
    if (width < least.x || height < least.y || width > kLargest || height > kLargest) {
        error = "--size: " + text + " is outside " + std::to_string(least.x) + "x" + std::to_string(least.y) +
                " to " + std::to_string(kLargest) + "x" + std::to_string(kLargest);
        return std::nullopt;
    }
    return glm::ivec2(width, height);
}

}  // namespace

std::optional<RunOptions> RunOptionsFrom(const app::PlayOptions& play, std::string& error) {
    RunOptions run;
    run.screenshot = play.screenshot;
    run.frames = play.frames;
    if (run.frames && (*run.frames < 1 || *run.frames > app::FrameClock::kMaxFrames)) {
        error = "--frames: must be a whole number from 1 to " + std::to_string(app::FrameClock::kMaxFrames);
        return std::nullopt;
    }
    // Replaces a count from --frames when both are given, though a bad --frames has already been
    // refused above.
    if (play.seconds) {
        // Counted as sim counts them, so one length plays one game in both.
        run.frames = app::FrameClock::FramesIn(*play.seconds, error);
        if (!run.frames) return std::nullopt;
    }
    if (play.size) {
        const auto size = ParseSize(*play.size, error);
        if (!size) return std::nullopt;
        run.size = *size;
    }
    if (play.startTime && !run.Timed()) {
        error = "--start-time sets the clock of a timed run; add --seconds, --frames or --screenshot";
        return std::nullopt;
    }
    const auto start = app::FrameClock::ParseStart(play.startTime.value_or(""), error);
    if (!start) return std::nullopt;
    run.startTime = *start;
    if (play.inputFile) {
        std::vector<platform::ScriptedJoystick::Press> presses;
        auto segments = platform::ScriptedJoystick::Load(*play.inputFile, error, &presses);
        if (!segments) {
            error = "--input: " + error;  // as sim says it
            return std::nullopt;
        }
        // Shared by the options and the script below, so the stick lives as long as either does;
        // Play checks its presses through the options' pointer.
        auto stick = std::make_shared<platform::ScriptedJoystick>(std::move(*segments), std::move(presses));
        run.scriptedStick = stick;
        run.script = [stick](double time) {
            // The time is set before the axes are read, so both belong to the same moment.
            stick->SetTime(time);
            return glm::vec2(stick->Horizontal(), stick->Vertical());
        };
    }
    return run;
}

}  // namespace zorvic::client
