// Where a screen-edge arrow goes when a HUD panel stands where it would sit.
#include "ui/MarkerManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvic::ui {
namespace {

using platform::Vector2;
using platform::Vector3;

bool Overlap(Vector2 at, Vector2 half, const MarkerManager::Area& a) {
    return at.x - half.x < a.max.x && at.x + half.x > a.min.x && at.y - half.y < a.max.y && at.y + half.y > a.min.y;
}

// On the edge of a 1280x720 screen (arrows 72 across), an arrow under the
// wallet at the top right slides to the nearest free place along the edge.
TEST(MarkerManagerTest, AnArrowOnAPanelSlidesToTheNearestFreePlace) {
    const Vector3 centre(640, 360, 0), bounds(604, 324, 0);
    const Vector2 half(36, 36);
    const std::vector<MarkerManager::Area> wallet{{{1110, 550}, {1266, 706}}};
    struct Case {
        const char* what;
        Vector3 at;
        Vector3 expected;
    };
    const Case cases[] = {
        {"on the top edge: left along it", {1200, 684, 0}, {1074, 684, 0}},
        {"on the right edge: down along it", {1244, 650, 0}, {1244, 514, 0}},
        {"free already: stays", {900, 684, 0}, {900, 684, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 free = MarkerManager::OffAreas(c.at, centre, bounds, half, wallet);
        EXPECT_NEAR(free.x, c.expected.x, 2.01f) << c.what;
        EXPECT_NEAR(free.y, c.expected.y, 2.01f) << c.what;
        EXPECT_FALSE(Overlap(Vector2(free), half, wallet.front())) << c.what;
    }
    const std::vector<MarkerManager::Area> everything{{{-10, -10}, {1300, 740}}};
    EXPECT_EQ(MarkerManager::OffAreas({1200, 684, 0}, centre, bounds, half, everything), Vector3(1200, 684, 0))
        << "no free place: it stays";
}

}  // namespace
}  // namespace zorvic::ui
