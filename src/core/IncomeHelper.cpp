/*
 * Accumulates scaled play time in memory and reports each threshold it crosses. nextSecond and
 * nextMinit hold the next counts due and advance even without analytics. The time reaches the
 * store through the flush handler or OnDestroy.
 */
#include "core/IncomeHelper.h"

#include <cmath>
#include <string>

#include "core/SaveStore.h"
#include "platform/base/Service.h"
#include "platform/services/IAnalytics.h"

namespace zorvic::core {

void IncomeHelper::OnCreate() {
    platform::Service<IncomeHelper>::Set(this);
    const float played = playTime.Value();
    // Starts past what was already played, so a resumed game does not report it again: 125.4
    // seconds gives 126 and minute 3.
    nextSecond = static_cast<int>(std::floor(played)) + 1;
    nextMinit = static_cast<int>(std::floor(played / 60)) + 1;
    flushing_ = SaveStore().onFlushing.Subscribe([this] { playTime.Save(); });
}

void IncomeHelper::OnDestroy() {
    platform::Service<IncomeHelper>::Unset(this);
    flushing_.Reset();
    // The game flushes after its scenes are gone; a store already taken away
    // (a test's) has nothing left to keep it in.
    if (platform::Service<platform::IKeyValueStore>::Find()) playTime.Save();
}

void IncomeHelper::Process(float deltaTime) {
    const float played = playTime.Value();
    auto* analytics = platform::Service<platform::IAnalytics>::Find();
    if (played >= static_cast<float>(nextSecond)) {
        // Taken from the time itself, not stepped by one: a jump from 10.5 to 13.7 reports only 13
        // and waits for 14.
        nextSecond = static_cast<int>(std::floor(played)) + 1;
        if (analytics)
            analytics->ReportEvent("PlayTimeSeconds", {{std::to_string(static_cast<int>(played)), ""}});
    }
    if (played / 60 >= static_cast<float>(nextMinit)) {
        nextMinit = static_cast<int>(std::floor(played / 60)) + 1;
        if (analytics)
            analytics->ReportEvent("PlayTimeMinits", {{std::to_string(static_cast<int>(played / 60)), ""}});
    }
    // Added last, so a threshold crossed by this frame is reported on the next one.
    playTime.SetValueUnsaved(played + gameScale * deltaTime);
}

}  // namespace zorvic::core
