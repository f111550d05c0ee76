/*
 * Turns a JSON script into stick segments and timed presses, then plays them against game time.
 * Load reads a file and hands its text to Parse, which stops at the first problem. SetTime drives
 * the playback: it runs the presses that are due through the debug console, then works out the
 * axes that Horizontal and Vertical return until the next call. CheckPresses changes how SetTime
 * treats an action it cannot run, from waiting for it to skipping it with a warning.
 */
#include "platform/services/ScriptedJoystick.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Service.h"
#include "platform/base/AsciiText.h"
#include "platform/base/JsonText.h"
#include "platform/base/TextFile.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/Log.h"

namespace zorvic::platform {

namespace {

// Gives the fewest digits that read back as the same double, such as 2.5 or 3; 32 characters are
// enough for any double in this form.
std::string Shortest(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

ScriptedJoystick::ScriptedJoystick(std::vector<Segment> segments, std::vector<Press> presses)
    : segments_(std::move(segments)), presses_(std::move(presses)) {
    // SetTime walks the presses with one index and stops at the first that is not yet due, so they
    // must be in time order. The stable sort keeps presses of the same time in script order.
    std::stable_sort(presses_.begin(), presses_.end(),
                     [](const Press& a, const Press& b) { return a.at < b.at; });
}

std::optional<std::vector<ScriptedJoystick::Segment>> ScriptedJoystick::Load(
    const std::filesystem::path& file, std::string& error, std::vector<Press>* presses) {
    std::string problem;
    const std::optional<std::string> text = ReadTextFile(file, problem);
    if (!text) {
        error = "cannot read " + ShowControls(file.string()) + ": " + problem;
        return std::nullopt;
    }
    auto segments = Parse(*text, error, presses);
    if (!segments) error = ShowControls(file.string()) + ": " + error;
    return segments;
}

std::optional<std::vector<ScriptedJoystick::Segment>> ScriptedJoystick::Parse(std::string_view text,
                                                                              std::string& error,
                                                                              std::vector<Press>* presses) {
    JsonFault fault;
    const std::optional<nlohmann::json> parsed = JsonText::Parse(text, fault);
    if (!parsed) {
        error = (fault.pointer.empty() ? "" : fault.pointer + ": ") + fault.problem;
        return std::nullopt;
    }
    const nlohmann::json& root = *parsed;
    if (!root.is_array()) {
        error = "expected a list of segments";
        return std::nullopt;
    }
    std::vector<Segment> segments;
    for (std::size_t i = 0; i < root.size(); ++i) {
        const auto& entry = root[i];
        // Problems name the JSON pointer of what is wrong: "/3/x".
        const std::string where = "/" + std::to_string(i);
        // Keys come from the script, so they are escaped before they become part of a JSON
        // pointer.
        const auto at = [&where](const std::string& key) { return where + "/" + JsonText::EscapeToken(key); };
        if (!entry.is_object()) {
            error = where + ": expected an object";
            return std::nullopt;
        }
        // The "press" key alone decides the kind of entry, so an object that mixes it with segment
        // fields is judged, and refused, as a press.
        if (entry.contains("press")) {
            if (!presses) {
                error = at("press") + ": presses are not taken here";
                return std::nullopt;
            }
            // Exactly two fields, and both present, leaves no room for an unknown one.
            if (entry.size() != 2 || !entry.contains("at") || !entry["at"].is_number() ||
                !std::isfinite(entry["at"].get<double>()) || !entry["press"].is_string()) {
                error = where + ": a press is {\"at\": seconds, \"press\": \"action name\"}";
                return std::nullopt;
            }
            // Goes straight into the caller's list, so when a later entry is refused the list
            // still holds the presses read before it.
            presses->push_back({entry["at"].get<double>(), entry["press"].get<std::string>()});
            continue;
        }
        for (const auto& [key, value] : entry.items()) {
            if (key != "from" && key != "to" && key != "x" && key != "y") {
                error = at(key) + ": unknown field";
                return std::nullopt;
            }
            if (!value.is_number() || !std::isfinite(value.get<double>())) {
                error = at(key) + ": must be a number";
                return std::nullopt;
            }
            // A stick reaches -1..1; a value beyond is a slip, not a harder push.
            if ((key == "x" || key == "y") && std::abs(value.get<double>()) > 1.0) {
                // An x of 1.5 in the fourth entry reads "/3/x: must be from -1 to 1, not 1.5".
                error = at(key) + ": must be from -1 to 1, not " + value.dump();
                return std::nullopt;
            }
        }
        if (!entry.contains("from") || !entry.contains("to")) {
            error = where + ": needs \"from\" and \"to\"";
            return std::nullopt;
        }
        Segment segment;
        segment.from = entry["from"].get<double>();
        segment.to = entry["to"].get<double>();
        // An axis left out is 0, so {"from": 4, "to": 5, "y": -1} pushes along y only.
        segment.x = static_cast<float>(entry.value("x", 0.0));
        segment.y = static_cast<float>(entry.value("y", 0.0));
        // Equal times are accepted, but such a segment never plays, because SetTime leaves out the
        // end.
        if (segment.to < segment.from) {
            error = at("to") + ": is before \"from\"";
            return std::nullopt;
        }
        segments.push_back(segment);
    }
    return segments;
}

std::optional<std::string> ScriptedJoystick::CheckPresses(const DebugConsole& console) {
    // Set before the search, so it holds even when a name turns out to be unknown.
    actionsChecked_ = true;
    for (const Press& press : presses_) {
        const auto& actions = console.Actions();
        const bool known = std::any_of(actions.begin(), actions.end(),
                                       [&press](const DebugConsole::Action& a) { return a.name == press.action; });
        if (known) continue;
        std::string names;
        for (const auto& action : actions) names += (names.empty() ? "\"" : ", \"") + ShowControls(action.name) + "\"";
        return "the press at " + Shortest(press.at) + " s names no debug console action: \"" +
               ShowControls(press.action) + "\" (the actions are " + (names.empty() ? "none" : names) + ")";
    }
    return std::nullopt;
}

void ScriptedJoystick::SetTime(double seconds) {
    time_ = seconds;
    while (pressed_ < presses_.size() && presses_[pressed_].at <= seconds) {
        const std::string& action = presses_[pressed_].action;
        auto* console = Service<DebugConsole>::Find();
        const bool ran = console && console->Run(action);
        // Until the game is up and the names are checked, a press waits for its action.
        if (!ran && !actionsChecked_) break;
        // Reached when the press ran, or when the names were checked and its action has since
        // gone. A press that still waits leaves the loop above and also holds back those after it,
        // which keeps their order.
        ++pressed_;
        if (!ran) Log::Warning("Input script: the debug console action \"" + ShowControls(action) + "\" is gone");
    }
    x_ = 0;
    y_ = 0;
    for (const Segment& segment : segments_) {
        // The start is included and the end is not, so of two segments 0 to 2 and 2 to 4 only the
        // second applies at 2. The loop goes on after a match, which lets a later segment overrule
        // an earlier one.
        if (seconds >= segment.from && seconds < segment.to) {
            x_ = segment.x;
            y_ = segment.y;
        }
    }
}

}  // namespace zorvic::platform
