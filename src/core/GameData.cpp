/*
 * Wires the counters and the application's events to handlers when the object is created, and
 * undoes this when it goes. Counter changes flow to analytics; pause, focus loss and quit flow
 * into onGameStopped; focus gain starts the CheckDeviceClock routine, which waits for a web
 * request and then writes isValidated and clockCheck_. The handlers capture this, so they are held
 * in subscriptions_ for as long as the object is registered as a service.
 */
#include "core/GameData.h"

#include <cstdlib>
#include <string>

#include "core/FloatExtension.h"
#include "core/GameSettings.h"
#include "platform/base/DateText.h"
#include "platform/base/Service.h"
#include "platform/frame/Application.h"
#include "platform/scene/FieldReader.h"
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
    // uiData is a member published by address, so OnDestroy has to withdraw it before this
    // object's memory goes.
    Service<UiData>::Set(&uiData);
    // Every run starts unconfirmed.
    isValidated.SetValue(false);
    subscriptions_.push_back(
        killedWolfs.OnValueChanged.Subscribe([this](int value) { ReportCounter("Enemies", value); }));
    subscriptions_.push_back(
        choppedTrees.OnValueChanged.Subscribe([this](int value) { ReportCounter("Trees", value); }));
    subscriptions_.push_back(
        choppedStones.OnValueChanged.Subscribe([this](int value) { ReportCounter("Stones", value); }));
    if (auto* application = Service<platform::Application>::Find()) {
        subscriptions_.push_back(
            application->onPause.Subscribe([this](bool paused) { OnApplicationPause(paused); }));
        subscriptions_.push_back(
            application->onFocus.Subscribe([this](bool focused) { OnApplicationFocus(focused); }));
        subscriptions_.push_back(application->onQuit.Subscribe([this] { OnApplicationQuit(); }));
    }
}

void GameData::OnFirstFrame() {
    if (auto* application = Service<platform::Application>::Find(); application && application->HasFocus()) {
        StartRoutine(CheckDeviceClock());
    }
}

void GameData::OnDestroy() {
    // Handlers go first, so no event can reach this object once it starts to withdraw its
    // services.
    subscriptions_.clear();
    Service<UiData>::Unset(&uiData);
    Service<GameData>::Unset(this);
}

void GameData::ReportCounter(const char* parameter, int value) {
    if (auto* analytics = Service<platform::IAnalytics>::Find()) {
        // The event carries one parameter with the number as text: a value of 12 from killedWolfs
        // goes out as {"Enemies", "12"}.
        analytics->ReportEvent("GameData", {{parameter, std::to_string(value)}});
    }
}

void GameData::OnApplicationPause(bool paused) {
    // Resuming does nothing here; the clock check hangs on focus alone. One interruption can bring
    // a pause, a focus loss and a quit, so subscribers of onGameStopped must bear being called
    // repeatedly.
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
    auto* web = Service<platform::WebClient>::Find();
    const auto* settings = Service<GameSettings>::Find();
    // Declared outside the if so that it lives in the routine's frame: the waiting lambda holds a
    // reference to it across the suspension.
    std::shared_ptr<const platform::WebRequest> request;
    clockCheck_ = ClockCheckState::Waiting;
    // No way to ask counts as a failed request: the run stays unconfirmed.
    if (web && settings && !settings->clockCheckUrl.empty()) {
        request = web->Get(settings->clockCheckUrl);
        co_await platform::WaitUntil([&request] { return request->Done(); });
    }
    if (!request) {
        clockCheck_ = ClockCheckState::NoAnswer;
    } else {
        // A non-zero status counts as an answer whether or not Success() holds; confirming the
        // clock asks for Success() separately below.
        clockCheck_ = request->Status() != 0 ? ClockCheckState::Answered
                      : request->TimedOut()  ? ClockCheckState::TimedOut
                                             : ClockCheckState::NoAnswer;
    }
    if (request && request->Success()) {
        const auto header = request->Header("date");
        const auto serverTime = header ? platform::DateText::ParseHttpDate(*header) : std::nullopt;
        if (!serverTime) co_return;
        // Both sides in UTC: the same difference as comparing local times.
        const std::int64_t deviceTime = NowSeconds();
        // The limit itself is excluded, in both directions: 299 seconds fast or slow passes, 300
        // does not.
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
