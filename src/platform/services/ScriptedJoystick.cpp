#include "platform/services/ScriptedJoystick.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Service.h"
#include "platform/base/AsciiText.h"
#include "platform/base/JsonText.h"
#include "platform/base/TextFile.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/Log.h"

namespace zorvic::platform {

ScriptedJoystick::ScriptedJoystick(std::vector<Segment> segments, std::vector<Press> presses)
    : segments_(std::move(segments)), presses_(std::move(presses)) {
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
        const std::string where = "segment " + std::to_string(i);
        if (!entry.is_object()) {
            error = where + ": expected an object";
            return std::nullopt;
        }
        if (entry.contains("press")) {
            if (!presses) {
                error = where + ": presses are not taken here";
                return std::nullopt;
            }
            if (entry.size() != 2 || !entry.contains("at") || !entry["at"].is_number() ||
                !std::isfinite(entry["at"].get<double>()) || !entry["press"].is_string()) {
                error = where + ": a press is {\"at\": seconds, \"press\": \"action name\"}";
                return std::nullopt;
            }
            presses->push_back({entry["at"].get<double>(), entry["press"].get<std::string>()});
            continue;
        }
        for (const auto& [key, value] : entry.items()) {
            if (key != "from" && key != "to" && key != "x" && key != "y") {
                error = where + ": unknown field \"" + ShowControls(key) + "\"";
                return std::nullopt;
            }
            if (!value.is_number() || !std::isfinite(value.get<double>())) {
                error = where + ": \"" + ShowControls(key) + "\" must be a number";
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
        // Clamped while still a double: 1e300 has no float.
        segment.x = static_cast<float>(std::clamp(entry.value("x", 0.0), -1.0, 1.0));
        segment.y = static_cast<float>(std::clamp(entry.value("y", 0.0), -1.0, 1.0));
        if (segment.to < segment.from) {
            error = where + ": \"to\" is before \"from\"";
            return std::nullopt;
        }
        segments.push_back(segment);
    }
    return segments;
}

void ScriptedJoystick::SetTime(double seconds) {
    time_ = seconds;
    while (pressed_ < presses_.size() && presses_[pressed_].at <= seconds) {
        const std::string& action = presses_[pressed_++].action;
        auto* console = Service<DebugConsole>::Find();
        if (!console || !console->Run(action))
            Log::Warning("Input script: no debug console action \"" + action + "\"");
    }
    x_ = 0;
    y_ = 0;
    for (const Segment& segment : segments_) {
        if (seconds >= segment.from && seconds < segment.to) {
            x_ = segment.x;
            y_ = segment.y;
        }
    }
}

}  // namespace zorvic::platform
