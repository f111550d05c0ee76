/*
 * Runs a GameView over a small engine whose one scene is written to a temporary folder, then reads
 * back what the view puts into a ClientFrame. Updating the view plays frames, and those frames
 * carry the scene load to its end; describing it afterwards gathers the world's models, ground,
 * canvases and console. The other tests swap the frame function the view runs and look up the
 * joystick it offers to the game. Services and time are shared by the whole process, so the
 * fixture resets both before and after each test.
 */
#include "client/GameView.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TestSupport.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/frame/GameLoop.h"
#include "platform/routines/Routines.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/ModelView.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/DebugConsole.h"
#include "platform/tween/TweenRunner.h"
#include "platform/widgets/CanvasHost.h"
#include "platform/widgets/CanvasRegistry.h"

namespace zorvic::client {
namespace {

class GameViewTest : public ::testing::Test {
protected:
    GameViewTest() {
        platform::ServiceRegistry::ResetAll();
        platform::Service<platform::CanvasRegistry>::Set(&canvases);
        platform::Time::Reset();
        // The names given here are the ones the scene's "type" fields use, so both behaviours are
        // registered before anything is loaded.
        behaviours.Register<platform::ModelView>("ModelView");
        behaviours.Register<platform::CanvasHost>("CanvasHost");
        std::filesystem::create_directories(dir / "data" / "scenes");
        std::ofstream(dir / "data" / "scenes" / "world.json") << R"({"objects": [
            {"name": "Ground", "scale": [40, 1, 40], "behaviours": [{"type": "ModelView", "fields": {"model": "Ground"}}]},
            {"name": "Tree", "position": [2, 0, 3], "behaviours": [{"type": "ModelView", "fields": {"model": "Tree"}}]},
            {"name": "Hud", "behaviours": [{"type": "CanvasHost", "fields": {"canvas": {"name": "HudCanvas"}}}]},
            {"name": "Hidden", "active": false, "behaviours": [{"type": "CanvasHost", "fields": {"canvas": {}}}]}]})";
    }
    ~GameViewTest() override {
        // Unloading comes first, while the canvas registry is still a registered service that the
        // scene's objects can reach as they go.
        scenes.UnloadAll();
        platform::ServiceRegistry::ResetAll();
        platform::Time::Reset();
    }

    // The order of these members matters: scenes is built from dir and behaviours, and loop from
    // scenes, routines and tweens. Members are destroyed in reverse, so the loop goes before what
    // it was given.
    testing::TempDir dir;
    platform::CanvasRegistry canvases;
    platform::BehaviourRegistry behaviours;
    platform::SceneManager scenes{dir / "data", behaviours};
    platform::Routines routines;
    platform::TweenRunner tweens;
    platform::GameLoop loop{scenes, routines, tweens};
};

TEST_F(GameViewTest, PlaysFramesAndShowsWhatTheScenesHold) {
    GameView view(loop, nullptr);
    // The load completes while frames run, so the view is updated until it reports done; only then
    // can its error be judged.
    auto load = scenes.LoadSceneAsync(platform::SceneManager::ReferenceTo("world"));
    while (!load->isDone) view.Update(platform::Time::kFixedStep);
    ASSERT_FALSE(load->error) << load->error->what();
    EXPECT_GT(platform::Time::frameCount, 0);

    ClientFrame frame;
    view.Describe(frame, {1280, 720});
    // Of the two models in the scene only the tree counts as an item; the ground arrives in its
    // own field.
    ASSERT_EQ(frame.world.items.size(), 1u);
    EXPECT_EQ(frame.world.items[0].model, Model::Tree);
    ASSERT_TRUE(frame.ground);  // the first look at a ground hands it over
    // A ground scaled to 40 by 40 about the origin reaches 20 units each way.
    EXPECT_EQ(frame.ground->max, glm::vec2(20, 20));
    ASSERT_EQ(frame.canvases.size(), 1u);  // the inactive object's canvas is not shown
    EXPECT_EQ(frame.canvases[0]->name, "HudCanvas");
    EXPECT_EQ(frame.console, nullptr);

    // Clearing empties the frame, so a ground found after the second Describe could only have been
    // handed over again.
    frame.Clear();
    platform::DebugConsole console;
    platform::Service<platform::DebugConsole>::Set(&console);
    view.Describe(frame, {1280, 720});
    EXPECT_FALSE(frame.ground);  // unchanged
    EXPECT_EQ(frame.console, &console);
}

TEST_F(GameViewTest, TheCompositionRootsFrameRunsInsteadOfTheBareLoop) {
    std::vector<float> steps;
    // The function given here takes the place of the view's own call to the loop, so it has to run
    // the loop itself. Two updates must leave the frame count at 2; had the view run the loop as
    // well, it would be 4.
    GameView view(loop, nullptr, [&](float delta) {
        steps.push_back(delta);
        loop.Frame(delta);
    });
    view.Update(0.25f);
    view.Update(0.5f);
    EXPECT_EQ(steps, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(platform::Time::frameCount, 2);
}

TEST_F(GameViewTest, TheGameReadsThePlayersStick) {
    {
        // The inner block ends the view's life before the last check, which shows that the
        // joystick service is withdrawn with it.
        GameView view(loop, nullptr);
        view.SetJoystick({0.5f, -2.0f});
        const auto* stick = platform::Service<platform::IJoystick>::Find();
        ASSERT_NE(stick, nullptr);
        EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
        EXPECT_FLOAT_EQ(stick->Vertical(), -1.0f);  // clamped
    }
    EXPECT_EQ(platform::Service<platform::IJoystick>::Find(), nullptr);  // gone with the view
}

}  // namespace
}  // namespace zorvic::client
