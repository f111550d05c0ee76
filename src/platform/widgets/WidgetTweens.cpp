/*
 * Builds tweens by giving a TweenRunner a watch on the widget's lifetime, a getter, a setter and
 * an end value; nothing here advances time or keeps the returned Tween. The getters and setters
 * capture the widget by raw pointer, so the watch passed along with them is what ties a tween to
 * the widget's existence. Tweens that share a field, such as a punch and a shake of scale, both
 * write it, and nothing here arbitrates between them.
 */
#include "platform/widgets/WidgetTweens.h"

namespace zorvic::platform {

namespace {

// W needs a public color and a lifetime, as Text and Image have. Only the a channel is read and
// written, so red, green and blue set elsewhere during the fade survive.
template <class W>
Tween Alpha(TweenRunner& runner, W& widget, float end, float duration) {
    W* w = &widget;
    return runner.To<float>(
        widget.lifetime.Watch(), [w] { return w->color.a; }, [w](float a) { w->color.a = a; }, end, duration);
}

// Writes the whole colour, alpha included, so a tint running beside a fade of the same widget
// writes the fade's channel too.
template <class W>
Tween Tint(TweenRunner& runner, W& widget, Color end, float duration) {
    W* w = &widget;
    return runner.To<Color>(
        widget.lifetime.Watch(), [w] { return w->color; }, [w](Color c) { w->color = c; }, end, duration);
}

// The axis indexes anchoredPosition, 0 for x and 1 for y. The other coordinate is never touched,
// which lets an x and a y tween run on one widget together.
Tween AnchorAxis(TweenRunner& runner, Widget& widget, int axis, float end, float duration) {
    Widget* w = &widget;
    return runner.To<float>(
        widget.lifetime.Watch(), [w, axis] { return w->rect.anchoredPosition[axis]; },
        [w, axis](float v) { w->rect.anchoredPosition[axis] = v; }, end, duration);
}

}  // namespace

Tween DoFade(TweenRunner& runner, CanvasGroup& group, float end, float duration) {
    CanvasGroup* g = &group;
    // Alpha goes through SetAlpha rather than into the field, so whatever the group does on a
    // change happens at each step.
    return runner.To<float>(
        group.lifetime.Watch(), [g] { return g->alpha; }, [g](float a) { g->SetAlpha(a); }, end, duration);
}
Tween DoFade(TweenRunner& runner, Text& text, float end, float duration) {
    return Alpha(runner, text, end, duration);
}
Tween DoFade(TweenRunner& runner, Image& image, float end, float duration) {
    return Alpha(runner, image, end, duration);
}
Tween DoColor(TweenRunner& runner, Text& text, Color end, float duration) {
    return Tint(runner, text, end, duration);
}
Tween DoColor(TweenRunner& runner, Image& image, Color end, float duration) {
    return Tint(runner, image, end, duration);
}

Tween DoFillAmount(TweenRunner& runner, Image& image, float end, float duration) {
    Image* i = &image;
    return runner.To<float>(
        image.lifetime.Watch(), [i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, end,
        duration);
}

Tween DoAnchorPos(TweenRunner& runner, Widget& widget, Vector2 end, float duration) {
    Widget* w = &widget;
    return runner.To<Vector2>(
        widget.lifetime.Watch(), [w] { return w->rect.anchoredPosition; },
        [w](Vector2 v) { w->rect.anchoredPosition = v; }, end, duration);
}
Tween DoAnchorPosX(TweenRunner& runner, Widget& widget, float end, float duration) {
    return AnchorAxis(runner, widget, 0, end, duration);
}
Tween DoAnchorPosY(TweenRunner& runner, Widget& widget, float end, float duration) {
    return AnchorAxis(runner, widget, 1, end, duration);
}

Tween DoScale(TweenRunner& runner, Widget& widget, Vector3 end, float duration) {
    Widget* w = &widget;
    return runner.To<Vector3>(
        widget.lifetime.Watch(), [w] { return w->scale; }, [w](Vector3 v) { w->scale = v; }, end, duration);
}
Tween DoScale(TweenRunner& runner, Widget& widget, float end, float duration) {
    return DoScale(runner, widget, Vector3{end}, duration);
}

Tween DoRotate(TweenRunner& runner, Widget& widget, float endDegrees, float duration) {
    Widget* w = &widget;
    return runner.To<float>(
        widget.lifetime.Watch(), [w] { return w->rotation; }, [w](float v) { w->rotation = v; }, endDegrees,
        duration);
}

Tween DoPunchScale(TweenRunner& runner, Widget& widget, Vector3 punch, float duration, int vibrato,
                   float elasticity) {
    Widget* w = &widget;
    return runner.Punch(
        widget.lifetime.Watch(), [w] { return w->scale; }, [w](Vector3 v) { w->scale = v; }, punch, duration,
        vibrato, elasticity);
}

Tween DoShakeScale(TweenRunner& runner, Widget& widget, float duration, Vector3 strength, int vibrato,
                   float randomness, bool fadeOut) {
    Widget* w = &widget;
    return runner.Shake(
        widget.lifetime.Watch(), [w] { return w->scale; }, [w](Vector3 v) { w->scale = v; }, strength,
        duration, vibrato, randomness, fadeOut);
}

// The shake's getter and setter work in three dimensions, so the position is widened on the way in
// and narrowed on the way out: (10, -40) is read as (10, -40, 0), and a result of (13, -38, 0) is
// stored as (13, -38). Strength gets a zero z for the same reason.
Tween DoShakeAnchorPos(TweenRunner& runner, Widget& widget, float duration, Vector2 strength, int vibrato,
                       float randomness, bool fadeOut) {
    Widget* w = &widget;
    return runner.Shake(
        widget.lifetime.Watch(),
        [w] {
            return Vector3{w->rect.anchoredPosition, 0};
        },
        [w](Vector3 v) {
            w->rect.anchoredPosition = Vector2{v.x, v.y};
        },
        Vector3{strength, 0}, duration, vibrato, randomness, fadeOut);
}

}  // namespace zorvic::platform
