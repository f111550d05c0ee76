// What every building shares, played through the whole game: a price in
// the build window, building it from inside its zone (which then opens the
// building's own window straight away), the hero held still in the zone,
// unlock chains that open without a restart, and the houses whose windows
// come later showing their notice.
#include <gtest/gtest.h>

#include "BuildingWorld.h"
#include "buildings/BuildWindow.h"
#include "buildings/ChestBuilding.h"
#include "buildings/Merge.h"
#include "buildings/NotOpenedMarker.h"
#include "buildings/TrainingBase.h"
#include "buildings/UpdateCostViewMarker.h"
#include "buildings/UpdateViewSystem.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/MemoryAnalytics.h"
#include "platform/triggers/TriggerZone.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "ui/NoticeWindow.h"
#include "ui/WorldMarker.h"

namespace zorvic::buildings {
namespace {

using economy::ResourceType;
using platform::Service;
using platform::Vector3;
using testing::BuildingEntry;
using ui::WindowType;

// The buildings stand at least 8 units apart, so a hero put 1.5 or 2 units from one of them is
// near that one alone. kAway is about 11.3 units from kBase and kHouse and is where the tests send
// the hero to leave a zone.
const Vector3 kBase{8, 0, 0};
const Vector3 kHouse{-8, 0, 0};
const Vector3 kAway{0, 0, -8};
const Vector3 kStore{16, 0, 0};

class BuildingTest : public testing::BuildingWorld {
protected:
    // The world is written before any test calls Boot, which loads it. Two houses wait for the
    // Training Base by its exact name, while the Chest House waits for a name that no entry
    // carries. The second ChestHouse entry overrides its buildingData name, so that lookups by
    // name can tell the two apart.
    BuildingTest() {
        WriteWorld(
            {BuildingEntry("TrainingBase", "Training Base", kBase),
             BuildingEntry("MergeHouse", "Merge House", kHouse,
                           {{"unlockBuildingName", "Training Base"}, {"handCost", {{"Stone", 5}}}}),
             BuildingEntry("ChestHouse", "Chest House", {0, 0, 8}, {{"unlockBuildingName", "Nowhere"}}),
             BuildingEntry("ChestHouse", "Chest Store", kStore,
                           {{"unlockBuildingName", "Training Base"},
                            {"handCost", {{"Stone", 5}}},
                            {"buildingData", {{"name", "Chest Store"}, {"icon", "Unknown"}}}})});
    }

    // Looked up on each call rather than kept, so call it only after Boot.
    BuildWindow& Window() { return Service<BuildWindow>::Get(); }
    bool Press() { return Window().buildButton->Click(); }
};

// An amount turns white once the wallet holds at least that much and stays red below it, each
// resource judged on its own. Wallet and price are moved in turn to show that either one changes
// the text.
TEST_F(BuildingTest, ThePriceTextFollowsTheWalletAndThePrice) {
    ASSERT_TRUE(Boot());
    auto& base = Building<TrainingBase>("Training Base");
    const auto price = [&] { return std::string(base.ColoredCost()); };
    EXPECT_EQ(price(), "<sprite=\"Wood\" index=0> <color=#FF4444>60</color> ");
    // Asking again with nothing changed must give the same text, not one appended to the last.
    EXPECT_EQ(price(), "<sprite=\"Wood\" index=0> <color=#FF4444>60</color> ");
    Give(ResourceType::Wood, 60);
    EXPECT_EQ(price(), "<sprite=\"Wood\" index=0> <color=white>60</color> ");
    // Only the price moves here: 60 wood in the wallet no longer covers 61, so white goes back to
    // red.
    base.cost.Set(ResourceType::Wood, 61);
    EXPECT_EQ(price(), "<sprite=\"Wood\" index=0> <color=#FF4444>61</color> ");
    base.cost.Set(ResourceType::Stone, 2);
    EXPECT_EQ(price(), "<sprite=\"Wood\" index=0> <color=#FF4444>61</color> "
                       "<sprite=\"Stone\" index=0> <color=#FF4444>2</color> ");
    // Exactly the missing amounts, 60 + 1 wood and 0 + 2 stone, so both entries are checked at the
    // point where they become affordable.
    Give(ResourceType::Wood, 1);
    Give(ResourceType::Stone, 2);
    EXPECT_EQ(price(), "<sprite=\"Wood\" index=0> <color=white>61</color> "
                       "<sprite=\"Stone\" index=0> <color=white>2</color> ");
    // The view shows it at its next refresh.
    for (int i = 0; i < UpdateViewSystem::kCostEveryFrames; ++i) Frame();
    // The loop ran one full refresh interval, so a refresh fell within it wherever the count stood
    // before.
    EXPECT_EQ(base.costView->GetText(), price());
}

TEST_F(BuildingTest, AnUnbuiltBuildingShowsItsPriceAndBuildsFromItsZoneIntoItsOwnWindow) {
    ASSERT_TRUE(Boot());
    auto& base = Building<TrainingBase>("Training Base");
    EXPECT_FALSE(base.IsBuilt());
    EXPECT_TRUE(base.costObject->ActiveInHierarchy());
    // The plain text drops the sprite and colour tags but keeps the spaces around the number.
    EXPECT_EQ(base.costView->PlainText(), " 60 ");
    EXPECT_TRUE(base.HasMarker());
    EXPECT_TRUE(base.worldMarker->IsShown());
    EXPECT_TRUE(World().Has<buildings::UpdateCostViewMarker>(base.entity));

    // Two units from the centre is still inside the zone. The frame after the move lets the
    // trigger notice the hero.
    PutHero(kBase + Vector3(2, 0, 0));
    Frame();
    EXPECT_TRUE(IsOpen(WindowType::Build));
    EXPECT_FALSE(Hero().canMove);
    EXPECT_EQ(Window().name->GetText(), "Training Base");
    // Too poor: the button does nothing and the window stays.
    EXPECT_FALSE(Window().buildButton->interactable);
    EXPECT_FALSE(Press());
    // The direct call refuses as well, so the price is guarded in the building and not just by the
    // button.
    EXPECT_FALSE(base.TryUpgrade());
    Frame();
    EXPECT_TRUE(IsOpen(WindowType::Build));
    EXPECT_FALSE(base.IsBuilt());

    // More than the price on purpose: 75 - 60 leaves 15, which shows that the price is taken once
    // and the rest is kept. The button only turns interactable after a frame.
    Give(ResourceType::Wood, 75);
    Frame();
    EXPECT_TRUE(Window().buildButton->interactable);
    EXPECT_NE(Window().price->GetText().find("white"), std::string::npos);
    EXPECT_TRUE(Press());
    EXPECT_TRUE(base.IsBuilt());
    EXPECT_FLOAT_EQ(Wallet()[ResourceType::Wood], 15);
    Frames(2);
    // Still standing in the zone, the hero meets the built base's own window.
    EXPECT_TRUE(IsOpen(WindowType::Base));
    EXPECT_FALSE(IsOpen(WindowType::Build));
    EXPECT_FALSE(Hero().canMove);
    EXPECT_FALSE(base.costObject->ActiveInHierarchy());
    EXPECT_TRUE(base.unlockedState->ActiveInHierarchy());
    EXPECT_FALSE(base.lockedState->ActiveInHierarchy());
    EXPECT_FALSE(base.HasMarker());
    EXPECT_FALSE(base.worldMarker->IsShown());
    // The saved key is the building's name with isBuilded joined on without a separator, and the
    // value is text.
    EXPECT_EQ(game->Store().GetString("Training BaseisBuilded", ""), "True");

    PutHero(kAway);
    Frame();
    EXPECT_FALSE(IsOpen(WindowType::Base));
    EXPECT_TRUE(Hero().canMove);
}

TEST_F(BuildingTest, BuildingReportsItsNameAndTheMinutesPlayed) {
    ASSERT_TRUE(Boot());
    Give(ResourceType::Wood, 60);
    // The cast is to a reference, so it throws and fails the test if another analytics service is
    // installed.
    auto& analytics = dynamic_cast<platform::MemoryAnalytics&>(Service<platform::IAnalytics>::Get());
    ASSERT_TRUE(Building("Training Base").TryUpgrade());
    ASSERT_FALSE(analytics.events.empty());
    const auto& last = analytics.events.back();
    EXPECT_EQ(last.name, "Building");
    ASSERT_EQ(last.parameters.size(), 1u);
    // The building's name is the parameter's key and the minutes are its value, sent as text. No
    // frame has run since Boot, hence "0".
    EXPECT_EQ(last.parameters.begin()->first, "Training Base");
    ASSERT_NE(last.parameters.begin()->second.AsString(), nullptr);
    EXPECT_EQ(*last.parameters.begin()->second.AsString(), "0");
}

TEST_F(BuildingTest, ABuildingLockedByAnotherAppearsTheMomentThatOneIsBuilt) {
    ASSERT_TRUE(Boot());
    auto& house = Building<Merge>("Merge House");
    EXPECT_FALSE(house.isAvailable());
    EXPECT_FALSE(house.interactableZone->ActiveSelf());
    EXPECT_FALSE(house.lockedState->ActiveSelf());
    EXPECT_FALSE(house.costObject->ActiveSelf());
    EXPECT_FALSE(house.HasMarker());
    EXPECT_TRUE(World().Has<buildings::NotOpenedMarker>(house.entity));
    // Walking there finds nothing to build.
    PutHero(kHouse + Vector3(1.5f, 0, 0));
    Frame();
    EXPECT_FALSE(IsOpen(WindowType::Build));
    // The hero leaves before the unlock, so the later visit enters the zone afresh.
    PutHero(kAway);

    Give(ResourceType::Wood, 60);
    ASSERT_TRUE(Building("Training Base").TryUpgrade());
    // No frame runs between the upgrade and these checks: unlocking happens within TryUpgrade. The
    // NotOpenedMarker on the entity is checked only after the next frame.
    EXPECT_TRUE(house.isAvailable());
    EXPECT_TRUE(house.interactableZone->ActiveSelf());
    EXPECT_TRUE(house.lockedState->ActiveSelf());
    EXPECT_TRUE(house.costObject->ActiveSelf());
    EXPECT_TRUE(house.HasMarker());
    Frame();
    EXPECT_FALSE(World().Has<buildings::NotOpenedMarker>(house.entity));
    PutHero(kHouse + Vector3(1.5f, 0, 0));
    Frame();
    EXPECT_TRUE(IsOpen(WindowType::Build));
    EXPECT_EQ(Window().name->GetText(), "Merge House");

    // A lock that names no building keeps its building hidden for good.
    auto& chests = Building("Chest House");
    // Building the Training Base frees just the houses that name it.
    EXPECT_FALSE(chests.isAvailable());
    EXPECT_FALSE(chests.interactableZone->ActiveSelf());
}

TEST_F(BuildingTest, ABuiltMergeHouseOpensTheMergeWindow) {
    ASSERT_TRUE(Boot());
    Give(ResourceType::Wood, 60);
    Give(ResourceType::Stone, 5);
    // The house is hidden until the base stands, so the base is built first. The 60 wood and 5
    // stone pay for exactly these two.
    ASSERT_TRUE(Building("Training Base").TryUpgrade());
    auto& house = Building<Merge>("Merge House");
    ASSERT_TRUE(house.HasOwnWindow());
    PutHero(kHouse + Vector3(1.5f, 0, 0));
    Frame();
    ASSERT_TRUE(Press());
    Frames(2);
    EXPECT_TRUE(IsOpen(WindowType::Merge));
    // The notice is the fallback for houses without a window of their own, so it must stay closed
    // here.
    EXPECT_FALSE(Service<ui::NoticeWindow>::Get().canvasGroup->interactable);
}

TEST_F(BuildingTest, AHouseWhoseWindowIsNotInTheGameYetShowsWhatWillBeThere) {
    ASSERT_TRUE(Boot());
    Give(ResourceType::Wood, 60);
    Give(ResourceType::Stone, 5);
    ASSERT_TRUE(Building("Training Base").TryUpgrade());
    auto& house = Building<ChestBuilding>("Chest Store");
    ASSERT_FALSE(house.HasOwnWindow());
    PutHero(kStore + Vector3(1.5f, 0, 0));
    Frame();
    ASSERT_TRUE(Press());
    Frames(2);
    // The canvas group's interactable flag tells whether the notice is open, both here and after
    // the hero leaves.
    auto* notice = Service<ui::NoticeWindow>::Find();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->canvasGroup->interactable);
    EXPECT_EQ(notice->text->GetText(), house.notice);
    EXPECT_NE(house.notice.find("chest"), std::string::npos);
    PutHero(kAway);
    Frame();
    EXPECT_FALSE(notice->canvasGroup->interactable);
}

TEST_F(BuildingTest, ABuiltBuildingStaysBuiltAcrossARestart) {
    // Both runs boot with true, which lets the saved state outlive Shutdown.
    ASSERT_TRUE(Boot(true));
    Give(ResourceType::Wood, 60);
    ASSERT_TRUE(Building("Training Base").TryUpgrade());
    Shutdown();
    ASSERT_TRUE(Boot(true));
    // Fetched again because the first run's objects ended with Shutdown. The checks run before any
    // frame, so the built state must be restored during Boot.
    auto& base = Building("Training Base");
    EXPECT_TRUE(base.IsBuilt());
    EXPECT_FALSE(base.costObject->ActiveInHierarchy());
    EXPECT_FALSE(base.HasMarker());
    // The unlock follows from the restored base, with nothing built in this run.
    EXPECT_TRUE(Building("Merge House").isAvailable());
}

}  // namespace
}  // namespace zorvic::buildings
