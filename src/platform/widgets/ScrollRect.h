// ScrollRect: a panel that shows part of a taller content: its children are
// clipped to its rectangle and moved up by scrollOffset (canvas units). The
// window measures the content when it lays the panel out (contentHeight,
// viewportHeight) and scrolls it on the wheel and on drags; game code may
// scroll it too.
#pragma once

#include <algorithm>

#include "platform/widgets/Widget.h"

namespace zorvic::platform {

class ScrollRect : public Widget {
public:
    using Widget::Widget;

    float scrollOffset = 0;
    float contentHeight = 0;
    float viewportHeight = 0;

    float MaxOffset() const { return std::max(0.0f, contentHeight - viewportHeight); }
    void ScrollBy(float units) { scrollOffset = std::clamp(scrollOffset + units, 0.0f, MaxOffset()); }
    void ScrollToTop() { scrollOffset = 0; }
};

}  // namespace zorvic::platform
