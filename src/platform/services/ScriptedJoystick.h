// ScriptedJoystick: a joystick that plays timed segments, for headless runs.
// A script is a JSON list of segments over game time in seconds:
//   [{"from": 0, "to": 2.5, "x": 1, "y": 0}, {"from": 4, "to": 5, "x": 0, "y": -1}]
// Between segments (and before Advance is ever called) the stick rests at
// (0, 0). Axes are clamped to -1..1; a later segment wins where two overlap.
// A script may also press debug console actions at given times, as a tester
// at the F1 console would: {"at": 3, "press": "Drop items"} runs that action
// once, in the first frame at or after 3 s.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/IJoystick.h"

namespace zorvic::platform {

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
    double CurrentTime() const { return time_; }

    float Horizontal() const override { return x_; }
    float Vertical() const override { return y_; }
    const std::vector<Segment>& Segments() const { return segments_; }

private:
    std::vector<Segment> segments_;
    std::vector<Press> presses_;
    std::size_t pressed_ = 0;
    double time_ = 0;
    float x_ = 0;
    float y_ = 0;
};

}  // namespace zorvic::platform
