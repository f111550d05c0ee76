// GameData: the run-wide object of the main scene. It keeps the all-time
// counters (each change reported to analytics as a "GameData" event), whether
// the device clock has been confirmed in this run, and raises onGameStopped
// when the application is paused, loses focus or quits (the inventory writes
// its lists then). Each time the application gains focus it checks the device
// clock against a web server's "date" header (GameSettings::clockCheckUrl),
// and on its first frame when the application already has the focus (a window
// gains it before the main scene, and so this object, exists).
#pragma once

#include <cstdint>
#include <vector>

#include "core/ClockCheckState.h"
#include "core/Savable.h"
#include "core/UiData.h"
#include "platform/base/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"

namespace zorvic::core {

class GameData : public platform::Behaviour {
public:
    // A clock within this many seconds of the server's counts as right.
    static constexpr std::int64_t kClockTolerance = 300;

    UiData uiData;
    SavableInt killedWolfs{"killedWolfs"};
    SavableInt choppedTrees{"choppedTrees"};
    SavableInt choppedStones{"choppedStones"};
    SavableBool isValidated{"isValidated"};
    platform::Event<> onGameStopped;

    void ReadFields(platform::FieldReader& reader);

    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);
    void OnApplicationQuit();

    // The device clock check; started on every focus gain.
    platform::Routine CheckDeviceClock();
    // How the last check started went (not saved).
    ClockCheckState ClockCheck() const { return clockCheck_; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void ReportCounter(const char* parameter, int value);

    std::vector<platform::Subscription> subscriptions_;
    ClockCheckState clockCheck_ = ClockCheckState::NotAsked;
};

}  // namespace zorvic::core
