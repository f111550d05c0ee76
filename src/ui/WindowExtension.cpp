/*
 * Switches a canvas group on or off, either at once or with a fade and a scale spring whose
 * handles are kept in the AWindow so the next call can stop them.
 */
#include "ui/WindowExtension.h"

#include "platform/tween/Easing.h"
#include "platform/widgets/WidgetTweens.h"
#include "ui/AWindow.h"
#include "ui/UiTweens.h"

namespace zorvic::ui {

void WindowExtension::SetActive(platform::CanvasGroup& group, bool isActive) {
    platform::SetActive(group, isActive);
}

void WindowExtension::SetActiveWithAnimation(platform::CanvasGroup& group, AWindow& window, bool isActive,
                                             float startSize, float finalSize, platform::Widget& panel) {
    // The scale outlives the fade; a spring left running would fight the new one.
    window.alphaAnimation.Kill();
    window.scaleAnimation.Kill();

    // Input follows the new state before the fade starts, so a closing window takes no clicks
    // while it is still visible.
    group.interactable = isActive;
    group.blocksRaycasts = isActive;
    const float alpha = isActive ? 1.0f : 0.0f;
    // With startSize 1 and finalSize 0.8, opening runs from 0.8 to 1 and closing from 1 to 0.8.
    const float from = isActive ? finalSize : startSize;
    const float to = isActive ? startSize : finalSize;
    // Sets the starting scale outright, since a spring killed midway leaves the panel somewhere in
    // between.
    panel.scale = platform::Vector3(from);

    platform::TweenRunner* runner = UiTweens();
    if (!runner) {
        group.SetAlpha(alpha);
        panel.scale = platform::Vector3(to);
        return;
    }
    window.alphaAnimation =
        platform::DoFade(*runner, group, alpha, kFadeDuration).SetEase(platform::Ease::Linear);
    window.scaleAnimation =
        platform::DoScale(*runner, panel, to, kScaleDuration).SetEase(platform::Ease::OutBack);
}

}  // namespace zorvic::ui
