#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace zorvic::platform {

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (const auto& clip : clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

namespace {

// Reads fields of one JSON object, remembering the first fault with its pointer.
class Reader {
public:
    explicit Reader(std::string& error) : error_(error) {}

    bool Failed() const { return failed_; }
    void Fail(const std::string& pointer, const std::string& what) {
        if (failed_) return;
        failed_ = true;
        error_ = "animator: " + what + " at \"" + pointer + "\"";
    }

    const nlohmann::json* List(const nlohmann::json& object, const std::string& pointer, const char* key) {
        if (!object.contains(key)) return nullptr;
        if (!object[key].is_array()) {
            Fail(pointer + "/" + key, "expected a list");
            return nullptr;
        }
        return &object[key];
    }
    std::string Name(const nlohmann::json& object, const std::string& pointer, const char* key) {
        if (!object.is_object()) {
            Fail(pointer, "expected an object");
            return {};
        }
        if (!object.contains(key) || !object[key].is_string() || object[key].get<std::string>().empty()) {
            Fail(pointer + "/" + key, "expected a name");
            return {};
        }
        return object[key].get<std::string>();
    }
    float Number(const nlohmann::json& object, const std::string& pointer, const char* key, float fallback,
                 float min = -1e30f) {
        if (!object.contains(key)) return fallback;
        if (!object[key].is_number() || object[key].get<float>() < min) {
            Fail(pointer + "/" + key,
                 "expected a number" + std::string(min > -1e30f ? " not below the minimum" : ""));
            return fallback;
        }
        return object[key].get<float>();
    }
    // Fractions are cut off as before; only values no int can hold are refused.
    int Whole(const nlohmann::json& object, const std::string& pointer, const char* key, int fallback) {
        if (!object.contains(key)) return fallback;
        const double value = object[key].is_number() ? object[key].get<double>() : 0.0;
        if (!object[key].is_number() || !(value > static_cast<double>(std::numeric_limits<int>::min()) - 1 &&
                                          value < static_cast<double>(std::numeric_limits<int>::max()) + 1)) {
            Fail(pointer + "/" + key, "expected a whole number in range");
            return fallback;
        }
        return static_cast<int>(value);
    }
    bool Flag(const nlohmann::json& object, const std::string& pointer, const char* key, bool fallback) {
        if (!object.contains(key)) return fallback;
        if (!object[key].is_boolean()) {
            Fail(pointer + "/" + key, "expected true or false");
            return fallback;
        }
        return object[key].get<bool>();
    }

private:
    std::string& error_;
    bool failed_ = false;
};

template <std::size_t N, class T>
std::optional<T> Lookup(const std::array<std::pair<const char*, T>, N>& table, const std::string& name) {
    for (const auto& [key, value] : table) {
        if (name == key) return value;
    }
    return std::nullopt;
}

constexpr std::array<std::pair<const char*, AnimatorParameterType>, 4> kTypes = {{
    {"int", AnimatorParameterType::Int},
    {"float", AnimatorParameterType::Float},
    {"bool", AnimatorParameterType::Bool},
    {"trigger", AnimatorParameterType::Trigger},
}};

constexpr std::array<std::pair<const char*, ConditionMode>, 6> kModes = {{
    {"if", ConditionMode::If},
    {"ifNot", ConditionMode::IfNot},
    {"greater", ConditionMode::Greater},
    {"less", ConditionMode::Less},
    {"equals", ConditionMode::Equals},
    {"notEqual", ConditionMode::NotEqual},
}};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& data,
                                                                       std::string& error) {
    Reader read(error);
    if (!data.is_object()) {
        read.Fail("", "expected an object");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController& c = *controller;

    if (const auto* list = read.List(data, "", "parameters")) {
        for (std::size_t i = 0; i < list->size() && !read.Failed(); ++i) {
            const std::string p = "/parameters/" + std::to_string(i);
            const auto& entry = (*list)[i];
            AnimatorParameter parameter;
            parameter.name = read.Name(entry, p, "name");
            if (read.Failed()) break;
            // Not a string: no type name matches, and the fault names the field.
            const std::string type = !entry.contains("type")     ? std::string("float")
                                     : entry["type"].is_string() ? entry["type"].get<std::string>()
                                                                 : std::string();
            const auto parsed = Lookup(kTypes, type);
            if (!parsed) {
                read.Fail(p + "/type", "expected int, float, bool or trigger");
                break;
            }
            parameter.type = *parsed;
            if (entry.contains("default") && entry["default"].is_boolean()) {
                parameter.defaultValue = entry["default"].get<bool>() ? 1.0f : 0.0f;
            } else {
                parameter.defaultValue = read.Number(entry, p, "default", 0);
            }
            if (c.FindParameter(parameter.name) >= 0) read.Fail(p + "/name", "duplicate name");
            c.parameters.push_back(std::move(parameter));
        }
    }
    if (const auto* list = read.List(data, "", "clips")) {
        for (std::size_t i = 0; i < list->size() && !read.Failed(); ++i) {
            const std::string p = "/clips/" + std::to_string(i);
            const auto& entry = (*list)[i];
            AnimationClip clip;
            clip.name = read.Name(entry, p, "name");
            if (read.Failed()) break;
            clip.length = read.Number(entry, p, "length", 1, 0);
            clip.loop = read.Flag(entry, p, "loop", false);
            if (const auto* events = read.List(entry, p, "events")) {
                for (std::size_t e = 0; e < events->size() && !read.Failed(); ++e) {
                    const std::string ep = p + "/events/" + std::to_string(e);
                    const auto& ev = (*events)[e];
                    AnimationEvent event;
                    event.function = read.Name(ev, ep, "function");
                    event.time = read.Number(ev, ep, "time", 0, 0);
                    event.floatParameter = read.Number(ev, ep, "float", 0);
                    event.intParameter = read.Whole(ev, ep, "int", 0);
                    if (ev.is_object() && ev.contains("string") && ev["string"].is_string()) {
                        event.stringParameter = ev["string"].get<std::string>();
                    }
                    if (!read.Failed() && event.time > clip.length)
                        read.Fail(ep + "/time", "expected a time within the clip");
                    clip.events.push_back(std::move(event));
                }
            }
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
            c.clips.push_back(std::move(clip));
        }
    }
    if (const auto* list = read.List(data, "", "states")) {
        for (std::size_t i = 0; i < list->size() && !read.Failed(); ++i) {
            const std::string p = "/states/" + std::to_string(i);
            const auto& entry = (*list)[i];
            AnimatorState state;
            state.name = read.Name(entry, p, "name");
            if (read.Failed()) break;
            if (entry.contains("clip")) {
                const std::string clip = read.Name(entry, p, "clip");
                for (std::size_t k = 0; k < c.clips.size(); ++k) {
                    if (c.clips[k].name == clip) state.clip = static_cast<int>(k);
                }
                if (!read.Failed() && state.clip < 0) read.Fail(p + "/clip", "unknown clip \"" + clip + "\"");
            }
            state.speed = read.Number(entry, p, "speed", 1, 0);
            if (entry.contains("speedParameter")) {
                const std::string name = read.Name(entry, p, "speedParameter");
                state.speedParameter = c.FindParameter(name);
                if (!read.Failed() && (state.speedParameter < 0 ||
                                       c.parameters[static_cast<std::size_t>(state.speedParameter)].type !=
                                           AnimatorParameterType::Float)) {
                    read.Fail(p + "/speedParameter", "expected a float parameter");
                }
            }
            if (!read.Failed() && c.FindState(state.name) >= 0) read.Fail(p + "/name", "duplicate name");
            c.states.push_back(std::move(state));
        }
    }
    if (read.Failed()) return nullptr;
    if (c.states.empty()) {
        read.Fail("/states", "expected at least one state");
        return nullptr;
    }
    if (data.contains("defaultState")) {
        const std::string name = read.Name(data, "", "defaultState");
        c.defaultState = c.FindState(name);
        if (!read.Failed() && c.defaultState < 0)
            read.Fail("/defaultState", "unknown state \"" + name + "\"");
    }
    if (const auto* list = read.List(data, "", "transitions")) {
        for (std::size_t i = 0; i < list->size() && !read.Failed(); ++i) {
            const std::string p = "/transitions/" + std::to_string(i);
            const auto& entry = (*list)[i];
            AnimatorTransition t;
            const std::string from = read.Name(entry, p, "from");
            const std::string to = read.Name(entry, p, "to");
            if (read.Failed()) break;
            t.from = from == "Any" ? -1 : c.FindState(from);
            t.to = c.FindState(to);
            if (from != "Any" && t.from < 0) read.Fail(p + "/from", "unknown state \"" + from + "\"");
            if (t.to < 0) read.Fail(p + "/to", "unknown state \"" + to + "\"");
            t.hasExitTime = read.Flag(entry, p, "hasExitTime", false);
            t.exitTime = read.Number(entry, p, "exitTime", 1, 0);
            t.duration = read.Number(entry, p, "duration", 0, 0);
            t.canTransitionToSelf = read.Flag(entry, p, "canTransitionToSelf", false);
            if (const auto* conditions = read.List(entry, p, "conditions")) {
                for (std::size_t k = 0; k < conditions->size() && !read.Failed(); ++k) {
                    const std::string cp = p + "/conditions/" + std::to_string(k);
                    const auto& ce = (*conditions)[k];
                    AnimatorCondition condition;
                    const std::string parameter = read.Name(ce, cp, "parameter");
                    const std::string mode = read.Name(ce, cp, "mode");
                    if (read.Failed()) break;
                    condition.parameter = c.FindParameter(parameter);
                    if (condition.parameter < 0) {
                        read.Fail(cp + "/parameter", "unknown parameter \"" + parameter + "\"");
                        break;
                    }
                    const auto parsed = Lookup(kModes, mode);
                    if (!parsed) {
                        read.Fail(cp + "/mode", "expected if, ifNot, greater, less, equals or notEqual");
                        break;
                    }
                    condition.mode = *parsed;
                    condition.threshold = read.Number(ce, cp, "threshold", 0);
                    t.conditions.push_back(condition);
                }
            }
            if (!read.Failed() && !t.hasExitTime && t.conditions.empty()) {
                read.Fail(p, "a transition needs conditions or an exit time");
            }
            c.transitions.push_back(std::move(t));
        }
    }
    if (read.Failed()) return nullptr;
    return controller;
}

}  // namespace zorvic::platform
