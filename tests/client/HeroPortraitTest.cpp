#include "client/HeroPortrait.h"

#include <gtest/gtest.h>

#include "client/ModelLibrary.h"
#include "client/ScreenFootprint.h"

namespace zorvic::client {
namespace {

// The equipment window's view is 300 x 470.
constexpr float kAspect = 300.0f / 470.0f;

ScreenFootprint HeroOutline(const WorldScene& scene) {
    const glm::mat4 viewProjection = scene.camera.ProjectionMatrix(kAspect) * scene.camera.ViewMatrix();
    ScreenFootprint outline;
    for (const DrawItem& item : scene.items)
        outline.Add(
            ScreenFootprint::Of(ModelLibrary::Build(item.model).ComputeBounds(), item.world, viewProjection));
    return outline;
}

PortraitRequest FullSet() {
    PortraitRequest request;
    request.gear.weapon.model = Model::GearSword;
    request.gear.shield.model = Model::GearShield;
    request.gear.helmet.model = Model::GearHelmet;
    request.gear.armor.model = Model::GearArmor;
    request.gear.gloves.model = Model::GearGlove;
    request.gear.boots.model = Model::GearBoot;
    return request;
}

// Wherever the sway has turned it, the hero in its full set stands whole in
// the view and fills most of its height.
TEST(HeroPortraitTest, TheHeroInItsSetStandsWholeInTheView) {
    for (float time : {0.0f, HeroPortrait::kSwayPeriod * 0.25f, HeroPortrait::kSwayPeriod * 0.75f}) {
        SCOPED_TRACE(time);
        WorldScene scene;
        HeroPortrait::Compose(FullSet(), time, scene);
        const ScreenFootprint outline = HeroOutline(scene);
        ASSERT_FALSE(outline.empty);
        EXPECT_GT(outline.min.x, -1.0f);
        EXPECT_LT(outline.max.x, 1.0f);
        EXPECT_GT(outline.min.y, -1.0f) << "the feet are cut off";
        EXPECT_LT(outline.max.y, 1.0f) << "the head is cut off";
        EXPECT_GT(outline.max.y - outline.min.y, 1.3f) << "the hero is lost in the view";
        EXPECT_EQ(scene.shadows.size(), 1u);
    }
}

// Every piece worn is drawn on the body: a bare hero has fewer parts.
TEST(HeroPortraitTest, ThePortraitWearsWhatTheHeroWears) {
    WorldScene bare, dressed;
    HeroPortrait::Compose(PortraitRequest{}, 0.0f, bare);
    HeroPortrait::Compose(FullSet(), 0.0f, dressed);
    auto count = [](const WorldScene& scene, Model model) {
        return std::count_if(scene.items.begin(), scene.items.end(),
                             [model](const DrawItem& item) { return item.model == model; });
    };
    EXPECT_EQ(count(bare, Model::GearHelmet), 0);
    EXPECT_EQ(count(dressed, Model::GearHelmet), 1);
    EXPECT_EQ(count(dressed, Model::GearBoot), 2);
    EXPECT_EQ(count(dressed, Model::GearSword), 1);
}

// It sways to and fro about the authored angle, never round to its back.
TEST(HeroPortraitTest, TheSwayTurnsTheHeroAboutTheAuthoredAngle) {
    auto facing = [](float time) {
        WorldScene scene;
        PortraitRequest request;
        request.yaw = 180.0f;  // straight at the camera
        HeroPortrait::Compose(request, time, scene);
        // The torso's forward (+z) in the world, against the way to the camera.
        const glm::vec3 forward = glm::normalize(glm::vec3(scene.items.front().world[2]));
        const glm::vec3 toCamera = glm::normalize(scene.camera.position * glm::vec3(1, 0, 1));
        return glm::degrees(
            std::acos(std::clamp(glm::dot(forward * glm::vec3(1, 0, 1), toCamera), -1.0f, 1.0f)));
    };
    EXPECT_NEAR(facing(0.0f), 0.0f, 1.0f);
    EXPECT_NEAR(facing(HeroPortrait::kSwayPeriod * 0.25f), HeroPortrait::kSwayDegrees, 1.0f);
    EXPECT_NEAR(facing(HeroPortrait::kSwayPeriod * 0.75f), HeroPortrait::kSwayDegrees, 1.0f);
}

// Drawn again 30 times a second, at once for new gear or a new size, and
// afresh after the view was gone; the weapon glow's beat waits its turn.
TEST(HeroPortraitTest, ThePictureIsDrawnAgainWhenDueOnly) {
    PortraitCadence cadence;
    const PortraitRequest worn = FullSet();
    const glm::ivec2 size(200, 313);
    EXPECT_TRUE(cadence.Due(worn, size, 0.0f)) << "nothing drawn yet";
    cadence.Drew(worn, size, 0.0f);
    EXPECT_FALSE(cadence.Due(worn, size, 0.01f));
    PortraitRequest glowing = worn;
    glowing.gear.aura = {1.0f, 0.5f, 0.15f, 0.4f};
    PortraitRequest pulsing = glowing;
    pulsing.gear.aura.a = 0.3f;
    EXPECT_TRUE(cadence.Due(glowing, size, 0.01f)) << "the weapon took a glow";
    cadence.Drew(glowing, size, 0.01f);
    EXPECT_FALSE(cadence.Due(pulsing, size, 0.02f)) << "the glow's beat alone";
    PortraitRequest bare = worn;
    bare.gear.helmet = {};
    EXPECT_TRUE(cadence.Due(bare, size, 0.02f)) << "the helmet came off";
    EXPECT_TRUE(cadence.Due(glowing, {220, 344}, 0.02f)) << "the view grew";
    EXPECT_TRUE(cadence.Due(glowing, size, 0.01f + PortraitCadence::kRedrawSeconds));
    cadence.Forget();
    EXPECT_TRUE(cadence.Due(glowing, size, 0.02f));
}

}  // namespace
}  // namespace zorvic::client
