#include "client/HeroRig.h"

#include <algorithm>
#include <cmath>

#include "client/RigMath.h"
#include "platform/base/Math.h"

namespace zorvic::client {

namespace {

using platform::kPi;
constexpr float kHipHeight = 0.86f;
constexpr float kShoulderHeight = 0.55f;  // above the hip
constexpr float kNeckHeight = 0.6f;       // above the hip
constexpr float kArmLength = 0.6f;

using rig::RotateX;
using rig::RotateY;
using rig::RotateZ;
using rig::Smooth;
using rig::Translate;

// The angles of one pose; arm and leg angles turn about x (positive swings forward,
// i.e. the limb's lower end towards +z).
struct HeroAngles {
    float bob = 0;        // hip height change
    float bodyPitch = 0;  // lean forward (+) about x at the hip
    float bodyTwist = 0;  // about y
    float headPitch = 0;
    float leftArm = 0, rightArm = 0;
    float leftArmOut = 0.08f, rightArmOut = 0.08f;  // away from the body, about z
    float leftLeg = 0, rightLeg = 0;
    float swordPitch = 0;  // the sword's angle in the hand, about x
    float fall = 0;        // death: whole body tips backwards about x at the feet
};

HeroAngles Compute(HeroPose pose, float time, float swingSpeed) {
    HeroAngles a;
    switch (pose) {
        case HeroPose::Idle: {
            const float breath = std::sin(time * 2.0f * kPi / 2.4f);
            a.bob = breath * 0.012f;
            a.leftArm = 0.05f + breath * 0.03f;
            a.rightArm = 0.35f - breath * 0.03f;
            a.swordPitch = -0.4f;
            a.headPitch = breath * 0.02f;
            break;
        }
        case HeroPose::Run: {
            const float phase = time * 2.0f * kPi * 1.7f;  // strides per second
            const float s = std::sin(phase);
            a.bob = std::abs(std::cos(phase)) * 0.07f;
            a.bodyPitch = 0.16f;
            a.leftLeg = s * 0.75f;
            a.rightLeg = -s * 0.75f;
            a.leftArm = -s * 0.7f;
            a.rightArm = 0.35f + s * 0.5f;
            a.swordPitch = -0.6f;
            a.bodyTwist = s * 0.08f;
            break;
        }
        case HeroPose::Swing: {
            const float length = HeroRig::kSwingLength / std::max(swingSpeed, 0.05f);
            const float t = std::fmod(std::max(time, 0.0f), length) / length;
            // Wind up over the head, strike down and forward, recover.
            float arm;
            if (t < 0.4f)
                arm = glm::mix(0.3f, 2.9f, Smooth(t / 0.4f));
            else if (t < 0.6f)
                arm = glm::mix(2.9f, 0.9f, Smooth((t - 0.4f) / 0.2f));
            else
                arm = glm::mix(0.9f, 0.3f, Smooth((t - 0.6f) / 0.4f));
            a.rightArm = arm;
            a.leftArm = -0.3f;
            a.bodyTwist = t < 0.4f ? -0.25f * Smooth(t / 0.4f) : -0.25f + 0.45f * Smooth((t - 0.4f) / 0.2f);
            a.bodyPitch = t > 0.4f && t < 0.7f ? 0.15f : 0.04f;
            a.leftLeg = 0.3f;
            a.rightLeg = -0.25f;
            a.swordPitch = 1.3f;  // in line with the arm, so the blade leads the blow
            break;
        }
        case HeroPose::Death: {
            const float t = Smooth(time / HeroRig::kDeathLength);
            a.fall = t * (kPi * 0.5f - 0.1f);
            a.leftArm = 0.6f * t;
            a.rightArm = 1.2f * t;
            a.leftArmOut = 0.08f + 0.6f * t;
            a.rightArmOut = 0.08f + 0.7f * t;
            a.leftLeg = 0.25f * t;
            a.rightLeg = -0.1f * t;
            a.headPitch = -0.3f * t;
            a.swordPitch = -0.4f;
            break;
        }
    }
    return a;
}

}  // namespace

std::array<HeroPart, HeroRig::kPartCount> HeroRig::Pose(HeroPose pose, float time, float swingSpeed) {
    const HeroAngles a = Compute(pose, time, swingSpeed);
    // The fall pivots at the heels and lays the body on its back.
    const glm::mat4 root = Translate({0, 0, -0.1f}) * RotateX(-a.fall) * Translate({0, 0, 0.1f});
    const glm::mat4 hip = root * Translate({0, kHipHeight + a.bob, 0});
    const glm::mat4 body = hip * RotateX(a.bodyPitch) * RotateY(a.bodyTwist);
    const glm::mat4 torso = body;
    const glm::mat4 head = body * Translate({0, kNeckHeight, 0}) * RotateX(a.headPitch);
    // Limbs hang down (-y); rotating about -x swings the lower end towards +z.
    const glm::mat4 leftArm =
        body * Translate({0.32f, kShoulderHeight, 0}) * RotateZ(a.leftArmOut) * RotateX(-a.leftArm);
    const glm::mat4 rightArm =
        body * Translate({-0.32f, kShoulderHeight, 0}) * RotateZ(-a.rightArmOut) * RotateX(-a.rightArm);
    const glm::mat4 leftLeg = hip * Translate({0.12f, 0, 0}) * RotateX(-a.leftLeg);
    const glm::mat4 rightLeg = hip * Translate({-0.12f, 0, 0}) * RotateX(-a.rightLeg);
    // The sword sits in the right hand, pointing forward (+z) when the arm hangs.
    const glm::mat4 sword = rightArm * Translate({0, -kArmLength + 0.02f, 0.02f}) * RotateX(a.swordPitch);
    return {HeroPart{Model::HeroTorso, torso}, HeroPart{Model::HeroHead, head},
            HeroPart{Model::HeroArm, leftArm}, HeroPart{Model::HeroArm, rightArm},
            HeroPart{Model::HeroLeg, leftLeg}, HeroPart{Model::HeroLeg, rightLeg},
            HeroPart{Model::Sword, sword}};
}

Bounds HeroRig::BodyBox() {
    return {{-0.42f, -0.02f, -0.72f}, {0.42f, 2.0f, 0.72f}};  // a running stride reaches 0.7 to and fro
}

glm::vec3 HeroRig::SwordPoint(const std::array<HeroPart, kPartCount>& parts) {
    return glm::vec3(parts[kPartCount - 1].local * glm::vec4(0, 0, 1.0f, 1.0f));
}

}  // namespace zorvic::client
