// The window's keys on the booted game: I opens the equipment window and
// closes it again, and Esc closes the page on top before the window under it.
#include <gtest/gtest.h>

#include "app/BootedGameTest.h"
#include "buildings/EquipmentWindow.h"
#include "client/GameView.h"
#include "platform/ecs/World.h"
#include "ui/OpenedMarker.h"
#include "ui/WindowRequests.h"
#include "ui/WindowSystem.h"

namespace zorvic::client {
namespace {

using platform::Service;
using ui::WindowType;

class GameWindowKeysTest : public testing::BootedGameTest {
protected:
    bool IsOpen(WindowType type) {
        auto& windows = Service<ui::WindowSystem>::Get();
        return Service<platform::World>::Get().Has<ui::OpenedMarker>(windows.WindowOf(type));
    }
};

TEST_F(GameWindowKeysTest, ITogglesTheEquipmentWindowAndEscClosesTheTopWindowFirst) {
    Boot([] {
        auto* window = Service<buildings::EquipmentWindow>::Find();
        return window && window->HasRunFirstFrame();
    });
    GameView view(game->GetEngine().loop, nullptr, [this](float) { Frames(1); });
    ASSERT_FALSE(IsOpen(WindowType::Inventory));
    view.ToggleEquipment();
    view.Update(platform::Time::kFixedStep);
    EXPECT_TRUE(IsOpen(WindowType::Inventory));
    view.ToggleEquipment();
    view.Update(platform::Time::kFixedStep);
    EXPECT_FALSE(IsOpen(WindowType::Inventory));

    view.ToggleEquipment();
    view.Update(platform::Time::kFixedStep);
    ui::RequestOpen(WindowType::Stats, ui::WindowMode::Additive);
    view.Update(platform::Time::kFixedStep);
    ASSERT_TRUE(IsOpen(WindowType::Stats));
    EXPECT_TRUE(view.CloseTopWindow());
    view.Update(platform::Time::kFixedStep);
    EXPECT_FALSE(IsOpen(WindowType::Stats));
    EXPECT_TRUE(IsOpen(WindowType::Inventory));
    EXPECT_TRUE(view.CloseTopWindow());
    view.Update(platform::Time::kFixedStep);
    EXPECT_FALSE(IsOpen(WindowType::Inventory));
    EXPECT_FALSE(view.CloseTopWindow());
}

}  // namespace
}  // namespace zorvic::client
