/*
 * Turns the state names in an enemy's template into state objects and switches between them.
 * ReadFields makes one object per named slot through MakeState, Init hands each the controller and
 * its enemy, and ChangeState then moves from slot to slot. Slots with nothing named get an
 * EmptyState, so ChangeState can enter a slot's state without a null check. Changes asked for
 * before Init has finished are ignored.
 */
#include "enemies/EnemyStateController.h"

#include <functional>
#include <map>

#include "enemies/Enemy.h"
#include "enemies/states/AutoTargetShotState.h"
#include "enemies/states/BashedState.h"
#include "enemies/states/ChasePlayer.h"
#include "enemies/states/CrossbowShot.h"
#include "enemies/states/DeathState.h"
#include "enemies/states/EmptyState.h"
#include "enemies/states/Flee.h"
#include "enemies/states/IdleState.h"
#include "enemies/states/MeleeAttackState.h"
#include "enemies/states/MoveToSpawn.h"
#include "enemies/states/RangeAttackState.h"
#include "enemies/states/WalkState.h"
#include "platform/scene/FieldReader.h"

namespace zorvic::enemies {

namespace {

using Factory = std::function<std::unique_ptr<EnemyState>()>;

template <class T>
Factory Make() {
    return [] { return std::make_unique<T>(); };
}

const std::map<std::string, Factory>& Factories() {
    // Data can name only the states listed here, so a new one needs a row. The map sorts by name,
    // which gives StateNames and the error text their order.
    static const std::map<std::string, Factory> factories = {
        {"IdleState", Make<IdleState>()},
        {"WalkState", Make<WalkState>()},
        {"ChasePlayer", Make<ChasePlayer>()},
        {"Flee", Make<Flee>()},
        {"MeleeAttackState", Make<MeleeAttackState>()},
        {"AutoTargetShotState", Make<AutoTargetShotState>()},
        {"RangeAttackState", Make<RangeAttackState>()},
        {"CrossbowShot", Make<CrossbowShot>()},
        {"DeathState", Make<DeathState>()},
        {"MoveToSpawn", Make<MoveToSpawn>()},
        {"BashedState", Make<BashedState>()},
        {"EmptyState", Make<EmptyState>()},
    };
    return factories;
}

}  // namespace

EnemyStateController::EnemyStateController() = default;

EnemyStateController::~EnemyStateController() = default;

std::vector<std::string> EnemyStateController::StateNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

std::unique_ptr<EnemyState> EnemyStateController::MakeState(const std::string& type) {
    const auto found = Factories().find(type);
    return found == Factories().end() ? nullptr : found->second();
}

void EnemyStateController::ReadFields(platform::FieldReader& reader) {
    if (reader.Has("enemyStates")) {
        platform::FieldReader& table = reader.Object("enemyStates");
        for (const std::string& slot : table.Keys()) {
            const auto type = combat::ParseStateType(slot);
            if (!type) table.Fail(slot, "not a state slot (Attack, Idle, MoveToPlayer, Walk, Death, "
                                        "MoveToSpawner, Bashed)");
            platform::FieldReader& entry = table.Object(slot);
            const std::string name = entry.Get<std::string>("type");
            std::unique_ptr<EnemyState> state = MakeState(name);
            if (!state) {
                std::string known;
                for (const std::string& each : StateNames()) known += (known.empty() ? "" : ", ") + each;
                entry.Fail("type", "unknown state \"" + name + "\" (known: " + known + ")");
            }
            state->ReadFields(entry);
            enemyStates[static_cast<std::size_t>(*type)] = std::move(state);
        }
    }
    for (auto& state : enemyStates) {
        if (!state) state = std::make_unique<EmptyState>();
    }
}

void EnemyStateController::OnCreate() {
    if (!statable) statable = GetSceneObject().GetBehaviour<Enemy>();
    for (auto& state : enemyStates) {
        // Covers a controller whose slots were not filled by ReadFields.
        if (!state) state = std::make_unique<EmptyState>();
    }
}

EnemyState* EnemyStateController::State(StateType type) const {
    return enemyStates[static_cast<std::size_t>(type)].get();
}

void EnemyStateController::Init() {
    if (isInited) {
        // An enemy reused from the pool comes through here: the state it was left in gets its Exit
        // and Idle its Enter.
        ChangeState(StateType::Idle);
        return;
    }
    if (!statable) statable = GetSceneObject().GetBehaviour<Enemy>();
    // isInited stays false, so a later call can try again.
    if (!statable) return;
    // Each enemy's states are its own: its template was read for it alone.
    for (auto& state : enemyStates) {
        if (!state) state = std::make_unique<EmptyState>();
        state->Init(*this, *statable);
    }
    currentState = State(StateType::Idle);
    currentStateType = StateType::Idle;
    // Set last, so a change that a state asks for from its own Init has no effect.
    isInited = true;
}

void EnemyStateController::ChangeState(StateType newState) {
    if (!isInited) return;
    // The old state stays current until Enter returns. If Idle changes to Attack and Attack's
    // Enter asks for Walk, Idle's Exit runs a second time, Walk is entered and recorded, and then
    // Attack is recorded over it without Walk's Exit. Asking for the state that is already current
    // exits and enters it again.
    if (currentState) currentState->Exit();
    EnemyState* next = State(newState);
    next->Enter();
    currentState = next;
    currentStateType = newState;
}

}  // namespace zorvic::enemies
