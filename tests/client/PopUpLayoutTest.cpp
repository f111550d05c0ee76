// The new item's pop-up, as authored and laid out in a landscape window:
// its title, the item and the Take button all lie on the screen, and the
// first-launch hint waits while it shows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/BootedGameTest.h"
#include "client/ControlsHint.h"
#include "client/WidgetLayout.h"
#include "platform/widgets/CanvasRegistry.h"
#include "platform/widgets/CanvasHost.h"
#include "platform/widgets/Image.h"
#include "ui/NewItem.h"

namespace zorvic::client {
namespace {

class PopUpLayoutTest : public testing::BootedGameTest {};

TEST_F(PopUpLayoutTest, TheNewItemPopUpFitsALandscapeWindow) {
    Boot([] { return platform::Service<ui::NewItem>::Find() != nullptr; });
    // Every window canvas is up from the start, its windows hidden: once the
    // loading screen has gone none covers the first-launch hint until one shows.
    Frames(180);
    const auto& canvases = platform::Service<platform::CanvasRegistry>::Get().All();
    EXPECT_FALSE(ControlsHint::CoveredBy(canvases, {1280, 720}));
    auto& popup = platform::Service<ui::NewItem>::Get();
    auto view = std::make_unique<platform::Image>("Sword");
    view->rect.sizeDelta = {300, 300};
    popup.Open(std::move(view), [] {});
    Frames(90);  // past its opening animation
    EXPECT_TRUE(ControlsHint::CoveredBy(canvases, {1280, 720})) << "the hint would lie over the Take button";
    const auto* host = popup.GetSceneObject().GetBehaviour<platform::CanvasHost>();
    ASSERT_TRUE(host);
    for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(640, 360), glm::vec2(720, 1280)}) {
        std::vector<PlacedWidget> placed;
        WidgetLayout::PlaceScreen(host->GetCanvas(), screen, placed);
        int checked = 0;
        for (const PlacedWidget& p : placed) {
            if (!p.widget->ActiveInHierarchy() || p.alpha <= 0.0f || p.widget->name == "Rays") continue;
            for (const glm::vec2 corner : {p.Corner(p.min), p.Corner(p.max)}) {
                EXPECT_GE(corner.x, -0.5f) << p.widget->name << " at " << screen.x << "x" << screen.y;
                EXPECT_GE(corner.y, -0.5f) << p.widget->name << " at " << screen.x << "x" << screen.y;
                EXPECT_LE(corner.x, screen.x + 0.5f) << p.widget->name << " at " << screen.x << "x" << screen.y;
                EXPECT_LE(corner.y, screen.y + 0.5f) << p.widget->name << " at " << screen.x << "x" << screen.y;
            }
            ++checked;
        }
        EXPECT_GE(checked, 5) << "the shade, the title, the item, the button and its label";
    }
}

}  // namespace
}  // namespace zorvic::client
