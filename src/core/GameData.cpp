#include "core/GameData.h"

#include <cstdlib>
#include <string>

#include "core/FloatExtension.h"
#include "core/GameSettings.h"
#include "platform/base/DateText.h"
#include "platform/base/Service.h"
#include "platform/frame/Application.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/Log.h"
#include "platform/services/WebClient.h"

namespace zorvic::core {

using platform::Service;

void GameData::ReadFields(platform::FieldReader& reader) {
    if (reader.Has("uiData")) uiData.ReadFields(reader.Object("uiData"));
}

void GameData::OnCreate() {
    Service<GameData>::Set(this);
    Service<UiData>::Set(&uiData);
    // Every run starts unconfirmed.
    isValidated.SetValue(false);
    counterHandles_[0] =
        killedWolfs.OnValueChanged.Add([this](int value) { ReportCounter("Enemies", value); });
    counterHandles_[1] =
        choppedTrees.OnValueChanged.Add([this](int value) { ReportCounter("Trees", value); });
    counterHandles_[2] =
        choppedStones.OnValueChanged.Add([this](int value) { ReportCounter("Stones", value); });
    if (auto* application = Service<platform::Application>::Get()) {
        applicationHandles_[0] =
            application->onPause.Add([this](bool paused) { OnApplicationPause(paused); });
        applicationHandles_[1] =
            application->onFocus.Add([this](bool focused) { OnApplicationFocus(focused); });
        applicationHandles_[2] = application->onQuit.Add([this] { OnApplicationQuit(); });
    }
}

void GameData::OnDestroy() {
    killedWolfs.OnValueChanged.Remove(counterHandles_[0]);
    choppedTrees.OnValueChanged.Remove(counterHandles_[1]);
    choppedStones.OnValueChanged.Remove(counterHandles_[2]);
    if (auto* application = Service<platform::Application>::Get()) {
        application->onPause.Remove(applicationHandles_[0]);
        application->onFocus.Remove(applicationHandles_[1]);
        application->onQuit.Remove(applicationHandles_[2]);
    }
    Service<UiData>::Unset(&uiData);
    Service<GameData>::Unset(this);
}

void GameData::ReportCounter(const char* parameter, int value) {
    if (auto* analytics = Service<platform::IAnalytics>::Get()) {
        analytics->ReportEvent("GameData", {{parameter, std::to_string(value)}});
    }
}

void GameData::OnApplicationPause(bool paused) {
    if (paused) onGameStopped.Invoke();
}

void GameData::OnApplicationFocus(bool focused) {
    if (focused) {
        StartRoutine(CheckDeviceClock());
    } else {
        onGameStopped.Invoke();
    }
}

void GameData::OnApplicationQuit() {
    onGameStopped.Invoke();
}

platform::Routine GameData::CheckDeviceClock() {
    auto* web = Service<platform::WebClient>::Get();
    const auto* settings = Service<GameSettings>::Get();
    std::shared_ptr<const platform::WebRequest> request;
    // No way to ask counts as a failed request: the run stays unconfirmed.
    if (web && settings && !settings->clockCheckUrl.empty()) {
        request = web->Get(settings->clockCheckUrl);
        co_await platform::WaitUntil([&request] { return request->Done(); });
    }
    if (request && request->Success()) {
        const auto header = request->Header("date");
        const auto serverTime = header ? platform::DateText::ParseHttpDate(*header) : std::nullopt;
        if (!serverTime) co_return;
        // Both sides in UTC: the same difference as comparing local times.
        const std::int64_t deviceTime = NowSeconds();
        if (std::llabs(*serverTime - deviceTime) < kClockTolerance) {
            isValidated.SetValue(true);
            platform::Log::Info("Validation: OK");
        }
    } else {
        isValidated.SetValue(false);
        platform::Log::Info("Validation: HYEK");
    }
}

}  // namespace zorvic::core
