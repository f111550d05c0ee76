// FontSet: the DejaVu faces baked at a few sizes (regular and bold), and the
// pick of the baked size nearest above a wanted one, so scaled text stays sharp.
#pragma once

#include <array>

struct ImFont;
struct ImFontAtlas;

namespace zorvic::client {

class FontSet {
public:
    static constexpr std::array<float, 4> kSizes = {15.0f, 24.0f, 38.0f, 60.0f};  // points

    // Adds the faces to the atlas at the given pixel density; false when the
    // font files are missing (the built-in font is used then).
    bool Load(ImFontAtlas& atlas, float pixelRatio);
    ImFont* Pick(float points, bool bold) const;
    ImFont* Default() const { return regular_[0]; }

    static const char* RegularPath();
    static const char* BoldPath();

private:
    std::array<ImFont*, kSizes.size()> regular_{};
    std::array<ImFont*, kSizes.size()> bold_{};
};

}  // namespace zorvic::client
