/*
 * Sends a burst of pooled icons from a screen point to a resource's target and shakes the wallet
 * panel as each one arrives. Animate takes a view, places it, records it in flying_ and starts its
 * tween; the tween's completion calls Land, which returns the view and restarts the shake.
 * Positions are measured from the canvas's top right corner, so start points, targets and anchors
 * must all keep to that origin.
 */
#include "ui/FlyingResourceViews.h"

#include <algorithm>

#include "platform/base/Service.h"
#include "platform/scene/Screen.h"
#include "platform/services/Random.h"
#include "platform/widgets/CanvasHost.h"
#include "platform/widgets/WidgetTweens.h"
#include "ui/UiTweens.h"

namespace zorvic::ui {

using platform::Vector2;

void FlyingResourceViews::ReadFields(platform::FieldReader& reader) {
    platform::ReadWidget(reader, "root", source);
    platform::ReadWidget(reader, "resourcePanel", resourcePanel, false);
    reader.ReadTemplate("particleTemplate", particleTemplate);
    reader.ReadOptional("amount", amount);
    reader.ReadOptional("minAnimDuration", minAnimDuration);
    reader.ReadOptional("maxAnimDuration", maxAnimDuration);
    std::string ease;
    if (reader.ReadOptional("easeType", ease)) {
        const auto parsed = platform::Easing::Parse(ease);
        if (!parsed) reader.Fail("easeType", "\"" + ease + "\" is not an ease");
        easeType = *parsed;
    }
    reader.ReadOptional("spread", spread);
    // Read by name first, so that an unknown resource is reported against the field; entries then
    // go into targets one by one, and kinds not listed use defaultTarget.
    std::map<std::string, Vector2> byName;
    reader.ReadOptional("targets", byName);
    for (const auto& [name, at] : byName) {
        const auto type = economy::ParseResourceType(name);
        if (!type) reader.Fail("targets", "\"" + name + "\" is not a resource type");
        targets[*type] = at;
    }
    reader.ReadOptional("defaultTarget", defaultTarget);
    if (amount < 0) reader.Fail("amount", "must not be negative");
    // Animate draws a random duration between these two, so they must be in order; equal values
    // give a fixed duration.
    if (minAnimDuration < 0 || maxAnimDuration < minAnimDuration)
        reader.Fail("maxAnimDuration", "durations must be 0 <= min <= max");
}

void FlyingResourceViews::OnCreate() {
    platform::Service<FlyingResourceViews>::Set(this);
    pool = std::make_unique<core::Pool<FlyingResourceView>>(particleTemplate);
    if (auto* host = GetSceneObject().GetBehaviourInParent<platform::CanvasHost>())
        canvas_ = &host->GetCanvas();
    // The resting scale is taken before any shake, and Land relies on it to undo an interrupted
    // one.
    if (resourcePanel) panelScale_ = resourcePanel->scale;
}

void FlyingResourceViews::OnDestroy() {
    platform::Service<FlyingResourceViews>::Unset(this);
    // Stops the shake, whose completion would otherwise still write to the panel.
    shake_.Kill();
}

Vector2 FlyingResourceViews::Target(economy::ResourceType type) const {
    const auto it = targets.find(type);
    return it == targets.end() ? defaultTarget : it->second;
}

void FlyingResourceViews::Animate(economy::ResourceType type, platform::Vector3 screenPosition) {
    if (!source) return;
    const Vector2 screen(static_cast<float>(platform::Screen::width),
                         static_cast<float>(platform::Screen::height));
    // On a 1920 x 1080 screen with a scale of 2, the point (960, 540) becomes (-480, -270).
    // Without a canvas, pixels are used as they are.
    const float scale = canvas_ ? canvas_->ScreenScale(screen) : 1.0f;
    // From the top right corner, in canvas units.
    const Vector2 from((screenPosition.x - screen.x) / scale, (screenPosition.y - screen.y) / scale);
    // Optional here: without a random source the icons start at the same point and all take
    // maxAnimDuration.
    auto* random = platform::Service<platform::Random>::Find();
    platform::TweenRunner* tweens = UiTweens();
    for (int i = 0; i < amount; ++i) {
        FlyingResourceView* view = pool->Get(&GetTransform());
        view->AttachTo(*source);
        platform::Widget& root = view->Root();
        // A view without an authored icon uses its root if that is an image; if not, it flies
        // without a sprite being set.
        platform::Image* icon = view->icon ? view->icon : dynamic_cast<platform::Image*>(&root);
        if (icon) icon->sprite = std::string(economy::ResourceTypeName(type));
        // Both anchors go to the top right corner, which makes anchoredPosition count from the
        // same origin as from and Target.
        root.rect.anchorMin = root.rect.anchorMax = Vector2(1, 1);
        const float offset = random ? random->Range(-spread, spread) : 0.0f;
        root.rect.anchoredPosition = from + Vector2(offset, 0);
        const float duration = random ? random->Range(minAnimDuration, maxAnimDuration) : maxAnimDuration;
        // Recorded before the flight starts, because Land removes it again, and without tweens
        // Land runs within this same pass of the loop.
        flying_.push_back(view);
        // With nothing to animate the flight, the icon is put on its target and lands at once, so
        // the view still returns to the pool.
        if (!tweens) {
            root.rect.anchoredPosition = Target(type);
            Land(view);
            continue;
        }
        // The handle is kept in the view so that FlyingResourceView::OnReclaim can stop the flight
        // if the view is given back early.
        view->flight = platform::DoAnchorPos(*tweens, root, Target(type), duration)
                           .SetEase(easeType)
                           .OnComplete([this, view] { Land(view); });
    }
}

void FlyingResourceViews::Land(FlyingResourceView* view) {
    std::erase(flying_, view);
    pool->Reclaim(view);
    if (!resourcePanel) return;
    platform::TweenRunner* tweens = UiTweens();
    // Icons often land while the last shake is running. It is stopped and the scale put back
    // first; otherwise the new shake would start from a distorted scale.
    shake_.Kill();
    resourcePanel->scale = panelScale_;
    if (!tweens) return;
    platform::Widget* panel = resourcePanel;
    const platform::Vector3 rest = panelScale_;
    // The callback holds its own copies of the panel pointer and the resting scale, and sets the
    // exact scale at the end.
    shake_ = platform::DoShakeScale(*tweens, *panel, 0.1f, platform::Vector3(0.1f, 0.1f, 0), 10, 90)
                 .OnComplete([panel, rest] { panel->scale = rest; });
}

}  // namespace zorvic::ui
