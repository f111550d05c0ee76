// Canvas: the root of a widget tree. A screen canvas is a window layer drawn
// over the world (higher sortingOrder on top); a world canvas is a view that
// floats in the world at a scene object (following its position and rotation,
// plus an offset) or at a fixed point. A world view whose object is destroyed
// has no anchor and is not drawn.
#pragma once

#include <optional>

#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"
#include "platform/widgets/Widget.h"

namespace zorvic::platform {

class Transform;

enum class RenderMode { Screen, World };

class Canvas : public Widget {
public:
    using Widget::Widget;
    WidgetKind Kind() const override { return WidgetKind::Canvas; }

    RenderMode renderMode = RenderMode::Screen;
    int sortingOrder = 0;
    // Size of the screen layout in canvas units (the client scales it to the window).
    Vector2 referenceResolution{1080, 1920};
    // World units per canvas unit of a world canvas.
    float worldScale = 0.01f;
    // Whether pointer input reaches this canvas at all.
    bool raycasterEnabled = true;
    // Whether the canvas has been handed the camera that gets its input.
    bool hasEventCamera = false;

    // Follows the object's transform; the offset is in world units.
    void AnchorTo(Transform& transform, Vector3 offset = Vector3{0});
    void AnchorAt(Vector3 worldPosition);
    // Where a world canvas sits now; nothing when its object is gone or it has no anchor.
    std::optional<Vector3> AnchorPosition() const;
    // The rotation of the anchor object (identity for a fixed point).
    Quaternion AnchorRotation() const;

    // Screen pixels per canvas unit of a screen canvas on a screen of that
    // size: the layout keeps its proportions, halfway between fitting the
    // width and fitting the height.
    float ScreenScale(Vector2 screen) const;
    // Where a widget of this screen canvas sits on a screen of that size, in
    // pixels from the bottom left, by the anchors from the canvas down (a
    // parent that lays out its children stands for them: its rectangle holds
    // theirs). False when the widget is not under this canvas.
    bool ScreenRectOf(const Widget& widget, Vector2 screen, Vector2& min, Vector2& max) const;

private:
    Transform* anchor_ = nullptr;
    LifetimeWatch anchorAlive_;
    Vector3 offset_{0};
    std::optional<Vector3> fixedPosition_;
};

}  // namespace zorvic::platform
