// CanvasGroup: a container whose alpha multiplies the opacity of everything
// under it, and whose flags decide whether the controls under it can be used
// and whether it takes pointer input at all.
#pragma once

#include <algorithm>

#include "platform/widgets/Widget.h"

namespace zorvic::platform {

class CanvasGroup : public Widget {
public:
    using Widget::Widget;
    WidgetKind Kind() const override { return WidgetKind::CanvasGroup; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Ignores the groups above it.
    bool ignoreParentGroups = false;

    void SetAlpha(float value) { alpha = std::clamp(value, 0.0f, 1.0f); }
};

// Shows or hides a group at once: alpha 1, usable and taking input; or alpha 0, neither.
inline void SetActive(CanvasGroup& group, bool isActive) {
    group.alpha = isActive ? 1.0f : 0.0f;
    group.interactable = isActive;
    group.blocksRaycasts = isActive;
}

}  // namespace zorvic::platform
