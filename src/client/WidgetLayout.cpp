/*
 * Turns a canvas's widget tree into a flat list of placements by walking it depth first, a parent
 * ahead of its children, so later entries draw over earlier ones. PlaceScreen and PlaceWorld build
 * the matrix from canvas units to screen points; Placer's Place and PlaceChildren then call each
 * other down the tree, handing on matrix, group alpha and greyed state. Rectangles stay unrotated
 * in canvas units, with turns and scales held in the matrix, which Contains and Fraction run
 * backwards for the pointer.
 */
#include "client/WidgetLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Selectable.h"

namespace zorvic::client {

namespace {

using platform::ChildLayout;
using platform::Widget;

glm::mat3 Translate(glm::vec2 t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

glm::mat3 Scale(glm::vec2 s) {
    glm::mat3 m(1.0f);
    m[0][0] = s.x;
    m[1][1] = s.y;
    return m;
}

glm::mat3 Rotate(float degrees) {
    const float r = glm::radians(degrees);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(std::cos(r), std::sin(r), 0.0f);
    m[1] = glm::vec3(-std::sin(r), std::cos(r), 0.0f);
    return m;
}

// The size a child takes in a laid-out container along each axis.
glm::vec2 LayoutSize(const Widget& child, glm::vec2 parentSize) {
    // Stretching is measured against the parent's full size, padding included: sizeDelta 20 with
    // anchors 0.25 to 0.75 in a parent 200 wide gives 20 + 200 * 0.5 = 120. A preferred size of
    // zero or more replaces the result on its axis; a negative one counts as unset.
    const auto& r = child.rect;
    glm::vec2 size = r.sizeDelta + parentSize * (r.anchorMax - r.anchorMin);
    if (child.layout.preferredWidth >= 0) size.x = child.layout.preferredWidth;
    if (child.layout.preferredHeight >= 0) size.y = child.layout.preferredHeight;
    return glm::max(size, glm::vec2(0.0f));
}

float GroupAlpha(const Widget& widget, float inherited) {
    if (widget.Kind() != platform::WidgetKind::CanvasGroup) return inherited;
    const auto& group = static_cast<const platform::CanvasGroup&>(widget);
    // A group that ignores its parents restarts the product: alpha 0.5 under an inherited 0.4
    // gives 0.5, where an ordinary group gives 0.2.
    return group.ignoreParentGroups ? group.alpha : inherited * group.alpha;
}

struct Placer {
    std::vector<PlacedWidget>& out;
    float pixelsPerUnit;
    bool world;

    void Place(Widget& widget, glm::vec2 min, glm::vec2 max, const glm::mat3& parentToScreen, float alpha,
               bool greyed) {
        // Returning before the children are visited drops the whole subtree of an inactive widget.
        if (!widget.ActiveSelf()) return;
        const glm::vec2 pivot = glm::mix(min, max, widget.rect.pivot);
        glm::mat3 local = parentToScreen;
        if (widget.scale.x != 1.0f || widget.scale.y != 1.0f || widget.rotation != 0.0f) {
            // Read right to left: the pivot moves to the origin, the scale and then the turn act
            // there, and the pivot moves back, all before the parent's matrix applies.
            local = parentToScreen * Translate(pivot) * Rotate(widget.rotation) *
                    Scale({widget.scale.x, widget.scale.y}) * Translate(-pivot);
        }
        alpha = GroupAlpha(widget, alpha);
        // The determinant is an area factor, so its root is the mean scale of the two axes (2 by
        // 0.5 gives 1). The y flip makes it negative, hence the abs.
        const float scale = std::sqrt(std::abs(glm::determinant(glm::mat2(local))));
        out.push_back({&widget, widget.lifetime.Watch(), min, max, local, alpha, scale, world, greyed});
        // A button's own face shows its state; what it holds (a coloured back, a label) greys with it.
        if (widget.Kind() == platform::WidgetKind::Button &&
            !static_cast<const platform::Selectable&>(widget).interactable)
            greyed = true;
        PlaceChildren(widget, min, max, local, alpha, greyed);
    }

    void PlaceChildren(Widget& parent, glm::vec2 min, glm::vec2 max, const glm::mat3& toScreen, float alpha,
                       bool greyed = false) {
        const auto& hints = parent.layout;
        const glm::vec2 size = max - min;
        const glm::vec2 innerMin(min.x + hints.paddingLeft, min.y + hints.paddingBottom);
        const glm::vec2 innerMax(max.x - hints.paddingRight, max.y - hints.paddingTop);
        float pen = 0.0f;
        int cell = 0;
        // The last cell in a row needs no gap after it, so one spacing is added to the width
        // first: 320 wide with cells of 100 and spacing 10 gives floor(330 / 110) = 3. A row too
        // narrow for one cell still gets one column, which also keeps the divisions by columns
        // below valid.
        const int columns =
            hints.children == ChildLayout::Grid
                ? std::max(1, static_cast<int>(std::floor((innerMax.x - innerMin.x + hints.spacing) /
                                                          std::max(hints.cellSize.x + hints.spacing, 1e-3f))))
                : 1;
        for (const auto& owned : parent.Children()) {
            Widget& child = *owned;
            glm::vec2 cmin, cmax;
            // These children use the parent's rectangle without its padding and leave pen and cell
            // alone, so they take up no slot among their siblings.
            if (hints.children == ChildLayout::None || child.layout.ignoreLayout) {
                WidgetLayout::AnchoredRect(child.rect, min, max, cmin, cmax);
            } else {
                if (!child.ActiveSelf()) continue;  // hidden children leave no gap
                const glm::vec2 want = LayoutSize(child, size);
                switch (hints.children) {
                    case ChildLayout::Horizontal: {
                        const float middle = (innerMin.y + innerMax.y) * 0.5f;
                        cmin = {innerMin.x + pen, middle - want.y * 0.5f};
                        cmax = {cmin.x + want.x, middle + want.y * 0.5f};
                        pen += want.x + hints.spacing;
                        break;
                    }
                    case ChildLayout::Vertical: {
                        const float middle = (innerMin.x + innerMax.x) * 0.5f;
                        cmax = {middle + want.x * 0.5f, innerMax.y - pen};
                        cmin = {middle - want.x * 0.5f, cmax.y - want.y};
                        pen += want.y + hints.spacing;
                        break;
                    }
                    default: {
                        // With three columns, cell 4 lands in column 1, row 1. Grid cells take
                        // cellSize and disregard the child's own wanted size.
                        const int column = cell % columns, row = cell / columns;
                        ++cell;
                        cmin = {innerMin.x + static_cast<float>(column) * (hints.cellSize.x + hints.spacing),
                                innerMax.y - static_cast<float>(row + 1) * hints.cellSize.y -
                                    static_cast<float>(row) * hints.spacing};
                        cmax = cmin + hints.cellSize;
                        break;
                    }
                }
            }
            Place(child, cmin, cmax, toScreen, alpha, greyed);
        }
    }
};

}  // namespace

bool PlacedWidget::Contains(glm::vec2 screenPoint) const {
    const glm::vec2 f = Fraction(screenPoint);
    return f.x >= 0.0f && f.x <= 1.0f && f.y >= 0.0f && f.y <= 1.0f;
}

glm::vec2 PlacedWidget::Fraction(glm::vec2 screenPoint) const {
    // A matrix flattened to nothing, as when a world canvas gets zero points per unit, has no
    // usable inverse. The -1 lies outside 0..1, so Contains reports a miss; an empty rectangle is
    // handled the same way below.
    if (std::abs(glm::determinant(toScreen)) < 1e-12f) return glm::vec2(-1.0f);
    const glm::vec2 local = glm::vec2(glm::inverse(toScreen) * glm::vec3(screenPoint, 1.0f));
    const glm::vec2 size = max - min;
    return {size.x > 0 ? (local.x - min.x) / size.x : -1.0f, size.y > 0 ? (local.y - min.y) / size.y : -1.0f};
}

float WidgetLayout::ScreenScale(const platform::Canvas& canvas, glm::vec2 screen) {
    return canvas.ScreenScale(screen);
}

void WidgetLayout::AnchoredRect(const platform::RectLayout& rect, glm::vec2 parentMin, glm::vec2 parentMax,
                                glm::vec2& min, glm::vec2& max) {
    rect.Within(parentMin, parentMax, min, max);
}

void WidgetLayout::PlaceScreen(platform::Canvas& canvas, glm::vec2 screen, std::vector<PlacedWidget>& out) {
    const float scale = ScreenScale(canvas, screen);
    // At 800 by 600 points and scale 2 the canvas is 400 by 300 units; its top edge, y = 300, maps
    // to 600 - 2 * 300 = 0.
    const glm::vec2 units = screen / scale;
    // Canvas units (y up from the bottom) to points (y down from the top).
    const glm::mat3 toScreen = Translate({0.0f, screen.y}) * Scale({scale, -scale});
    Placer placer{out, scale, false};
    if (!canvas.ActiveSelf()) return;
    const float alpha = GroupAlpha(canvas, 1.0f);
    // The canvas is entered directly, not through Place, so its own rect, scale and rotation have
    // no effect and it spans the screen.
    out.push_back({&canvas, canvas.lifetime.Watch(), {0, 0}, units, toScreen, alpha, scale, false});
    placer.PlaceChildren(canvas, {0, 0}, units, toScreen, alpha);
}

void WidgetLayout::PlaceWorld(platform::Canvas& canvas, glm::vec2 anchor, float pixelsPerUnit,
                              std::vector<PlacedWidget>& out) {
    // The canvas's own rectangle sits with its pivot on the anchor.
    const glm::vec2 size = glm::max(canvas.rect.sizeDelta, glm::vec2(0.0f));
    // A 200 by 100 canvas with its pivot at 0.5 runs from (-100, -50) to (100, 50), which puts the
    // pivot at the origin that toScreen carries to the anchor.
    const glm::vec2 min = -size * canvas.rect.pivot, max = min + size;
    const glm::mat3 toScreen = Translate(anchor) * Scale({pixelsPerUnit, -pixelsPerUnit});
    Placer placer{out, pixelsPerUnit, true};
    placer.Place(canvas, min, max, toScreen, 1.0f, false);
}

}  // namespace zorvic::client
