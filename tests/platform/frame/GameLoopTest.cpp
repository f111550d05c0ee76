/*
 * Runs whole frames of the game loop over a scene loaded from a temporary folder and checks the
 * order in which things happen. The scene's systems, its Watcher behaviour and three plain loop
 * steps write to one journal. Each check clears the journal, runs a frame and compares what was
 * written, from loading through destruction of an object to unloading.
 */
#include "platform/frame/GameLoop.h"

#include <gmock/gmock.h>

#include <fstream>

#include "TestSupport.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/frame/WorldSystems.h"
#include "platform/routines/Routines.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SystemRegistry.h"
#include "platform/tween/TweenRunner.h"

namespace zorvic::platform {
namespace {

using ::testing::ElementsAre;

// Global because the systems and behaviours are made by type name from scene data, which leaves no
// way to hand them a log.
std::vector<std::string> frameJournal;

class Named : public ISystem {
public:
    std::string name;
    void ReadFields(FieldReader& reader) { reader.Read("name", name); }
    void Start(World&) override { frameJournal.push_back(name + ".start"); }
    void Update(float) override { frameJournal.push_back(name); }
};

// Journals its own life and starts one routine and one tween in its first frame, so the journal
// shows when each of them gets its turn.
class Watcher : public Behaviour {
protected:
    void OnCreate() override { frameJournal.push_back("create"); }
    void OnFirstFrame() override {
        frameJournal.push_back("first");
        StartRoutine(Ticker());
        // With no delay the tween fires in the same frame, while the routine waits for the next
        // one before it writes.
        Service<TweenRunner>::Find()->DelayedCall(0.0f, [] { frameJournal.push_back("tween"); });
    }
    void OnDestroy() override { frameJournal.push_back("destroyed"); }

private:
    Routine Ticker() {
        // Never returns by itself; it ends only when it is stopped along with its behaviour.
        for (;;) {
            co_await NextFrame{};
            frameJournal.push_back("routine");
        }
    }
};

class GameLoopTest : public ::testing::Test {
protected:
    GameLoopTest() {
        frameJournal.clear();
        Time::Reset();
        // Cleared before the fixture's own objects are registered, so nothing from an earlier test
        // is found.
        ServiceRegistry::ResetAll();
        Service<World>::Set(&world);
        Service<SystemRegistry>::Set(&systems);
        Service<GameLoop>::Set(&loop);
        Service<Routines>::Set(&routines);
        Service<TweenRunner>::Set(&tweens);
        systems.Register<Named>("Named");
        behaviours.Register<WorldSystems>("WorldSystems");
        behaviours.Register<Watcher>("Watcher");
        std::filesystem::create_directories(dir / "data" / "scenes");
        // The systems are listed as b before a, so an order sorted by name would not pass for the
        // authored one.
        std::ofstream(dir / "data" / "scenes" / "main.json") << R"({"objects": [
            {"name": "Systems", "behaviours": [{"type": "WorldSystems", "fields": {
                "update": [{"type": "Named", "name": "b"}, {"type": "Named", "name": "a"}],
                "lateUpdate": [{"type": "Named", "name": "late"}]}}]},
            {"name": "Watcher", "behaviours": [{"type": "Watcher"}]}]})";
        steps.push_back(loop.AddStep(GameLoop::Phase::Input, [] { frameJournal.push_back("input"); }));
        steps.push_back(loop.AddStep(GameLoop::Phase::Triggers, [] { frameJournal.push_back("triggers"); }));
        steps.push_back(loop.AddStep(GameLoop::Phase::EndOfFrame, [] { frameJournal.push_back("end"); }));
    }
    ~GameLoopTest() override {
        // Scenes go first, while the world and the other services are still registered.
        scenes.UnloadAll();
        ServiceRegistry::ResetAll();
        Time::Reset();
    }

    testing::TempDir dir;
    World world;
    SystemRegistry systems;
    BehaviourRegistry behaviours;
    Routines routines;
    TweenRunner tweens;
    // Members are made in the order they are declared. The scene manager needs dir and behaviours,
    // and the loop needs scenes, routines and tweens, so each stands after what it is given.
    SceneManager scenes{dir / "data", behaviours};
    GameLoop loop{scenes, routines, tweens};
    std::vector<Subscription> steps;
};

TEST_F(GameLoopTest, AFrameRunsItsStepsInOrderWithSystemsInTheAuthoredOrder) {
    auto load = scenes.LoadSceneAsync(SceneManager::ReferenceTo("main"));
    while (!load->isDone) {
        // Cleared before each frame, so only the frame that completes the load is left to compare.
        frameJournal.clear();
        loop.Frame(Time::kFixedStep);
    }
    ASSERT_FALSE(load->error) << load->error->what();
    // The activation frame: hooks and first frames come before the systems,
    // which start before their first update.
    EXPECT_THAT(frameJournal, ElementsAre("create", "b.start", "a.start", "late.start", "first", "input",
                                     "triggers", "b", "a", "late", "tween", "end"));
    frameJournal.clear();
    loop.Frame(Time::kFixedStep);
    // The routine writes for the first time here, and the tween is absent because its call was
    // made once.
    EXPECT_THAT(frameJournal, ElementsAre("input", "triggers", "b", "a", "late", "routine", "end"));

    // Destroyed objects go at the end of the frame; their routines stop.
    frameJournal.clear();
    scenes.GetSceneByName("main")->Find("Watcher")->Destroy();
    loop.Frame(Time::kFixedStep);
    // The routine is already silent in the frame of the Destroy call, although the object itself
    // goes only after the end step.
    EXPECT_THAT(frameJournal, ElementsAre("input", "triggers", "b", "a", "late", "end", "destroyed"));

    // Unloading the scene takes its systems out of the loop.
    auto unload = scenes.UnloadSceneAsync("main");
    frameJournal.clear();
    loop.Frame(Time::kFixedStep);
    EXPECT_TRUE(unload->isDone);
    EXPECT_THAT(frameJournal, ElementsAre("input", "triggers", "end"));
    EXPECT_EQ(loop.SystemsCount(), 0u);
}

// The message must lead to the exact spot in the data: the scene file, the object's name, and a
// path of keys and zero-based positions down to the type that is not known.
TEST_F(GameLoopTest, UnknownSystemNameIsADataError) {
    std::ofstream(dir / "data" / "scenes" / "bad.json") << R"({"objects": [
        {"name": "Systems", "behaviours": [{"type": "WorldSystems", "fields": {"update": [{"type": "Nope"}]}}]}]})";
    auto load = scenes.LoadSceneAsync(SceneManager::ReferenceTo("bad"));
    while (!load->isDone) loop.Frame(Time::kFixedStep);
    ASSERT_TRUE(load->error);
    EXPECT_STREQ(
        load->error->what(),
        R"(data/scenes/bad.json: object "Systems": /objects/0/behaviours/0/fields/update/0/type: unknown system "Nope")");
}

}  // namespace
}  // namespace zorvic::platform
