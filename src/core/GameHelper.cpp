/*
 * Sets the frame-rate target at creation and listens for completed buildings until the rating
 * prompt has been used up. The saved isRated flag ends the listening for good: once set, later
 * runs do not even subscribe.
 */
#include "core/GameHelper.h"

#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"

namespace zorvic::core {

void GameHelper::ReadFields(platform::FieldReader& reader) {
    reader.ReadTemplate("rateUsCanvas", rateUsCanvas, false);
}

void GameHelper::OnCreate() {
    // The tween runner needs no start-up of its own: the game loop drives it.
    platform::Time::targetFrameRate = kTargetFrameRate;
    platform::Service<GameHelper>::Set(this);
}

void GameHelper::OnFirstFrame() {
    if (isRated.Value()) return;
    buildCompleted_ = onBuildCompleted.Subscribe([this](std::string name) { OnBuildCompleted(name); });
    listening_ = true;
}

void GameHelper::OnDestroy() {
    // onBuildCompleted is static and outlives this object, while its handler captures this, so the
    // subscription must end here.
    StopListening();
    platform::Service<GameHelper>::Unset(this);
}

void GameHelper::StopListening() {
    // Reached both after the prompt and from OnDestroy; the flag makes the second call harmless.
    if (!listening_) return;
    buildCompleted_.Reset();
    listening_ = false;
}

void GameHelper::OnBuildCompleted(const std::string& buildingName) {
    if (buildingName != "Jewelry" || isRated.Value()) return;
    if (auto* scenes = platform::Service<platform::SceneManager>::Find(); scenes && !rateUsCanvas.empty()) {
        scenes->Instantiate(rateUsCanvas);
    }
    isRated.SetValue(true);
    StopListening();
}

}  // namespace zorvic::core
