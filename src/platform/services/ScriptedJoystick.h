// ScriptedJoystick: a joystick that plays timed segments, for headless runs.
// A script is a JSON list of segments over game time in seconds:
//   [{"from": 0, "to": 2.5, "x": 1, "y": 0}, {"from": 4, "to": 5, "x": 0, "y": -1}]
// Between segments (and before Advance is ever called) the stick rests at
// (0, 0). Axes are -1..1 (a value beyond is refused); a later segment wins
// where two overlap. Problems name the JSON pointer ("/2/x: ...").
// A script may also press debug console actions at given times, as a tester
// at the F1 console would: {"at": 3, "press": "Drop items"} runs that action
// once, in the first frame at or after 3 s. The game registers its actions
// while it loads, so a press waits for its action until CheckPresses, which
// the runner calls once the game is up: a name the console does not have
// then ends the run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/IJoystick.h"

namespace zorvic::platform {

class DebugConsole;

class ScriptedJoystick : public IJoystick {
public:
    struct Segment {
        double from = 0;
        double to = 0;
        float x = 0;
        float y = 0;
    };
    struct Press {
        double at = 0;
        std::string action;
    };

    ScriptedJoystick() = default;
    explicit ScriptedJoystick(std::vector<Segment> segments, std::vector<Press> presses = {});

    // Nothing and a reason in error when the text is not such a list. Presses
    // go to `presses` when given, and are refused otherwise.
    static std::optional<std::vector<Segment>> Parse(std::string_view text, std::string& error,
                                                     std::vector<Press>* presses = nullptr);
    // The script of a file; the reason names the file when it cannot be used.
    static std::optional<std::vector<Segment>> Load(const std::filesystem::path& file, std::string& error,
                                                    std::vector<Press>* presses = nullptr);

    // Moves the script's clock to the given game time; presses now due run
    // through Service<DebugConsole>.
    void SetTime(double seconds);
    // Once the game is up: the first press whose action `console` does not
    // have, described; nothing when all are there.
    std::optional<std::string> CheckPresses(const DebugConsole& console);
    double CurrentTime() const { return time_; }

    float Horizontal() const override { return x_; }
    float Vertical() const override { return y_; }
    const std::vector<Segment>& Segments() const { return segments_; }

private:
    std::vector<Segment> segments_;
    std::vector<Press> presses_;
    std::size_t pressed_ = 0;
    bool actionsChecked_ = false;
    double time_ = 0;
    float x_ = 0;
    float y_ = 0;
};

}  // namespace zorvic::platform
