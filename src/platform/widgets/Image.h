// Image: a sprite drawn in its rectangle, tinted by a colour, optionally only
// partly filled (progress bars, radial timers). Material parameters are named
// numbers handed to the client's shader.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/widgets/Widget.h"

namespace zorvic::platform {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Widget {
public:
    using Widget::Widget;
    WidgetKind Kind() const override { return WidgetKind::Image; }

    std::string sprite;  // empty: a plain coloured rectangle
    Color color{1, 1, 1, 1};
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0 = left / bottom / the first corner
    bool fillClockwise = true;
    bool preserveAspect = false;
    std::string material;  // empty: the default

    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1; not a number (0 / 0 of an empty bar) is 0.
    void SetFillAmount(float value) { fillAmount_ = value > 0 ? std::min(value, 1.0f) : 0.0f; }

    void SetMaterialFloat(std::string_view key, float value) {
        for (auto& [name, v] : materialFloats_) {
            if (name == key) {
                v = value;
                return;
            }
        }
        materialFloats_.emplace_back(std::string(key), value);
    }
    float GetMaterialFloat(std::string_view key, float fallback = 0) const {
        for (const auto& [name, v] : materialFloats_) {
            if (name == key) return v;
        }
        return fallback;
    }
    const std::vector<std::pair<std::string, float>>& MaterialFloats() const { return materialFloats_; }

private:
    float fillAmount_ = 1;
    std::vector<std::pair<std::string, float>> materialFloats_;
};

}  // namespace zorvic::platform
