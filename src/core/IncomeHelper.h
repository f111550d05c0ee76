// IncomeHelper: the total play time (saved under "playTime", in seconds of
// game speed) and the game speed factor gameScale that real-time producers
// (mines) and loot multiply by. Registered as a service when created; a
// processable that adds gameScale x the frame time each frame and reports
// each new whole second ("PlayTimeSeconds") and minute ("PlayTimeMinits")
// of play to analytics, the count as the parameter's name. The play time is
// written to the store when the store is flushed (and when this goes), not
// on every frame.
#pragma once

#include "core/IProcessable.h"
#include "core/Savable.h"
#include "platform/base/Event.h"
#include "platform/scene/Behaviour.h"

namespace zorvic::core {

class IncomeHelper : public platform::Behaviour, public IProcessable {
public:
    // Class-wide: 1 unless the developer tools speed the game up.
    static inline float gameScale = 1.0f;

    SavableFloat playTime{"playTime", 0};
    int nextSecond = 0;
    int nextMinit = 0;

    // Whole minutes played.
    int GetCountMinit() { return static_cast<int>(playTime.Value() / 60); }
    void Process(float deltaTime) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    platform::Subscription flushing_;
};

}  // namespace zorvic::core
