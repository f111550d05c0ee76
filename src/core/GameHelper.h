// GameHelper: run-wide odds and ends: the frame-rate target, and the one-time
// prompt to rate the game, shown when the "Jewelry" building is first built.
// rateUsCanvas names the template of the rating window (instantiated in the
// active scene); onBuildCompleted is raised by a building when its
// construction completes.
#pragma once

#include <string>

#include "core/Savable.h"
#include "platform/base/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"

namespace zorvic::core {

class GameHelper : public platform::Behaviour {
public:
    static constexpr int kTargetFrameRate = 60;

    // Starts out holding one do-nothing handler.
    static inline platform::Event<std::string> onBuildCompleted = [] {
        platform::Event<std::string> event;
        event.Add([](std::string) {});
        return event;
    }();

    std::string rateUsCanvas;
    SavableBool isRated{"isRated"};

    void ReadFields(platform::FieldReader& reader);
    bool IsListening() const { return listening_; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnBuildCompleted(const std::string& buildingName);
    void StopListening();

    platform::Subscription buildCompleted_;
    bool listening_ = false;
};

}  // namespace zorvic::core
