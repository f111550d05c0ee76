/*
 * Pins down when a scene runs behaviour hooks and how activity, destruction and lookup work across
 * a hierarchy of scene objects. Recorder behaviours append "label.hook" strings to one journal
 * shared by the tests, and a test compares it with an exact ordered list, so an extra, missing or
 * reordered hook fails. Several tests clear the journal after their setup, because adding a
 * behaviour to a created object already runs its create and enable hooks.
 */
#include "platform/scene/SceneObject.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace zorvic::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Kept outside the behaviours because they die with their objects, and the entries made during
// destruction must still be readable afterwards.
std::vector<std::string> lifecycleJournal;

class Recorder : public Behaviour {
public:
    explicit Recorder(std::string label) : label(std::move(label)) {}
    std::string label;
    // Runs after the journal entry, so anything it causes is listed after "label.first".
    std::function<void()> onFirstFrame;
    // On an object that is already created the hook runs inside AddBehaviour, so a callback
    // assigned to the returned reference comes too late; on a pending object it can still be set
    // before CompleteCreation.
    std::function<void()> onCreate;

protected:
    void OnCreate() override {
        lifecycleJournal.push_back(label + ".create");
        if (onCreate) onCreate();
    }
    void OnEnable() override { lifecycleJournal.push_back(label + ".enable"); }
    void OnFirstFrame() override {
        lifecycleJournal.push_back(label + ".first");
        if (onFirstFrame) onFirstFrame();
    }
    void OnDisable() override { lifecycleJournal.push_back(label + ".disable"); }
    void OnDestroy() override { lifecycleJournal.push_back(label + ".destroy"); }
};

class SceneObjectTest : public ::testing::Test {
protected:
    // The fixture's scene dies after the test body and its recorders then write disable and
    // destroy entries. Clearing here keeps those leftovers out of the next test.
    SceneObjectTest() { lifecycleJournal.clear(); }
    Scene scene{"test"};
};

TEST_F(SceneObjectTest, PendingObjectsRunTheirHooksOnlyWhenTheBatchIsComplete) {
    SceneObject& root = scene.CreatePending("Root");
    SceneObject& child = scene.CreatePending("Child", &root.transform);
    root.AddBehaviour<Recorder>("root");
    child.AddBehaviour<Recorder>("child");
    EXPECT_THAT(lifecycleJournal, IsEmpty());

    // One call on the root completes the pending child below it too.
    scene.CompleteCreation(root);
    // Each object is created and enabled before the next one starts, parent first; it is not all
    // creates followed by all enables.
    EXPECT_THAT(lifecycleJournal, ElementsAre("root.create", "root.enable", "child.create", "child.enable"));
    EXPECT_TRUE(child.IsCreated());
}

TEST_F(SceneObjectTest, FirstFrameRunsOnceAndOnlyWhileActive) {
    SceneObject& a = scene.CreateObject("A");
    // Pending, so that it can be switched off before any of its hooks run.
    SceneObject& b = scene.CreatePending("B");
    b.SetActive(false);
    a.AddBehaviour<Recorder>("a");
    b.AddBehaviour<Recorder>("b");
    scene.CompleteCreation(b);
    lifecycleJournal.clear();

    scene.RunFirstFrames();
    scene.RunFirstFrames();
    EXPECT_THAT(lifecycleJournal, ElementsAre("a.first"));

    b.SetActive(true);
    scene.RunFirstFrames();
    scene.RunFirstFrames();
    // There is no b.create here: creation is not put off until activation, only enable and the
    // first frame are.
    EXPECT_THAT(lifecycleJournal, ElementsAre("a.first", "b.enable", "b.first"));
}

TEST_F(SceneObjectTest, DisabledBehaviourWaitsForItsFirstFrameUntilEnabled) {
    SceneObject& a = scene.CreateObject("A");
    auto& recorder = a.AddBehaviour<Recorder>("a");
    // A pass skips a disabled behaviour without using up its turn, so it needs both enabling and
    // another pass.
    recorder.SetEnabled(false);
    scene.RunFirstFrames();
    EXPECT_FALSE(recorder.HasRunFirstFrame());
    recorder.SetEnabled(true);
    scene.RunFirstFrames();
    EXPECT_TRUE(recorder.HasRunFirstFrame());
}

TEST_F(SceneObjectTest, ObjectsMadeDuringAFirstFrameGetTheirsInTheSamePass) {
    SceneObject& spawner = scene.CreateObject("Spawner");
    auto& recorder = spawner.AddBehaviour<Recorder>("spawner");
    // This adds an object while the scene is in the middle of its pass, so RunFirstFrames has to
    // cope with more work appearing as it goes.
    recorder.onFirstFrame = [this] { scene.CreateObject("Spawned").AddBehaviour<Recorder>("spawned"); };
    lifecycleJournal.clear();
    scene.RunFirstFrames();
    EXPECT_THAT(lifecycleJournal, ElementsAre("spawner.first", "spawned.create", "spawned.enable", "spawned.first"));
}

TEST_F(SceneObjectTest, ActivityFollowsTheHierarchy) {
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& child = scene.CreateObject("Child", &root.transform);
    SceneObject& hiddenChild = scene.CreateObject("Hidden", &root.transform);
    hiddenChild.SetActive(false);
    child.AddBehaviour<Recorder>("child");
    hiddenChild.AddBehaviour<Recorder>("hidden");
    lifecycleJournal.clear();

    root.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // ActiveSelf reports the object's own switch; ActiveInHierarchy also needs every ancestor to
    // be on.
    EXPECT_TRUE(child.ActiveSelf());
    root.SetActive(true);
    // The hidden child is absent because its own switch stayed off, so toggling the root never
    // changed its effective state.
    EXPECT_THAT(lifecycleJournal, ElementsAre("child.disable", "child.enable"));

    // Moving under an inactive parent counts as deactivation.
    SceneObject& off = scene.CreateObject("Off");
    off.SetActive(false);
    lifecycleJournal.clear();
    child.transform.SetParent(&off.transform);
    EXPECT_THAT(lifecycleJournal, ElementsAre("child.disable"));
}

TEST_F(SceneObjectTest, ActiveInHierarchyIsAnsweredAfreshAfterEveryChangeAboveIt) {
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& middle = scene.CreateObject("Middle", &root.transform);
    SceneObject& leaf = scene.CreateObject("Leaf", &middle.transform);
    SceneObject& off = scene.CreateObject("Off");
    off.SetActive(false);
    // Each step asks first, so a stale answer would show.
    const auto leafActive = [&] { return leaf.ActiveInHierarchy(); };
    EXPECT_TRUE(leafActive());
    root.SetActive(false);
    EXPECT_FALSE(leafActive());
    EXPECT_FALSE(middle.ActiveInHierarchy());
    root.SetActive(true);
    EXPECT_TRUE(leafActive());
    // The leaf itself is not touched here; its answer changes because an ancestor moved.
    middle.transform.SetParent(&off.transform);
    EXPECT_FALSE(leafActive());
    off.SetActive(true);
    EXPECT_TRUE(leafActive());
    // A switch acts downwards only, so the middle object stays active.
    leaf.SetActive(false);
    EXPECT_FALSE(leafActive());
    EXPECT_TRUE(middle.ActiveInHierarchy());
    // With the leaf's own switch on again, the false below can only come from the ancestor two
    // levels up.
    leaf.SetActive(true);
    off.SetActive(false);
    EXPECT_FALSE(leafActive());

    // Taken from under an inactive parent and put back.
    SceneObject& orphan = scene.CreateObject("Orphan", &off.transform);
    EXPECT_FALSE(orphan.ActiveInHierarchy());
    // A null parent makes it a root. Its own switch was never off, so it becomes active.
    orphan.transform.SetParent(nullptr);
    EXPECT_TRUE(orphan.ActiveInHierarchy());
    orphan.transform.SetParent(&off.transform);
    EXPECT_FALSE(orphan.ActiveInHierarchy());
}

TEST_F(SceneObjectTest, DestroyMarksAtOnceAndRemovesAtTheEndOfTheFrame) {
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& child = scene.CreateObject("Child", &root.transform);
    root.AddBehaviour<Recorder>("root");
    child.AddBehaviour<Recorder>("child");
    lifecycleJournal.clear();

    root.Destroy();
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_EQ(scene.ObjectCount(), 2u);
    scene.RunFirstFrames();  // destroyed objects never get a first frame
    EXPECT_THAT(lifecycleJournal, IsEmpty());

    scene.FlushDestroyed();
    // The whole subtree is disabled before any of it is destroyed, so no destroy hook has run yet
    // when a child gets its disable hook.
    EXPECT_THAT(lifecycleJournal, ElementsAre("root.disable", "child.disable", "root.destroy", "child.destroy"));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneObjectTest, DestroyingAChildDetachesItFromItsParent) {
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& child = scene.CreateObject("Child", &root.transform);
    child.Destroy();
    root.Destroy();  // both queued; the child goes with its parent only once
    scene.FlushDestroyed();
    EXPECT_EQ(scene.ObjectCount(), 0u);

    SceneObject& keeper = scene.CreateObject("Keeper");
    // Here the parent survives, so its child list must drop the removed leaf.
    scene.CreateObject("Leaf", &keeper.transform).Destroy();
    scene.FlushDestroyed();
    EXPECT_EQ(keeper.transform.ChildCount(), 0u);
}

// Looks at its scene as it goes, as a view taking itself out of a list might.
class SceneWatcher : public Behaviour {
public:
    explicit SceneWatcher(Scene& scene) : scene_(&scene) {}
    // Uses the destructor rather than OnDestroy, to look at the scene at the last moment. It reads
    // each root's name through its pointer, so the list must hold no entry for an object that is
    // going away.
    ~SceneWatcher() override {
        for (const SceneObject* root : scene_->RootObjects()) lifecycleJournal.push_back("sees " + root->name);
    }

private:
    Scene* scene_;
};

TEST_F(SceneObjectTest, ObjectsGoingAwayFindTheirSceneWhole) {
    scene.CreateObject("Keeper");
    // Placed between two survivors, so the gap it leaves is in the middle of the root list.
    scene.CreateObject("Doomed").AddBehaviour<SceneWatcher>(scene);
    scene.CreateObject("Later");
    scene.Find("Doomed")->Destroy();
    scene.FlushDestroyed();
    EXPECT_THAT(lifecycleJournal, ElementsAre("sees Keeper", "sees Later"));
    EXPECT_EQ(scene.ObjectCount(), 2u);
}

TEST_F(SceneObjectTest, DiscardedPendingObjectsRunNoHooks) {
    SceneObject& root = scene.CreatePending("Root");
    root.AddBehaviour<Recorder>("root");
    // An object that was never created gets no disable or destroy hook either.
    scene.DiscardPending(root);
    EXPECT_THAT(lifecycleJournal, IsEmpty());
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneObjectTest, SceneDestructionRunsDestroyHooks) {
    {
        // A scene of its own, since the fixture's is destroyed only after the body, too late to
        // check the journal.
        Scene local("local");
        local.CreateObject("A").AddBehaviour<Recorder>("a");
        lifecycleJournal.clear();
    }
    EXPECT_THAT(lifecycleJournal, ElementsAre("a.disable", "a.destroy"));
}

// Unrelated to Behaviour, so a lookup by this type must go by what the object really is, not by a
// plain upcast.
struct IPing {
    virtual ~IPing() = default;
    virtual int Ping() = 0;
};
class Pinger : public Behaviour, public IPing {
public:
    int Ping() override { return 7; }
};

TEST_F(SceneObjectTest, FindsBehavioursByTypeOrInterface) {
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& child = scene.CreateObject("Child", &root.transform);
    child.AddBehaviour<Pinger>();
    EXPECT_EQ(root.GetBehaviour<IPing>(), nullptr);
    ASSERT_NE(root.GetBehaviourInChildren<IPing>(), nullptr);
    EXPECT_EQ(root.GetBehaviourInChildren<IPing>()->Ping(), 7);
    // The search towards the parents starts at the object itself, so the child finds its own
    // Pinger.
    EXPECT_EQ(child.GetBehaviourInParent<Pinger>(), child.GetBehaviour<Pinger>());
    child.SetActive(false);
    // Inactive children are skipped unless the argument asks for them.
    EXPECT_EQ(root.GetBehaviourInChildren<IPing>(), nullptr);
    EXPECT_NE(root.GetBehaviourInChildren<IPing>(true), nullptr);
    // Finding by name reaches below the roots and also returns an inactive object, as the child is
    // by now.
    EXPECT_EQ(scene.Find("Child"), &child);
}

}  // namespace
}  // namespace zorvic::platform
