#include "ui/UiTweens.h"

#include "platform/base/Service.h"
#include "platform/frame/GameLoop.h"

namespace zorvic::ui {

platform::TweenRunner* UiTweens() {
    if (auto* runner = platform::Service<platform::TweenRunner>::Get()) return runner;
    if (auto* loop = platform::Service<platform::GameLoop>::Get()) return &loop->Tweens();
    return nullptr;
}

}  // namespace zorvic::ui
