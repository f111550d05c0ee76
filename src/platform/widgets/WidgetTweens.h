// Tweens of widgets, made on a TweenRunner: fades, colours, fills, anchored
// positions, scale and rotation. Each watches the widget's lifetime.
#pragma once

#include "platform/tween/TweenRunner.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widget.h"

namespace zorvic::platform {

Tween DoFade(TweenRunner& runner, CanvasGroup& group, float end, float duration);
Tween DoFade(TweenRunner& runner, Text& text, float end, float duration);
Tween DoFade(TweenRunner& runner, Image& image, float end, float duration);
Tween DoColor(TweenRunner& runner, Text& text, Color end, float duration);
Tween DoColor(TweenRunner& runner, Image& image, Color end, float duration);
Tween DoFillAmount(TweenRunner& runner, Image& image, float end, float duration);
Tween DoAnchorPos(TweenRunner& runner, Widget& widget, Vector2 end, float duration);
Tween DoAnchorPosX(TweenRunner& runner, Widget& widget, float end, float duration);
Tween DoAnchorPosY(TweenRunner& runner, Widget& widget, float end, float duration);
Tween DoScale(TweenRunner& runner, Widget& widget, Vector3 end, float duration);
Tween DoScale(TweenRunner& runner, Widget& widget, float end, float duration);
// Degrees about the axis facing the viewer; full turns are kept (-720 spins twice).
Tween DoRotate(TweenRunner& runner, Widget& widget, float endDegrees, float duration);
Tween DoPunchScale(TweenRunner& runner, Widget& widget, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1);
Tween DoShakeScale(TweenRunner& runner, Widget& widget, float duration, Vector3 strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
Tween DoShakeAnchorPos(TweenRunner& runner, Widget& widget, float duration, Vector2 strength,
                       int vibrato = 10, float randomness = 90, bool fadeOut = true);

}  // namespace zorvic::platform
