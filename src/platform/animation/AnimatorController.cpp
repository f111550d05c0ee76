/*
 * Builds a controller from JSON and finds its parameters, states and clips by name. FromJson reads
 * parameters, clips, states and transitions in that order, because a state names clips and
 * parameters, and a transition names states and parameters, which must already be in the vectors.
 * The names it resolves become indexes into those vectors, with -1 for none, so nothing may be
 * reordered after it is read. The finished controller is handed out as const.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/base/DataError.h"
#include "platform/scene/FieldReader.h"

namespace zorvic::platform {

// Linear search for an exact match; -1 when absent. FromJson also uses it on the part read so far,
// to find duplicates and resolve names.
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

// The pointer goes into the clips vector, so it lasts only as long as the controller and while
// clips is not resized.
const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (const auto& clip : clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

namespace {

// Matches the whole word with its case, so "Int" is not found in kTypes. An unknown word gives
// nullopt, which leaves the error message to the caller.
template <std::size_t N, class T>
std::optional<T> Lookup(const std::array<std::pair<const char*, T>, N>& table, const std::string& name) {
    for (const auto& [key, value] : table) {
        if (name == key) return value;
    }
    return std::nullopt;
}

// FromJson lists these words again in its error message, so a new type has to be added in both
// places; the array size changes too.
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

// Reads a name that must be given: an empty string is refused as well, so callers can search for
// the result directly.
std::string Name(FieldReader& read, std::string_view field) {
    std::string name;
    read.Read(field, name);
    if (name.empty()) read.Fail(field, "expected a name");
    return name;
}

// Gives the fallback when the field is absent. With positive set, 0 still passes and only values
// below it fail, so a clip length or speed of 0 is accepted.
float Number(FieldReader& read, std::string_view field, float fallback, bool positive = false) {
    float value = fallback;
    read.ReadOptional(field, value);
    if (positive && value < 0) read.Fail(field, "expected a number not below 0");
    return value;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& data,
                                                                       const std::string& file) {
    if (!data.is_object()) throw DataError(file, "", "", "expected an object, found " + DescribeJsonType(data));
    FieldReader read({{&data, file, ""}}, "", nullptr, nullptr);
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController& c = *controller;

    for (FieldReader* entry : read.Objects("parameters", false)) {
        AnimatorParameter parameter;
        parameter.name = Name(*entry, "name");
        std::string type = "float";
        entry->ReadOptional("type", type);
        const auto parsed = Lookup(kTypes, type);
        if (!parsed) entry->Fail("type", "expected int, float, bool or trigger");
        parameter.type = *parsed;
        // A default may be written as a boolean or a number whatever the type: true is stored as 1
        // and false as 0, since every parameter value is a float.
        if (const nlohmann::json* given = entry->Peek("default"); given && given->is_boolean()) {
            parameter.defaultValue = given->get<bool>() ? 1.0f : 0.0f;
        } else {
            parameter.defaultValue = Number(*entry, "default", 0);
        }
        // Checked before the push, or the parameter would find itself.
        if (c.FindParameter(parameter.name) >= 0) entry->Fail("name", "duplicate name");
        c.parameters.push_back(std::move(parameter));
    }
    for (FieldReader* entry : read.Objects("clips", false)) {
        AnimationClip clip;
        clip.name = Name(*entry, "name");
        clip.length = Number(*entry, "length", 1, true);
        entry->ReadOptional("loop", clip.loop);
        for (FieldReader* ev : entry->Objects("events", false)) {
            AnimationEvent event;
            event.function = Name(*ev, "function");
            event.time = Number(*ev, "time", 0, true);
            event.floatParameter = Number(*ev, "float", 0);
            ev->ReadOptional("int", event.intParameter);
            ev->ReadOptional("string", event.stringParameter);
            // The end itself is allowed: in a clip of length 1, an event at 1 is accepted and one
            // at 1.01 is refused.
            if (event.time > clip.length) ev->Fail("time", "expected a time within the clip");
            clip.events.push_back(std::move(event));
        }
        // Puts events in the time order the clip promises. Being stable, it keeps events of equal
        // time as authored: A at 0.5, B at 0.2 and C at 0.5 become B, A, C.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        c.clips.push_back(std::move(clip));
    }
    for (FieldReader* entry : read.Objects("states", false)) {
        AnimatorState state;
        state.name = Name(*entry, "name");
        // A state without a clip field keeps -1 and plays no clip, while a name that matches no
        // clip is an error.
        if (entry->Has("clip")) {
            const std::string clip = Name(*entry, "clip");
            for (std::size_t k = 0; k < c.clips.size(); ++k) {
                if (c.clips[k].name == clip) state.clip = static_cast<int>(k);
            }
            if (state.clip < 0) entry->Fail("clip", "unknown clip \"" + clip + "\"");
        }
        state.speed = Number(*entry, "speed", 1, true);
        if (entry->Has("speedParameter")) {
            const std::string name = Name(*entry, "speedParameter");
            state.speedParameter = c.FindParameter(name);
            // The test for -1 has to come first: cast to size_t, it would index far outside
            // parameters.
            if (state.speedParameter < 0 ||
                c.parameters[static_cast<std::size_t>(state.speedParameter)].type != AnimatorParameterType::Float) {
                entry->Fail("speedParameter", "expected a float parameter");
            }
        }
        if (c.FindState(state.name) >= 0) entry->Fail("name", "duplicate name");
        c.states.push_back(std::move(state));
    }
    // Must precede the default state: without a defaultState field the index stays 0, the first
    // state authored, which needs at least one state to exist.
    if (c.states.empty()) read.Fail("states", "expected at least one state");
    if (read.Has("defaultState")) {
        const std::string name = Name(read, "defaultState");
        c.defaultState = c.FindState(name);
        if (c.defaultState < 0) read.Fail("defaultState", "unknown state \"" + name + "\"");
    }
    for (FieldReader* entry : read.Objects("transitions", false)) {
        AnimatorTransition t;
        const std::string from = Name(*entry, "from");
        const std::string to = Name(*entry, "to");
        // "Any" gives -1, the same value FindState gives for an unknown name, so the check below
        // compares the text to tell them apart. The word is taken before states are searched, so
        // as a source it always means every state.
        t.from = from == "Any" ? -1 : c.FindState(from);
        t.to = c.FindState(to);
        if (from != "Any" && t.from < 0) entry->Fail("from", "unknown state \"" + from + "\"");
        if (t.to < 0) entry->Fail("to", "unknown state \"" + to + "\"");
        entry->ReadOptional("hasExitTime", t.hasExitTime);
        t.exitTime = Number(*entry, "exitTime", 1, true);
        t.duration = Number(*entry, "duration", 0, true);
        entry->ReadOptional("canTransitionToSelf", t.canTransitionToSelf);
        for (FieldReader* ce : entry->Objects("conditions", false)) {
            AnimatorCondition condition;
            const std::string parameter = Name(*ce, "parameter");
            const std::string mode = Name(*ce, "mode");
            condition.parameter = c.FindParameter(parameter);
            if (condition.parameter < 0) ce->Fail("parameter", "unknown parameter \"" + parameter + "\"");
            const auto parsed = Lookup(kModes, mode);
            if (!parsed) ce->Fail("mode", "expected if, ifNot, greater, less, equals or notEqual");
            condition.mode = *parsed;
            condition.threshold = Number(*ce, "threshold", 0);
            t.conditions.push_back(condition);
        }
        // An exitTime alone is not enough: it has a default of 1 and counts only with hasExitTime
        // set. Without that flag, at least one condition is required.
        if (!t.hasExitTime && t.conditions.empty()) entry->FailHere("a transition needs conditions or an exit time");
        c.transitions.push_back(std::move(t));
    }
    // Has to stay last: a field counts as unknown when nothing above has asked for it, so a new
    // field must be read before this call.
    read.CheckAllUsed();
    return controller;
}

}  // namespace zorvic::platform
