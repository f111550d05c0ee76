// HeroRig: poses the hero's parts for the animator state the game sets (idle,
// run, swing, death) and the time spent in it. The result is a list of parts
// with their matrices relative to the hero's root (feet on the ground, facing +z).
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "client/MeshData.h"
#include "client/Model.h"

namespace zorvic::client {

enum class HeroPose { Idle = 0, Run = 1, Swing = 2, Death = 3 };

struct HeroPart {
    Model model;
    glm::mat4 local;
};

class HeroRig {
public:
    static constexpr int kPartCount = 7;          // torso, head, two arms, two legs, sword
    static constexpr float kSwingLength = 0.75f;  // seconds at swing speed 1
    static constexpr float kDeathLength = 0.8f;   // seconds to fall

    // time: seconds in the pose; swingSpeed: the animator's playback speed of the swing.
    static std::array<HeroPart, kPartCount> Pose(HeroPose pose, float time, float swingSpeed = 1.0f);

    // The box the hero's body fills in root space in every pose but its fall:
    // torso, head and legs, not the arms' and weapon's reach. It keeps still
    // while the hero swings, so what is kept off the hero does not hop with
    // each blow.
    static Bounds BodyBox();

    // Where the sword's point is in root space (tests check the swing reaches forward).
    static glm::vec3 SwordPoint(const std::array<HeroPart, kPartCount>& parts);
};

}  // namespace zorvic::client
