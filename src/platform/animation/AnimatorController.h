// AnimatorController: the authored description an Animator plays: named
// parameters (int, float, bool, trigger), clips with a length and named
// events at given times, states that play a clip at a speed (optionally
// multiplied by a float parameter), and transitions between states driven by
// parameter conditions and exit times. Shared, read-only, by every animator
// of one kind of object.
//
// Authored as JSON:
//   {"parameters": [{"name": "AnimationState", "type": "int", "default": 0},
//                   {"name": "Death", "type": "trigger"}],
//    "clips": [{"name": "Attack", "length": 1.0, "loop": false,
//               "events": [{"time": 0.33, "function": "Hit"}]}],
//    "states": [{"name": "Attack", "clip": "Attack", "speed": 1, "speedParameter": "AttackSpeed"}],
//    "defaultState": "Idle",
//    "transitions": [{"from": "Any", "to": "Death", "duration": 0.1,
//                     "conditions": [{"parameter": "Death", "mode": "if"}]},
//                    {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}
// Condition modes: if, ifNot (bools and triggers), greater, less, equals,
// notEqual (with a "threshold"). "from": "Any" is checked from every state.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace zorvic::platform {

enum class AnimatorParameterType { Int, Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimationEvent {
    float time = 0;  // seconds into the clip at speed 1
    std::string function;
    // Optional arguments for handlers that read them.
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;  // sorted by time
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // index into clips; -1 plays nothing for a second
    float speed = 1;
    int speedParameter = -1;  // a float parameter multiplying speed
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalized time of the source state
    float duration = 0;                // seconds of cross-fade
    bool canTransitionToSelf = false;  // any-state transitions only
};

class AnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    const AnimationClip* FindClip(std::string_view name) const;

    // Reads the authored form with the fields reader every data file uses;
    // a fault (and a field no rule asks for) throws a DataError naming `file`
    // and the field as a JSON pointer.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& data, const std::string& file);
};

}  // namespace zorvic::platform
