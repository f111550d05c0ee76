#include "client/HeroRig.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zorvic::client
