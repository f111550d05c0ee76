/*
 * Keeps the widget tree consistent and answers questions that depend on a widget's ancestors. A
 * parent's child list owns each widget, while parent_ is a plain back pointer that Adopt sets and
 * Release clears; SetParent and Remove are built from these two. Activity and canvas group state
 * are not cached but found by walking up at each call, so a change higher up takes effect at once.
 */
#include "platform/widgets/Widget.h"

#include <algorithm>

#include "platform/widgets/CanvasGroup.h"

namespace zorvic::platform {

// For one axis of a parent from 0 to 800, anchors 0.5, pivot 0.5, position 20 and size 100: lo and
// hi are both 400, the pivot lands at 420, and the result runs from 370 to 470. With anchors 0 and
// 1, sizeDelta is added to the full 800, so -20 gives 780.
void RectLayout::Within(Vector2 parentMin, Vector2 parentMax, Vector2& min, Vector2& max) const {
    const Vector2 parentSize = parentMax - parentMin;
    const Vector2 lo = parentMin + parentSize * anchorMin;
    const Vector2 hi = parentMin + parentSize * anchorMax;
    const Vector2 size = (hi - lo) + sizeDelta;
    const Vector2 pivotAt = glm::mix(lo, hi, pivot) + anchoredPosition;
    min = pivotAt - size * pivot;
    max = min + size;
}

Widget::~Widget() {
    // Children first, so a watch of a child never outlives its parent's end.
    children_.clear();
}

bool Widget::ActiveInHierarchy() const {
    for (const Widget* w = this; w; w = w->parent_) {
        if (!w->active_) return false;
    }
    return true;
}

Widget& Widget::Adopt(std::unique_ptr<Widget> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

// Needs a parent, which both callers check first. The caller receives ownership, so dropping the
// result destroys the subtree.
std::unique_ptr<Widget> Widget::Release() {
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Widget> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

bool Widget::SetParent(Widget& newParent) {
    if (!parent_) return false;  // roots are owned elsewhere
    // Starts at newParent itself, so it catches both this widget and its descendants. Such a move
    // would make a cycle that owns itself, cut off from the root.
    for (const Widget* w = &newParent; w; w = w->parent_) {
        if (w == this) return false;
    }
    newParent.Adopt(Release());
    return true;
}

bool Widget::Remove(Widget& child) {
    if (child.parent_ != this) return false;
    child.Release();  // destroyed here
    return true;
}

std::size_t Widget::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void Widget::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto index = static_cast<std::ptrdiff_t>(SiblingIndex());
    // Rotating keeps the order of the others: with index 1, A B C D becomes A C D B.
    std::rotate(siblings.begin() + index, siblings.begin() + index + 1, siblings.end());
}

void Widget::SetAsFirstSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto index = static_cast<std::ptrdiff_t>(SiblingIndex());
    // With index 2, A B C D becomes C A B D.
    std::rotate(siblings.begin(), siblings.begin() + index, siblings.begin() + index + 1);
}

Widget* Widget::Find(std::string_view path) const {
    const Widget* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Widget* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path gives null, not this widget.
    return current == this ? nullptr : const_cast<Widget*>(current);
}

namespace {

// Walks the groups from this widget up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const Widget* w, F&& visit) {
    // The widget's own group counts too, and a group that ignores its parents is still visited
    // before the walk stops. Alpha 0.5 inside 0.8 gives 0.4, or 0.5 if the inner group ignores its
    // parents.
    for (; w; w = w->Parent()) {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(w)) {
            visit(*group);
            if (group->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float Widget::EffectiveAlpha() const {
    float alpha = 1;
    ForEachGroup(this, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool Widget::GroupsAllowInteraction() const {
    bool allowed = true;
    ForEachGroup(this, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool Widget::GroupsBlockInput() const {
    bool blocks = true;
    ForEachGroup(this, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

}  // namespace zorvic::platform
