#include "client/WorldRenderer.h"

#include <gtest/gtest.h>

namespace zorvic::client {
namespace {

struct HideCase {
    const char* name;
    glm::vec3 center;
    float radius;
    bool hides;
};

class SeeThroughTest : public ::testing::TestWithParam<HideCase> {};

// The camera at (0, 12, -9) looks at the hero at (0, 1, 0).
TEST_P(SeeThroughTest, OnlyWhatStandsOnTheSightLineFades) {
    EXPECT_EQ(WorldRenderer::Hides(GetParam().center, GetParam().radius, {0, 12, -9}, {0, 1, 0}),
              GetParam().hides);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeeThroughTest,
                         ::testing::Values(HideCase{"tree in between", {0, 3, -3}, 2.5f, true},
                                           HideCase{"tree to the side", {6, 3, -3}, 2.5f, false},
                                           HideCase{"tree behind the hero", {0, 2, 4}, 2.5f, false},
                                           HideCase{"behind the camera", {0, 14, -12}, 2.0f, false},
                                           HideCase{"the hero's own spot", {0, 1, 0}, 0.5f, false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) c = c == ' ' || c == '\'' ? '_' : c;
                             return name;
                         });

}  // namespace
}  // namespace zorvic::client
