// Animator: plays an AnimatorController for one object. Game code sets
// parameters and triggers and may cross-fade to a named state; each frame the
// animator advances its state's clip (at the state's speed times the
// animator's speed), calls the owner's handlers for the clip events passed,
// and follows the transitions whose conditions hold. The client reads the
// current state, its clip time and the cross-fade to draw the pose.
//
// Events fire exactly once each time the clip passes their time: also when
// one frame jumps over several (every loop of a looping clip counts), and
// for both states while they cross-fade. An event at time 0 fires as the
// state starts. Handlers are registered by event name; an event without one
// is reported once in the log.
//
// As a behaviour it registers with the AnimatorWorld service while enabled;
// it keeps its state and parameters while disabled (Rebind resets them).
//
// Fields (scene data): controller (a JSON file under the data folder, as
// AnimatorController::FromJson reads it), speed (default 1).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"

namespace zorvic::platform {

class AnimatorWorld;

class Animator : public Behaviour {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    ~Animator() override;

    // Multiplies every state's speed; 0 freezes the pose (and its events).
    float speed = 1;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    void ReadFields(FieldReader& reader);
    const AnimatorController* Controller() const { return controller_.get(); }
    // Back to the default state with every parameter at its default.
    void Rebind();

    void SetFloat(std::string_view name, float value);
    // A parameter's place, for a value set every frame (-1 and a warning when
    // absent; a new controller moves the places); SetFloat by place ignores -1.
    int ParameterIndex(std::string_view name) const;
    void SetFloat(int index, float value) {
        // Set every frame, mostly to what it holds: that costs a compare.
        if (index < 0 || static_cast<std::size_t>(index) >= values_.size()) return;
        if (values_[static_cast<std::size_t>(index)] != value) WriteChanged(index, value);
    }
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Starts the state at once (from normalizedTime of its clip; events before it do not fire).
    void Play(std::string_view state, float normalizedTime = 0);
    // Fades into the state over seconds; 0 switches at once. Restarts a state already playing.
    void CrossFade(std::string_view state, float seconds);

    void SetHandler(const std::string& function, std::function<void()> handler);
    void SetHandler(const std::string& function, std::function<void(const AnimationEvent&)> handler);
    void RemoveHandler(const std::string& function);

    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Loops played so far plus the fraction of the current one (keeps growing on a looping clip).
    float NormalizedTime() const;
    // Seconds into the clip for the pose: wrapped on a looping clip, held at the end otherwise.
    float ClipTime() const;
    bool IsInTransition() const { return next_.state >= 0; }
    // Empty unless cross-fading.
    const std::string& NextStateName() const;
    float NextClipTime() const;
    // 0..1 through the cross-fade.
    float TransitionProgress() const;
    // A clip of the controller by name (for event times); nullptr when absent.
    const AnimationClip* FindClip(std::string_view name) const;

    void Update(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorWorld;

    struct Playback {
        int state = -1;
        double time = 0;    // seconds into the state at speed 1
        bool fresh = true;  // events at the very start still due
    };

    int Parameter(std::string_view name, bool warn) const;
    const AnimationClip* ClipOf(int state) const;
    float ClipLength(int state) const;
    // The state's speed times its speed parameter, never below 0.
    float Rate(const AnimatorState& state) const;
    void Advance(Playback& playback, float deltaTime);
    // A frame's whole work, out of line so the frame of an animator at rest
    // stays small.
    [[gnu::noinline]] void Step(float step);
    void CollectEvents(const AnimationClip& clip, double from, double to, bool fresh);
    // Calls the handlers of the events passed; false when one swapped the controller.
    bool FireDueEvents();
    void Write(int index, float value);
    void WriteChanged(int index, float value);
    // Follows a change of the current state.
    void CurrentChanged();
    // Whether a changed parameter lets a transition the next look takes in hold.
    bool Unsettles(int parameter) const;
    void ListReaders();
    // Where the lists of the transitions the next look would see begin (a
    // fade or a new current state moves it).
    void FindReadersRow();
    [[gnu::always_inline]] inline bool ConditionsHold(const AnimatorTransition& transition) const;
    bool ExitTimePassed(const AnimatorTransition& transition, double before, double after) const;
    void EvaluateTransitions(double before, bool stateChanged);
    void Start(int state, float fade, double atTime = 0);
    void Warn(std::string_view what, std::string_view name) const;

    std::shared_ptr<const AnimatorController> controller_;
    // The controller's transitions by where they start, in its order: those
    // from any state, and those from each state (by state index).
    std::vector<const AnimatorTransition*> fromAny_;
    std::vector<std::vector<const AnimatorTransition*>> fromState_;
    // The transitions whose conditions read each parameter, by where a look
    // starts from: rows of one list per parameter, a row per state with
    // transitions of its own and a last row for the any-state ones alone.
    std::vector<const AnimatorTransition*> readers_;
    std::vector<std::uint32_t> readersStart_;
    std::size_t readersRow_ = 0;
    std::vector<float> values_;
    Playback current_;
    Playback next_;
    // The current state (null when none), and whether its clip has no events.
    const AnimatorState* currentState_ = nullptr;
    bool quiet_ = false;
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    std::uint64_t starts_ = 0;
    // The last look at the transitions took none and found none whose
    // conditions held; a parameter change that makes one of them hold, a
    // state that starts or a cross-fade that ends makes them worth a look
    // again.
    bool settled_ = false;
    std::vector<const AnimationEvent*> due_;
    std::unordered_map<std::string, std::function<void(const AnimationEvent&)>> handlers_;
    mutable std::vector<std::string> warned_;
    AnimatorWorld* world_ = nullptr;
};

}  // namespace zorvic::platform
