// Palette: the colours of the world's models and of the interface, in one
// place so the look stays coherent.
#pragma once

#include <glm/glm.hpp>

namespace zorvic::client::palette {

// Channels run from 0 to 1, with alpha last: this bark is about 107, 71, 43 on a scale to 255.
inline constexpr glm::vec4 kBark{0.42f, 0.28f, 0.17f, 1.0f};
inline constexpr glm::vec4 kBarkTop{0.36f, 0.24f, 0.14f, 1.0f};
// Shared by the cut in the damaged trunk, the top of the stump and its chips, so they change
// together.
inline constexpr glm::vec4 kFreshWood{0.86f, 0.70f, 0.46f, 1.0f};
inline constexpr glm::vec4 kLeaves{0.13f, 0.43f, 0.22f, 1.0f};
inline constexpr glm::vec4 kLeavesDark{0.09f, 0.31f, 0.16f, 1.0f};
inline constexpr glm::vec4 kLeavesDry{0.48f, 0.55f, 0.20f, 1.0f};
inline constexpr glm::vec4 kStone{0.56f, 0.57f, 0.60f, 1.0f};
// Used for the smaller pieces of a stone, for rubble and for the respawn platform, to set them off
// from kStone.
inline constexpr glm::vec4 kStoneLight{0.66f, 0.66f, 0.68f, 1.0f};
inline constexpr glm::vec4 kTunic{0.20f, 0.36f, 0.72f, 1.0f};
inline constexpr glm::vec4 kTrousers{0.30f, 0.24f, 0.20f, 1.0f};
inline constexpr glm::vec4 kBoots{0.22f, 0.15f, 0.10f, 1.0f};
// Also the sword's grip, as kBuckle is also its guard.
inline constexpr glm::vec4 kBelt{0.35f, 0.22f, 0.12f, 1.0f};
inline constexpr glm::vec4 kBuckle{0.90f, 0.75f, 0.30f, 1.0f};
inline constexpr glm::vec4 kSkin{0.94f, 0.76f, 0.60f, 1.0f};
inline constexpr glm::vec4 kHair{0.35f, 0.20f, 0.10f, 1.0f};
inline constexpr glm::vec4 kEyes{0.10f, 0.10f, 0.12f, 1.0f};
inline constexpr glm::vec4 kSteel{0.80f, 0.83f, 0.88f, 1.0f};
inline constexpr glm::vec4 kPlatform{0.74f, 0.72f, 0.66f, 1.0f};
inline constexpr glm::vec4 kGlow{0.45f, 0.85f, 1.00f, 1.0f};
inline constexpr glm::vec4 kCrystal{0.55f, 0.80f, 1.00f, 1.0f};
// The one colour here with an alpha below 1. It shows as see-through only because
// ModelLibrary::Look draws the target marker blended.
inline constexpr glm::vec4 kMarker{0.95f, 0.25f, 0.20f, 0.85f};

// Ground: grass in two tones, with bare earth and sand patches.
inline constexpr glm::vec4 kGrass{0.50f, 0.71f, 0.31f, 1.0f};
inline constexpr glm::vec4 kGrassDark{0.42f, 0.63f, 0.27f, 1.0f};
inline constexpr glm::vec4 kEarth{0.55f, 0.45f, 0.30f, 1.0f};
inline constexpr glm::vec4 kSand{0.76f, 0.70f, 0.50f, 1.0f};

// From here on the colours are vec3 and carry no alpha; one has to be added where a vec4 is
// wanted.
inline constexpr glm::vec3 kSky{0.62f, 0.80f, 0.95f};
inline constexpr glm::vec3 kSunColor{1.00f, 0.96f, 0.88f};
inline constexpr glm::vec3 kAmbientSky{0.52f, 0.58f, 0.66f};
inline constexpr glm::vec3 kAmbientGround{0.36f, 0.33f, 0.28f};

}  // namespace zorvic::client::palette
