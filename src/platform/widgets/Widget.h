// Widget: one node of a window or world-space view. The game sets state on
// widgets; the client walks the tree and draws it (children after parents,
// in order, so later children draw on top). A widget owns its children.
//
// Layout is a hint for the client: a rectangle anchored in the parent's
// (anchors and pivot 0..1, position and size in canvas units), plus the
// container layout of children and per-child layout entries.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"

namespace zorvic::platform {

enum class WidgetKind { Panel, Text, Image, Button, Toggle, Slider, InputField, CanvasGroup, Canvas };

struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // The rectangle it gives inside its parent's (y up), outside any child layout.
    void Within(Vector2 parentMin, Vector2 parentMax, Vector2& min, Vector2& max) const;
};

enum class ChildLayout { None, Horizontal, Vertical, Grid };

struct LayoutHints {
    // As a container.
    ChildLayout children = ChildLayout::None;
    float spacing = 0;
    Vector2 cellSize{100, 100};  // grid cells
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    // As a child of a laid-out container.
    bool ignoreLayout = false;
    float preferredWidth = -1;  // -1: the rectangle's size
    float preferredHeight = -1;
    // As a Vertical or Grid container: as tall as its laid-out children need
    // (its own height is ignored), so lists of any length stack in a ScrollRect.
    bool fitHeight = false;
};

class Widget {
public:
    explicit Widget(std::string widgetName = {}) : name(std::move(widgetName)) {}
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    virtual WidgetKind Kind() const { return WidgetKind::Panel; }

    std::string name;
    RectLayout rect;
    Vector3 scale{1};
    float rotation = 0;  // degrees about the axis facing the viewer
    LayoutHints layout;
    // Ends when the widget is destroyed; tweens of the widget watch it.
    Lifetime lifetime;

    bool ActiveSelf() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    // Active and every ancestor active.
    bool ActiveInHierarchy() const;

    Widget* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Widget>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    Widget* Child(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }

    template <class T = Widget, class... Args>
    T& Add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        Adopt(std::move(child));
        return ref;
    }
    Widget& Adopt(std::unique_ptr<Widget> child);
    // Moves this widget (with its children) under another parent, last in order.
    // Refuses to move a widget under itself or its own descendant, or a root.
    bool SetParent(Widget& newParent);
    // Destroys a child and its subtree; false when it is not a child.
    bool Remove(Widget& child);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    std::size_t SiblingIndex() const;

    // A direct child by name, or a path of names separated by '/'.
    Widget* Find(std::string_view path) const;
    template <class T>
    T* FindAs(std::string_view path) const {
        return dynamic_cast<T*>(Find(path));
    }

    // Opacity after the canvas groups above (and on) this widget.
    float EffectiveAlpha() const;
    // Whether the canvas groups above let this widget be used and receive input.
    bool GroupsAllowInteraction() const;
    bool GroupsBlockInput() const;

private:
    std::unique_ptr<Widget> Release();

    Widget* parent_ = nullptr;
    std::vector<std::unique_ptr<Widget>> children_;
    bool active_ = true;
};

}  // namespace zorvic::platform
