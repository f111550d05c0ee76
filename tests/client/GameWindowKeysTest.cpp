// The window's keys on the booted game: I opens the equipment window and
// closes it again (as the HUD's bag button does), and Esc closes the page on
// top before the window under it;
// what the window reads of the equipment window: the hero's portrait in its
// gear while the window shows, and that a window is open.
#include <gtest/gtest.h>

#include "app/BootedGameTest.h"
#include "buildings/EquipmentWindow.h"
#include "client/ClientFrame.h"
#include "client/GameView.h"
#include "items/Inventory.h"
#include "items/InventoryCamera.h"
#include "items/ItemGenerator.h"
#include "platform/ecs/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasRegistry.h"
#include "ui/OpenedMarker.h"
#include "ui/WindowRequests.h"
#include "ui/WindowSystem.h"

namespace zorvic::client {
namespace {

using platform::Service;
using ui::WindowType;

class GameWindowKeysTest : public testing::BootedGameTest {
protected:
    // A window counts as open while its entity in the world carries an OpenedMarker, so this reads
    // the game's state and not the view's.
    bool IsOpen(WindowType type) {
        auto& windows = Service<ui::WindowSystem>::Get();
        return Service<platform::World>::Get().Has<ui::OpenedMarker>(windows.WindowOf(type));
    }
};

TEST_F(GameWindowKeysTest, ITogglesTheEquipmentWindowAndEscClosesTheTopWindowFirst) {
    // The condition holds once the equipment window is registered as a service and has run its
    // first frame. Find gives null until then, hence the check before the call.
    Boot([] {
        auto* window = Service<buildings::EquipmentWindow>::Find();
        return window && window->HasRunFirstFrame();
    });
    // Each Update of this view runs one frame of the booted game in place of the bare loop. The
    // step passed in is ignored, because Frames takes a count and not a time.
    GameView view(game->GetEngine().loop, nullptr, [this](float) { Frames(1); });
    ASSERT_FALSE(IsOpen(WindowType::Inventory));
    // The toggle is followed by an Update before the window is checked, so that the game has had a
    // frame in which to act on it.
    view.ToggleEquipment();
    view.Update(platform::Time::kFixedStep);
    EXPECT_TRUE(IsOpen(WindowType::Inventory));
    view.ToggleEquipment();
    view.Update(platform::Time::kFixedStep);
    EXPECT_FALSE(IsOpen(WindowType::Inventory));

    view.ToggleEquipment();
    view.Update(platform::Time::kFixedStep);
    // Additive mode leaves the inventory open under the stats page, which gives the two layers
    // that closing has to take in order.
    ui::RequestOpen(WindowType::Stats, ui::WindowMode::Additive);
    view.Update(platform::Time::kFixedStep);
    ASSERT_TRUE(IsOpen(WindowType::Stats));
    // The result says whether there was a window to close: true for the stats page, true again for
    // the inventory, and false once both are gone.
    EXPECT_TRUE(view.CloseTopWindow());
    view.Update(platform::Time::kFixedStep);
    EXPECT_FALSE(IsOpen(WindowType::Stats));
    EXPECT_TRUE(IsOpen(WindowType::Inventory));
    EXPECT_TRUE(view.CloseTopWindow());
    view.Update(platform::Time::kFixedStep);
    EXPECT_FALSE(IsOpen(WindowType::Inventory));
    EXPECT_FALSE(view.CloseTopWindow());
}

// The HUD's bag button opens the bag and shuts it again, as I does.
TEST_F(GameWindowKeysTest, TheHudsBagButtonOpensTheBag) {
    Boot([] {
        auto* window = Service<buildings::EquipmentWindow>::Find();
        return window && window->HasRunFirstFrame();
    });
    // The button is looked up by canvas and widget name; it stays null if either is missing, and
    // the assertion below stops the test before it is clicked.
    platform::Button* bag = nullptr;
    for (platform::Canvas* canvas : Service<platform::CanvasRegistry>::Get().All()) {
        if (canvas->name == "HudCanvas") bag = canvas->FindAs<platform::Button>("Bag");
    }
    ASSERT_NE(bag, nullptr);
    // This goes through the widget itself and not through the view, so it tests the button's own
    // wiring. The same button is clicked again to close, with two frames after each click for the
    // game to follow.
    ASSERT_TRUE(bag->Click());
    Frames(2);
    EXPECT_TRUE(IsOpen(WindowType::Inventory));
    ASSERT_TRUE(bag->Click());
    Frames(2);
    EXPECT_FALSE(IsOpen(WindowType::Inventory));
}

TEST_F(GameWindowKeysTest, TheOpenEquipmentWindowAsksForTheHerosPortraitInItsGear) {
    Boot([] {
        auto* window = Service<buildings::EquipmentWindow>::Find();
        return window && window->HasRunFirstFrame();
    });
    GameView view(game->GetEngine().loop, nullptr, [this](float) { Frames(1); });
    ClientFrame frame;
    view.Describe(frame, {1280, 720});
    EXPECT_FALSE(frame.portrait) << "no portrait while the window is closed";
    EXPECT_FALSE(frame.windowOpen);

    // Only a weapon and a helmet are put on, and before the window opens, so the portrait must
    // show these two and leave the boots unworn. Equip is given what Add returns for the new item.
    auto& bag = Service<items::Inventory>::Get();
    bag.Equip(bag.Add(items::ItemGenerator::Plain(items::ItemType::Weapon)));
    bag.Equip(bag.Add(items::ItemGenerator::Plain(items::ItemType::Helmet)));
    view.ToggleEquipment();
    view.Update(platform::Time::kFixedStep);
    // The frame is reused, so it is cleared before each new Describe; otherwise a portrait left
    // from the last one could pass for a new one.
    frame.Clear();
    view.Describe(frame, {1280, 720});
    EXPECT_TRUE(frame.windowOpen);
    ASSERT_TRUE(frame.portrait);
    // The portrait's view and angle must be those of the InventoryCamera service, so that the
    // picture follows the camera the game has set up.
    const auto* camera = Service<items::InventoryCamera>::Find();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(frame.portrait->view, camera->view);
    EXPECT_EQ(frame.portrait->yaw, camera->yaw);
    EXPECT_EQ(frame.portrait->gear.weapon.model, Model::GearSword);
    EXPECT_EQ(frame.portrait->gear.helmet.model, Model::GearHelmet);
    EXPECT_FALSE(frame.portrait->gear.boots.Worn());

    view.ToggleEquipment();
    view.Update(platform::Time::kFixedStep);
    frame.Clear();
    view.Describe(frame, {1280, 720});
    EXPECT_FALSE(frame.portrait) << "closing takes the portrait away at once";
}

}  // namespace
}  // namespace zorvic::client
