#include "core/IncomeHelper.h"

#include <cmath>
#include <string>

#include "platform/base/Service.h"
#include "platform/services/IAnalytics.h"

namespace zorvic::core {

void IncomeHelper::OnCreate() {
    platform::Service<IncomeHelper>::Set(this);
    const float played = playTime.Value();
    nextSecond = static_cast<int>(std::floor(played)) + 1;
    nextMinit = static_cast<int>(std::floor(played / 60)) + 1;
}

void IncomeHelper::OnDestroy() {
    platform::Service<IncomeHelper>::Unset(this);
}

void IncomeHelper::Process(float deltaTime) {
    const float played = playTime.Value();
    auto* analytics = platform::Service<platform::IAnalytics>::Find();
    if (played >= static_cast<float>(nextSecond)) {
        nextSecond = static_cast<int>(std::floor(played)) + 1;
        if (analytics)
            analytics->ReportEvent("PlayTimeSeconds", {{std::to_string(static_cast<int>(played)), ""}});
    }
    if (played / 60 >= static_cast<float>(nextMinit)) {
        nextMinit = static_cast<int>(std::floor(played / 60)) + 1;
        if (analytics)
            analytics->ReportEvent("PlayTimeMinits", {{std::to_string(static_cast<int>(played / 60)), ""}});
    }
    playTime.SetValue(played + gameScale * deltaTime);
}

}  // namespace zorvic::core
