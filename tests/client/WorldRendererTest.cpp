/*
 * Checks the rule that decides which models hide the hero from the camera. Each test builds a
 * view-projection matrix from a fixed camera, projects model or box bounds into a ScreenFootprint,
 * and asks whether one footprint covers another. The first test runs real models from the library
 * through a table of tree positions. The second uses plain boxes to pin down the edge cases: low
 * things, same-sized things, and empty footprints.
 */
#include "client/WorldRenderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "client/CameraView.h"
#include "client/HeroRig.h"
#include "client/ModelLibrary.h"
#include "client/ScreenFootprint.h"

namespace zorvic::client {
namespace {

struct FadeCase {
    const char* name;
    glm::vec3 at;  // where a full-grown tree stands
    bool fades;
};

class SeeThroughTest : public ::testing::TestWithParam<FadeCase> {};

// The game's camera (12 up, 9 back) on the hero at the origin: a tree fades
// when its model covers the hero's outline from in front, wherever it stands.
TEST_P(SeeThroughTest, ModelsCoveringTheHeroFade) {
    const CameraView camera = CameraView::LookingAt({0, 12, -9}, {0, 1, 0});
    const glm::mat4 viewProjection = camera.ProjectionMatrix(16.0f / 9.0f) * camera.ViewMatrix();
    auto footprint = [&](Model model, const glm::mat4& world) {
        return ScreenFootprint::Of(ModelLibrary::Build(model).ComputeBounds(), world, viewProjection);
    };
    // The hero is made of several parts, so the footprints of all of them are merged into one
    // outline before comparing.
    ScreenFootprint hero;
    for (const HeroPart& part : HeroRig::Pose(HeroPose::Idle, 0, 1)) hero.Add(footprint(part.model, part.local));
    // An empty hero would make the result below say nothing about the tree's position, so the test
    // stops here.
    ASSERT_FALSE(hero.empty);
    // Scaled first, then moved, so the 1.3 enlarges the tree without shifting where it stands.
    const glm::mat4 tree = glm::translate(glm::mat4(1.0f), GetParam().at) * glm::scale(glm::mat4(1.0f), glm::vec3(1.3f));
    EXPECT_EQ(footprint(Model::Tree, tree).Covers(hero), GetParam().fades);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeeThroughTest,
                         ::testing::Values(FadeCase{"on the sight line", {0, 0, -3}, true},
                                           FadeCase{"beside the hero", {1.3f, 0, 0}, true},
                                           FadeCase{"beside and a step nearer", {-1.2f, 0, -0.8f}, true},
                                           FadeCase{"just behind the hero", {0.3f, 0, 1.2f}, true},
                                           FadeCase{"well to the side", {6, 0, -1}, false},
                                           FadeCase{"far behind the hero", {0, 0, 7}, false},
                                           FadeCase{"behind the camera", {0, 0, -30}, false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // Test names may hold only letters, digits and underscores, so "on
                             // the sight line" becomes "on_the_sight_line". Two cases must not end
                             // up with the same name.
                             for (char& c : name) c = c == ' ' || c == '\'' ? '_' : c;
                             return name;
                         });

TEST(ScreenFootprintTest, LowThingsInFrontAndTheHeroItselfDoNotCover) {
    const CameraView camera = CameraView::LookingAt({0, 12, -9}, {0, 1, 0});
    const glm::mat4 viewProjection = camera.ProjectionMatrix(16.0f / 9.0f) * camera.ViewMatrix();
    const Bounds heroBox{{-0.3f, 0, -0.3f}, {0.3f, 1.8f, 0.3f}};
    const ScreenFootprint hero = ScreenFootprint::Of(heroBox, glm::mat4(1.0f), viewProjection);
    const Bounds stump{{-0.35f, 0, -0.35f}, {0.35f, 0.4f, 0.35f}};
    // The camera is on the negative z side, so z = -1.5 is in front of the hero. The stump is only
    // 0.4 high against the hero's 1.8.
    EXPECT_FALSE(ScreenFootprint::Of(stump, glm::translate(glm::mat4(1.0f), {0, 0, -1.5f}), viewProjection)
                     .Covers(hero))
        << "a stump at the hero's feet";
    const Bounds pad{{-1.2f, 0, -1.2f}, {1.2f, 0.15f, 1.2f}};
    // The pad reaches from -0.9 to 1.5 in x and from -2.0 to 0.4 in z, so the hero's base lies
    // within it, yet it must not count as cover.
    EXPECT_FALSE(ScreenFootprint::Of(pad, glm::translate(glm::mat4(1.0f), {0.3f, 0, -0.8f}), viewProjection)
                     .Covers(hero))
        << "a flat pad the hero stands by";
    EXPECT_TRUE(ScreenFootprint::Of(heroBox, glm::translate(glm::mat4(1.0f), {0, 0, -0.7f}), viewProjection)
                    .Covers(hero))
        << "someone the hero's size a step in front";
    EXPECT_FALSE(hero.Covers(ScreenFootprint{})) << "nothing to keep in sight";
    // The camera stands at z = -9, so a box at z = -50 is behind it and must leave no footprint.
    EXPECT_TRUE(ScreenFootprint::Of(heroBox, glm::translate(glm::mat4(1.0f), {0, 0, -50}), viewProjection)
                    .empty);
}

}  // namespace
}  // namespace zorvic::client
