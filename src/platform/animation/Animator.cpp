/*
 * Plays a controller's states on a clock, fires clip events as time passes them and moves between
 * states when transition conditions hold. The world updates its enabled animators; a step advances
 * time, fires events, finishes a fade and then looks for a transition. Parameters, states and
 * transitions are reached by index or raw pointer into the shared controller, so changing it must
 * rebuild all that is derived from it. To spare idle animators work, settled_ records that no
 * transition can be taken until something it reads changes, and quiet_ that the current clip has
 * no events.
 */
#include "platform/animation/Animator.h"

#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/TemplateLibrary.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/animation/AnimatorWorld.h"
#include "platform/animation/ControllerFiles.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/services/Log.h"

namespace zorvic::platform {

namespace {
// A frame step over a very short looping clip cannot fire more loops than this.
constexpr long long kMaxLoopsPerStep = 1000;
// The state name getters return references, so the name for no state needs storage that outlives
// the call.
const std::string kNoName;
}  // namespace

AnimatorWorld::~AnimatorWorld() {
    // Animators may outlive the world; clearing world_ keeps their destructors from calling into
    // it.
    for (Animator* animator : animators_.Members()) {
        if (animator) animator->world_ = nullptr;
    }
}

void AnimatorWorld::Update(float deltaTime) {
    animators_.ForEach([deltaTime](Animator& animator) { animator.Update(deltaTime); });
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

Animator::~Animator() {
    if (world_) world_->animators_.Remove(*this);
}

void Animator::OnEnable() {
    // Without a world the animator is simply not updated by one, and OnDisable and the destructor
    // have nothing to leave.
    world_ = Service<AnimatorWorld>::Find();
    if (world_) world_->animators_.Add(*this);
}

void Animator::OnDisable() {
    if (world_) world_->animators_.Remove(*this);
    world_ = nullptr;
}

void Animator::ReadFields(FieldReader& reader) {
    std::string file;
    reader.Read("controller", file);
    reader.ReadOptional("speed", speed);
    ObjectBuilder* context = reader.Context();
    // The code after each Fail relies on it not returning: the next line dereferences context.
    if (!context) reader.Fail("controller", "controllers are read with the scene data");
    const TemplateLibrary& library = context->Templates();
    SetController(ControllerFiles::Get(library.DataDir() / file, [&]() -> std::shared_ptr<const AnimatorController> {
        const auto data = library.ReadJson(file);
        if (!data) reader.Fail("controller", "no controller file " + library.DisplayPath(file));
        // A parse error is passed on as a failure of this field, so it is reported through the
        // reader like a missing file.
        try {
            return AnimatorController::FromJson(*data, library.DisplayPath(file));
        } catch (const DataError& e) {
            reader.Fail("controller", e.what());
        }
    }));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // fromAny_, fromState_, readers_ and currentState_ still point into the previous controller
    // until this has run.
    Rebind();
}

// Returns to the default values and the default state. values_ and the transition lists must be
// filled before ListReaders, which sizes its table from them.
void Animator::Rebind() {
    values_.clear();
    fromAny_.clear();
    fromState_.clear();
    current_ = Playback{};
    next_ = Playback{};
    // Clears currentState_ ahead of the early return below, so with no controller Update finds
    // null and does nothing.
    CurrentChanged();
    readers_.clear();
    readersStart_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
    for (const auto& t : controller_->transitions) {
        if (t.from < 0) {
            fromAny_.push_back(&t);
            continue;
        }
        const auto from = static_cast<std::size_t>(t.from);
        // Grows only to the highest state that has transitions: a single one from state 2 gives
        // three rows, two of them empty. States beyond the end have no row, which readers of
        // fromState_ must check.
        if (from >= fromState_.size()) fromState_.resize(from + 1);
        fromState_[from].push_back(&t);
    }
    ListReaders();
    current_.state = controller_->states.empty() ? -1 : controller_->defaultState;
    CurrentChanged();
    settled_ = false;
}

// Refreshes what is cached about the current state. It must follow each change of current_.state,
// or Update would use the old state's rate and skip the new clip's events.
void Animator::CurrentChanged() {
    currentState_ = nullptr;
    quiet_ = false;
    FindReadersRow();
    if (!controller_ || current_.state < 0) return;
    currentState_ = &controller_->states[static_cast<std::size_t>(current_.state)];
    const AnimationClip* clip = ClipOf(current_.state);
    quiet_ = !clip || clip->events.empty();
}

void Animator::Warn(std::string_view what, std::string_view name) const {
    // Each message is logged once per animator, since callers may ask for the same missing name
    // every frame.
    const std::string key = std::string(what) + std::string(name);
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning(std::string("Animator: ") + std::string(what) + " \"" + std::string(name) + "\"");
}

int Animator::Parameter(std::string_view name, bool warn) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0 && warn) Warn("no parameter", name);
    return index;
}

void Animator::Write(int index, float value) {
    float& held = values_[static_cast<std::size_t>(index)];
    if (held == value) return;
    held = value;
    // A settled animator is woken only if the new value makes some transition's conditions hold;
    // other writes leave it at rest.
    if (settled_ && Unsettles(index)) settled_ = false;
}

void Animator::WriteChanged(int index, float value) {
    values_[static_cast<std::size_t>(index)] = value;
    if (settled_ && Unsettles(index)) settled_ = false;
}

// All conditions must hold, so a transition without conditions holds at once. Bools and triggers
// are stored as 0 or 1 in the same floats as the rest.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& c : transition.conditions) {
        const float v = values_[static_cast<std::size_t>(c.parameter)];
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If:
                holds = v != 0;
                break;
            case ConditionMode::IfNot:
                holds = v == 0;
                break;
            case ConditionMode::Greater:
                holds = v > c.threshold;
                break;
            case ConditionMode::Less:
                holds = v < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = v != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Picks the table row matching what EvaluateTransitions would look at: the state's own row, or the
// last one during a transition or for a state without a row. With 3 parameters, state 1 starts at
// cell 3.
void Animator::FindReadersRow() {
    readersRow_ = 0;
    if (readersStart_.empty()) return;
    const bool own = !IsInTransition() && current_.state >= 0 &&
                     static_cast<std::size_t>(current_.state) < fromState_.size();
    const std::size_t row = own ? static_cast<std::size_t>(current_.state) : fromState_.size();
    readersRow_ = row * values_.size();
}

bool Animator::Unsettles(int parameter) const {
    // Settled, no transition the next look takes in held; only those that
    // read the parameter can hold now.
    const std::uint32_t* cell = readersStart_.data() + readersRow_ + parameter;
    // A cell and the one after it bound the parameter's slice of readers_.
    for (std::uint32_t i = cell[0]; i < cell[1]; ++i) {
        const AnimatorTransition* t = readers_[i];
        // Must match the skip in EvaluateTransitions, or writes would wake the animator for
        // transitions that cannot be taken.
        if (t->from < 0 && !t->canTransitionToSelf && (t->to == current_.state || t->to == next_.state)) continue;
        if (ConditionsHold(*t)) return true;
    }
    return false;
}

// Builds a flat table saying which transitions read each parameter, with one cell per row and
// parameter. Two state rows and 3 parameters give (2 + 1) * 3 = 9 cells plus a closing one. A
// transition reading two parameters is listed under both.
void Animator::ListReaders() {
    readers_.clear();
    readersStart_.clear();
    const std::size_t parameters = values_.size();
    const auto reads = [](const AnimatorTransition& t, std::size_t parameter) {
        for (const auto& c : t.conditions) {
            if (static_cast<std::size_t>(c.parameter) == parameter) return true;
        }
        return false;
    };
    // A row per state with transitions of its own, and a last one for the
    // looks that see only those from any state.
    for (std::size_t row = 0; row <= fromState_.size(); ++row) {
        for (std::size_t p = 0; p < parameters; ++p) {
            readersStart_.push_back(static_cast<std::uint32_t>(readers_.size()));
            for (const AnimatorTransition* t : fromAny_) {
                if (reads(*t, p)) readers_.push_back(t);
            }
            if (row == fromState_.size()) continue;
            for (const AnimatorTransition* t : fromState_[row]) {
                if (reads(*t, p)) readers_.push_back(t);
            }
        }
    }
    // The closing entry gives the last cell an end, as Unsettles reads the cell after its own.
    readersStart_.push_back(static_cast<std::uint32_t>(readers_.size()));
}

int Animator::ParameterIndex(std::string_view name) const {
    return Parameter(name, true);
}


void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Parameter(name, true); i >= 0) Write(i, value);
}
void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Parameter(name, true); i >= 0) Write(i, static_cast<float>(value));
}
void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Parameter(name, true); i >= 0) Write(i, value ? 1.0f : 0.0f);
}
// The trigger stays set until a transition that has it as a condition is taken, or until it is
// reset.
void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
}
void Animator::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, true);
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    // Rounds instead of cutting off, so a float parameter at 1.9999 reads as 2.
    return static_cast<int>(std::lround(GetFloat(name)));
}
bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}
bool Animator::HasParameter(std::string_view name) const {
    return Parameter(name, false) >= 0;
}

const AnimationClip* Animator::ClipOf(int state) const {
    if (!controller_ || state < 0) return nullptr;
    const int clip = controller_->states[static_cast<std::size_t>(state)].clip;
    return clip >= 0 ? &controller_->clips[static_cast<std::size_t>(clip)] : nullptr;
}

// Falls back to 1 when there is no clip or no length, so callers can divide by it and such a
// state's normalized time equals its seconds.
float Animator::ClipLength(int state) const {
    const AnimationClip* clip = ClipOf(state);
    return clip && clip->length > 0 ? clip->length : 1.0f;
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    return controller_ ? controller_->FindClip(name) : nullptr;
}

// Without a fade the state replaces the current one and drops a running fade. With one it becomes
// next_ while current_ plays on; a fade already running loses its target and starts again from 0.
// A start at time 0 is marked fresh so events placed at 0 still fire.
void Animator::Start(int state, float fade, double atTime) {
    ++starts_;
    settled_ = false;
    if (fade <= 0) {
        current_ = Playback{state, atTime, atTime <= 0};
        next_ = Playback{};
        CurrentChanged();
        return;
    }
    next_ = Playback{state, atTime, atTime <= 0};
    // The row depends on whether a transition is running, so it is chosen again after next_ is
    // set.
    FindReadersRow();
    fadeDuration_ = fade;
    fadeElapsed_ = 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Warn("no state", state);
        return;
    }
    // Normalized time is a share of the clip: 0.5 of a 2 second clip starts at 1 second. Negative
    // values start at 0.
    Start(index, 0, static_cast<double>(std::max(0.0f, normalizedTime)) * ClipLength(index));
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Warn("no state", state);
        return;
    }
    Start(index, seconds);
}

void Animator::SetHandler(const std::string& function, std::function<void()> handler) {
    if (!handler) {
        RemoveHandler(function);
        return;
    }
    handlers_[function] = [h = std::move(handler)](const AnimationEvent&) { h(); };
}

void Animator::SetHandler(const std::string& function, std::function<void(const AnimationEvent&)> handler) {
    if (!handler) {
        RemoveHandler(function);
        return;
    }
    handlers_[function] = std::move(handler);
}

void Animator::RemoveHandler(const std::string& function) {
    handlers_.erase(function);
}

const std::string& Animator::CurrentStateName() const {
    if (!controller_ || current_.state < 0) return kNoName;
    return controller_->states[static_cast<std::size_t>(current_.state)].name;
}

const std::string& Animator::NextStateName() const {
    if (!controller_ || next_.state < 0) return kNoName;
    return controller_->states[static_cast<std::size_t>(next_.state)].name;
}

float Animator::NormalizedTime() const {
    return current_.state < 0 ? 0.0f : static_cast<float>(current_.time / ClipLength(current_.state));
}

namespace {
float PoseTime(const AnimationClip* clip, double time) {
    if (!clip || clip->length <= 0) return 0;
    // Playback time keeps growing over the loops, so it is wrapped here: 2.5 in a 1 second clip
    // gives 0.5. Wrapping in double before narrowing keeps precision after long play.
    if (clip->loop) return static_cast<float>(std::fmod(time, static_cast<double>(clip->length)));
    return static_cast<float>(std::min(time, static_cast<double>(clip->length)));
}
}  // namespace

float Animator::ClipTime() const {
    return PoseTime(ClipOf(current_.state), current_.time);
}
float Animator::NextClipTime() const {
    return PoseTime(ClipOf(next_.state), next_.time);
}

float Animator::TransitionProgress() const {
    if (next_.state < 0 || fadeDuration_ <= 0) return 0;
    return std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
}

// Queues the events after from and up to to, so one on the border of two steps fires once; a fresh
// playback also takes those exactly at from.
void Animator::CollectEvents(const AnimationClip& clip, double from, double to, bool fresh) {
    const auto due = [&](double at) { return (at > from || (fresh && at >= from)) && at <= to; };
    const double length = clip.length;
    if (!clip.loop || length <= 0) {
        for (const auto& event : clip.events) {
            if (due(event.time)) due_.push_back(&event);
        }
        return;
    }
    long long first = static_cast<long long>(std::floor(from / length));
    const long long last = static_cast<long long>(std::floor(to / length));
    first = std::max(first, last - kMaxLoopsPerStep);
    // Each loop touched by the step is checked. With length 1, a step from 0.9 to 2.1 and an event
    // at 0.5, loops 0 to 2 give 0.5, 1.5 and 2.5, and only 1.5 is due.
    for (long long k = first; k <= last; ++k) {
        for (const auto& event : clip.events) {
            const double at = static_cast<double>(k) * length + event.time;
            if (due(at)) due_.push_back(&event);
        }
    }
}

float Animator::Rate(const AnimatorState& state) const {
    float rate = state.speed;
    if (state.speedParameter >= 0) rate *= values_[static_cast<std::size_t>(state.speedParameter)];
    // Time does not run backwards: a negative product holds the state still.
    return std::max(0.0f, rate);
}

void Animator::Advance(Playback& playback, float deltaTime) {
    if (playback.state < 0) return;
    const AnimatorState& state = controller_->states[static_cast<std::size_t>(playback.state)];
    const double from = playback.time;
    const double to = from + static_cast<double>(deltaTime) * Rate(state);
    if (const AnimationClip* clip = ClipOf(playback.state);
        clip && !clip->events.empty() && (to > from || playback.fresh)) {
        CollectEvents(*clip, from, to, playback.fresh);
    }
    // Time is stored unwrapped, as exit times of 1 and above count whole loops.
    playback.time = to;
    if (to > from) playback.fresh = false;
}

// Compares in clip lengths, with a before the step and b after it. On a clip that does not loop,
// the exit time stays passed once reached.
bool Animator::ExitTimePassed(const AnimatorTransition& transition, double before, double after) const {
    if (!transition.hasExitTime) return true;
    const double length = ClipLength(current_.state);
    const double a = before / length, b = after / length;
    const AnimationClip* clip = ClipOf(current_.state);
    const double exit = transition.exitTime;
    if (!clip || !clip->loop) return b >= exit;
    // An exit time of 1 or more is a single point in total playback: 2.5 passes only in the step
    // that crosses the middle of the third loop.
    if (exit >= 1) return a < exit && b >= exit;
    // Looping: the exit point of every loop counts.
    const double k = std::ceil(a - exit);
    // The first exit point at or after a: with exit 0.9, a = 1.7 and b = 2.1, k is 1 and the
    // candidate 1.9 lies inside the step. The extra test below lets an exit time of 0 pass at the
    // very start.
    const double candidate = std::max(0.0, k) + exit;
    return (candidate > a || (a == 0 && candidate == 0)) && candidate <= b;
}

void Animator::EvaluateTransitions(double before, bool stateChanged) {
    // Nothing it reads moved since it last found no transition whose conditions held.
    if (settled_) return;
    const double after = current_.time;
    // Only the triggers named by the transition taken are used up. Writing values_ directly is
    // enough, as Start clears settled_ anyway.
    const auto take = [this](const AnimatorTransition& t) {
        for (const auto& c : t.conditions) {
            const auto& parameter = controller_->parameters[static_cast<std::size_t>(c.parameter)];
            if (parameter.type == AnimatorParameterType::Trigger) values_[static_cast<std::size_t>(c.parameter)] = 0;
        }
        Start(t.to, t.duration);
    };
    // Transitions from any state go first, then the current state's own.
    for (const AnimatorTransition* t : fromAny_) {
        // Without this, a condition that stays true would restart the same target every frame.
        // Exit times are not consulted for transitions from any state.
        if (!t->canTransitionToSelf && (t->to == current_.state || t->to == next_.state)) continue;
        if (!ConditionsHold(*t)) continue;
        return take(*t);
    }
    // During a fade only transitions from any state can interrupt, so the current state's own are
    // left out.
    if (IsInTransition() || current_.state < 0 || static_cast<std::size_t>(current_.state) >= fromState_.size()) {
        settled_ = true;
        return;
    }
    // One that holds but waits for its exit time is looked at again next frame.
    bool waiting = false;
    for (const AnimatorTransition* t : fromState_[static_cast<std::size_t>(current_.state)]) {
        if (!ConditionsHold(*t)) continue;
        // After a state change the step's time span belongs to the old state, so exit times wait a
        // frame; transitions without one may go at once.
        if (stateChanged ? t->hasExitTime : !ExitTimePassed(*t, before, after)) {
            waiting = true;
            continue;
        }
        return take(*t);
    }
    // A waiting transition can be let through by time alone, without a parameter write, so the
    // animator must keep looking.
    settled_ = !waiting;
}

void Animator::Update(float deltaTime) {
    if (!currentState_) return;
    // A negative speed or delta time stands still instead of playing backwards.
    const float step = std::max(0.0f, deltaTime * speed);
    if (settled_ && quiet_ && next_.state < 0) {
        // At rest: no events to pass, no fade, no transition to look for;
        // only the clip's time moves on (as Advance moves it).
        const double from = current_.time;
        current_.time = from + static_cast<double>(step) * Rate(*currentState_);
        if (current_.time > from) current_.fresh = false;
        return;
    }
    Step(step);
}

void Animator::Step(float step) {
    // Taken before Advance, because the exit time check needs both ends of the step.
    const double before = current_.time;
    const std::uint64_t startsBefore = starts_;
    due_.clear();
    Advance(current_, step);
    // Both sides of a fade advance and fire events, the outgoing clip's first.
    if (next_.state >= 0) Advance(next_, step);
    // A swapped controller ends the step here, as before and startsBefore describe playback of the
    // old one.
    if (!due_.empty() && !FireDueEvents()) return;
    if (current_.state < 0) return;

    // A handler that started a state leaves no exit time to pass this frame.
    bool stateChanged = starts_ != startsBefore;
    // A fade begun by an event handler in this step does not count the step's time.
    if (next_.state >= 0 && !stateChanged) {
        fadeElapsed_ += step;
        if (fadeElapsed_ >= fadeDuration_) {
            // The incoming state keeps the time it gathered during the fade, so its clip goes on
            // without a jump.
            current_ = next_;
            next_ = Playback{};
            CurrentChanged();
            stateChanged = true;
            settled_ = false;
        }
    }
    // After a state change the new state's time is passed as both ends, giving an empty span.
    if (!settled_) EvaluateTransitions(stateChanged ? current_.time : before, stateChanged);
}

bool Animator::FireDueEvents() {
    // Events point into the controller; a handler may swap it.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    // Handlers may change parameters and states; the events passed still fire.
    for (std::size_t i = 0; i < due_.size(); ++i) {
        const AnimationEvent& event = *due_[i];
        const auto it = handlers_.find(event.function);
        if (it == handlers_.end()) {
            Warn("no handler for event", event.function);
            continue;
        }
        auto handler = it->second;  // survives the handler replacing itself
        handler(event);
    }
    due_.clear();
    return controller_ == keep;
}

}  // namespace zorvic::platform
