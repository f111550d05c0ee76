// The tween runner the interface animates with: the registered one, else the
// game loop's. Without either (tools, some tests) animations jump to their end.
#pragma once

#include "platform/tween/TweenRunner.h"

namespace zorvic::ui {

platform::TweenRunner* UiTweens();

}  // namespace zorvic::ui
