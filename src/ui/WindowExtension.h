// Showing and hiding interface groups: at once, or with the windows' fade and
// spring.
#pragma once

#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Widget.h"

namespace zorvic::ui {

class AWindow;

class WindowExtension {
public:
    static constexpr float kFadeDuration = 0.05f;
    static constexpr float kScaleDuration = 0.2f;

    // Alpha 1, usable and taking input; or alpha 0, neither. At once.
    static void SetActive(platform::CanvasGroup& group, bool isActive);

    // The group's flags switch at once; its alpha fades to 1 or 0 over
    // kFadeDuration, linear. Opening springs the panel from finalSize to
    // startSize, closing from startSize to finalSize, over kScaleDuration with
    // a slight overshoot. A new call stops the window's running animations.
    static void SetActiveWithAnimation(platform::CanvasGroup& group, AWindow& window, bool isActive,
                                       float startSize, float finalSize, platform::Widget& panel);
};

}  // namespace zorvic::ui
