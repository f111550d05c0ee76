#include "client/HeroRig.h"

#include <gtest/gtest.h>

#include "client/ModelLibrary.h"

namespace zorvic::client {
namespace {

glm::vec3 Origin(const HeroPart& part) {
    return glm::vec3(part.local[3]);
}
glm::vec3 LowerEnd(const HeroPart& limb) {
    return glm::vec3(limb.local * glm::vec4(0, -0.6f, 0, 1));
}

TEST(HeroRigTest, StandsUprightWhenIdle) {
    const auto parts = HeroRig::Pose(HeroPose::Idle, 0.0f);
    EXPECT_EQ(parts[1].model, Model::HeroHead);
    EXPECT_GT(Origin(parts[1]).y, 1.3f);
    EXPECT_NEAR(LowerEnd(parts[4]).y, 0.26f, 0.05f);  // legs reach down towards the feet
}

TEST(HeroRigTest, RunningSwingsTheLegsInTurn) {
    const float quarterStride = 0.25f / 1.7f;
    const auto a = HeroRig::Pose(HeroPose::Run, quarterStride);
    const auto b = HeroRig::Pose(HeroPose::Run, quarterStride * 3.0f);
    EXPECT_GT(LowerEnd(a[4]).z, LowerEnd(a[5]).z + 0.3f);  // left leg forward
    EXPECT_LT(LowerEnd(b[4]).z, LowerEnd(b[5]).z - 0.3f);  // then the right one
}

TEST(HeroRigTest, SwingWindsUpOverTheHeadAndStrikesForward) {
    const float length = HeroRig::kSwingLength;
    const glm::vec3 windUp = HeroRig::SwordPoint(HeroRig::Pose(HeroPose::Swing, length * 0.4f));
    const glm::vec3 strike = HeroRig::SwordPoint(HeroRig::Pose(HeroPose::Swing, length * 0.6f));
    EXPECT_GT(windUp.y, 1.8f);
    EXPECT_GT(strike.z, 0.6f);
    EXPECT_LT(strike.y, windUp.y);
    // A faster swing plays the same motion in less time.
    const glm::vec3 fast = HeroRig::SwordPoint(HeroRig::Pose(HeroPose::Swing, length * 0.2f, 2.0f));
    EXPECT_NEAR(glm::distance(fast, windUp), 0.0f, 1e-4f);
}

TEST(HeroRigTest, DeathLaysTheHeroDown) {
    const auto standing = HeroRig::Pose(HeroPose::Death, 0.0f);
    const auto fallen = HeroRig::Pose(HeroPose::Death, HeroRig::kDeathLength * 2.0f);
    EXPECT_GT(Origin(standing[1]).y, 1.3f);
    EXPECT_LT(Origin(fallen[1]).y, 0.5f);
}

// The body box holds the torso, head and legs in every pose but the fall, at
// every moment, while the sword's swing reaches out of it: what is kept off
// the box is kept off the hero's body, and the box does not follow the blow.
TEST(HeroRigTest, TheBodyBoxHoldsTheBodyButNotTheSwing) {
    const Bounds box = HeroRig::BodyBox();
    auto inside = [&](glm::vec3 p) {
        return glm::all(glm::greaterThanEqual(p, box.min - 1e-3f)) && glm::all(glm::lessThanEqual(p, box.max + 1e-3f));
    };
    bool swordLeft = false;
    for (const HeroPose pose : {HeroPose::Idle, HeroPose::Run, HeroPose::Swing}) {
        for (float t = 0; t < 2.0f; t += 0.05f) {
            const auto parts = HeroRig::Pose(pose, t);
            for (const int i : {0, 1, 4, 5}) {
                const Bounds local = ModelLibrary::Build(parts[i].model).ComputeBounds();
                for (int c = 0; c < 8; ++c) {
                    const glm::vec3 corner((c & 1) ? local.max.x : local.min.x, (c & 2) ? local.max.y : local.min.y,
                                           (c & 4) ? local.max.z : local.min.z);
                    const glm::vec3 at(parts[i].local * glm::vec4(corner, 1.0f));
                    EXPECT_TRUE(inside(at)) << "part " << i << " pose " << static_cast<int>(pose) << " at " << t
                                            << ": " << at.x << " " << at.y << " " << at.z;
                }
            }
            if (pose == HeroPose::Swing && !inside(HeroRig::SwordPoint(parts))) swordLeft = true;
        }
    }
    EXPECT_TRUE(swordLeft) << "the blow reaches beyond the body";
}

}  // namespace
}  // namespace zorvic::client
