// WidgetTheme: the colours the window gives the game's widgets beyond their
// own state (the look of buttons, toggles, sliders and input fields, text
// shadows, the drag stick) and the window's overlays, in one place. Alpha is the colour's full opacity;
// a widget's fade multiplies it.
#pragma once

#include <glm/glm.hpp>

namespace zorvic::client::theme {

inline constexpr glm::vec4 kButtonFace{0.98f, 0.72f, 0.22f, 1.0f};
inline constexpr glm::vec4 kButtonFaceDisabled{0.45f, 0.45f, 0.48f, 1.0f};
inline constexpr glm::vec4 kButtonShadow{0.1f, 0.06f, 0.02f, 0.6f};
inline constexpr float kButtonHotBrighten = 1.1f;
inline constexpr float kButtonPressedDarken = 0.8f;
// What a button that cannot be pressed holds: this share of its colour goes grey, and darker.
inline constexpr float kGreyedShare = 0.75f;
inline constexpr float kGreyedDarken = 0.7f;

inline glm::vec4 Greyed(glm::vec4 color) {
    const float grey = glm::dot(glm::vec3(color), glm::vec3(0.299f, 0.587f, 0.114f));
    return {glm::mix(glm::vec3(color), glm::vec3(grey), kGreyedShare) * kGreyedDarken, color.a};
}

inline constexpr glm::vec4 kToggleBox{0.12f, 0.13f, 0.17f, 0.9f};
inline constexpr glm::vec4 kToggleCheck{0.45f, 0.85f, 0.35f, 1.0f};

inline constexpr glm::vec4 kSliderTrack{0.05f, 0.05f, 0.07f, 0.85f};
inline constexpr glm::vec4 kSliderFill{0.4f, 0.7f, 1.0f, 1.0f};
inline constexpr glm::vec4 kSliderKnob{1.0f, 1.0f, 1.0f, 1.0f};

inline constexpr glm::vec4 kInputField{0.96f, 0.96f, 0.94f, 1.0f};
inline constexpr glm::vec4 kInputFocus{0.3f, 0.6f, 1.0f, 1.0f};
inline constexpr glm::vec4 kInputText{0.1f, 0.1f, 0.1f, 1.0f};
inline constexpr glm::vec4 kInputPlaceholder{0.45f, 0.45f, 0.45f, 1.0f};

inline constexpr glm::vec4 kIconTint{1.0f, 1.0f, 1.0f, 1.0f};

// The equipment window's 3-D view of the hero: a dusk panel, a soft light behind the hero.
inline constexpr glm::vec4 kPortraitBack{0.13f, 0.14f, 0.21f, 1.0f};
inline constexpr glm::vec4 kPortraitGlow{0.42f, 0.46f, 0.66f, 0.09f};
inline constexpr glm::vec4 kPortraitEdge{1.0f, 1.0f, 1.0f, 0.12f};
inline constexpr glm::vec4 kTextShadow{0.0f, 0.0f, 0.0f, 0.55f};

// The drag stick, in 8-bit channels as ImGui takes them.
inline constexpr glm::u8vec4 kStickRing{255, 255, 255, 120};
inline constexpr glm::u8vec4 kStickBase{0, 0, 0, 60};
inline constexpr glm::u8vec4 kStickKnob{255, 255, 255, 150};
inline constexpr glm::u8vec4 kStickKnobEdge{40, 40, 40, 160};

// The window's own overlays: the dimming behind the pause menu, the controls
// hint's panel (its fade multiplies the alpha).
inline constexpr glm::u8vec4 kPauseDim{0, 0, 0, 110};
inline constexpr glm::u8vec4 kHintPanel{20, 22, 30, 200};
inline constexpr glm::u8vec4 kHintEdge{255, 255, 255, 70};
inline constexpr glm::u8vec4 kHintText{255, 255, 255, 255};
inline constexpr glm::u8vec4 kHintSubText{220, 225, 235, 255};

// c at a widget's opacity.
constexpr glm::vec4 Faded(glm::vec4 c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

}  // namespace zorvic::client::theme
