/*
 * Loads each size of both faces into the ImGui atlas, fills gaps so that Pick has a font to
 * return, and picks by size. The atlas owns the fonts and must outlive these pointers; Load comes
 * before Pick.
 */
#include "client/FontSet.h"

#include <imgui.h>

#include <filesystem>

namespace zorvic::client {

const char* FontSet::RegularPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}
const char* FontSet::BoldPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

bool FontSet::Load(ImFontAtlas& atlas, float pixelRatio) {
    const bool haveRegular = std::filesystem::exists(RegularPath());
    const bool haveBold = std::filesystem::exists(BoldPath());
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        const float pixels = kSizes[i] * pixelRatio;
        // Sub-pixel oversampling only pays off for small text; large sizes would
        // just triple the atlas.
        ImFontConfig config;
        config.OversampleH = pixels < 20.0f ? 2 : 1;
        config.OversampleV = 1;
        if (haveRegular) regular_[i] = atlas.AddFontFromFileTTF(RegularPath(), pixels, &config);
        if (haveBold) bold_[i] = atlas.AddFontFromFileTTF(BoldPath(), pixels, &config);
    }
    // Without the smallest regular face, the built-in font takes over all regular sizes.
    if (!regular_[0]) {
        ImFontConfig config;
        config.SizePixels = 13.0f * pixelRatio;
        ImFont* fallback = atlas.AddFontDefault(&config);
        regular_.fill(fallback);
    }
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        // Regular gaps first, because bold borrows from regular.
        if (!regular_[i]) regular_[i] = regular_[0];
        if (!bold_[i]) bold_[i] = regular_[i];
    }
    return haveRegular;
}

ImFont* FontSet::Pick(float points, bool bold) const {
    const auto& faces = bold ? bold_ : regular_;
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        // Allows slight upscaling: 16 points needs 14.72 and takes the 15 face, 17 needs 15.64 and
        // takes 24.
        if (kSizes[i] >= points * 0.92f) return faces[i];
    }
    return faces.back();
}

}  // namespace zorvic::client
