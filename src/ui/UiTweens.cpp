/*
 * Looks the runner up afresh on each call, so one registered later takes over from the loop's;
 * callers must handle null.
 */
#include "ui/UiTweens.h"

#include "platform/base/Service.h"
#include "platform/frame/GameLoop.h"

namespace zorvic::ui {

platform::TweenRunner* UiTweens() {
    if (auto* runner = platform::Service<platform::TweenRunner>::Find()) return runner;
    if (auto* loop = platform::Service<platform::GameLoop>::Find()) return &loop->Tweens();
    return nullptr;
}

}  // namespace zorvic::ui
