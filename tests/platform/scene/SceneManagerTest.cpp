/*
 * Exercises scene loading from end to end: JSON scenes and templates are written to a temporary
 * data folder, loaded through SceneManager, and the resulting objects, events, hooks and entities
 * compared with what the text asks for. Asynchronous loads are driven frame by frame, Update
 * followed by RunFirstFrames, until the operation reports that it is done. The test behaviours
 * write their hooks to one shared journal, which gives the order across objects. Bad data is
 * checked by the message it leaves on the operation.
 */
#include "platform/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "TestSupport.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Provider.h"

namespace zorvic::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Global because the registry creates the behaviours, which leaves a test no chance to hand them a
// journal of its own. It outlives a test, so the fixture clears it first.
std::vector<std::string> sceneJournal;

// Has a field of each kind the scene texts use, from plain numbers to references to an object and
// to a behaviour. The hooks record the object's name as it is when they run, so a wolf renamed by
// its scene shows up under its new name.
class Mover : public Behaviour {
public:
    float speed = 0;
    std::string label = "none";
    Vector3 direction{0};
    Color tint;
    std::vector<int> steps;
    std::map<std::string, float> weights;
    SceneObject* follow = nullptr;
    Mover* buddy = nullptr;

    void ReadFields(FieldReader& reader) {
        // The one required field: a Mover without it fails the load, while Wolf.json leaves out
        // direction, tint, steps and weights and still loads.
        reader.Read("speed", speed);
        reader.ReadOptional("label", label);
        reader.ReadOptional("direction", direction);
        reader.ReadOptional("tint", tint);
        reader.ReadOptional("steps", steps);
        reader.ReadOptional("weights", weights);
        // The false makes the reference optional, but one that is given must resolve. "#beta"
        // looks up an id in the scene, "Head/.." walks a path from the object itself, and for
        // buddy the object found must also have a Mover.
        reader.ReadReference("follow", follow, false);
        reader.ReadReference("buddy", buddy, false);
    }

protected:
    void OnCreate() override {
        sceneJournal.push_back(GetSceneObject().name + ".create");
        // Every object of the scene exists and is wired before any hook.
        if (follow) sceneJournal.push_back("follows " + follow->name);
    }
    void OnFirstFrame() override { sceneJournal.push_back(GetSceneObject().name + ".first"); }
    void OnDestroy() override { sceneJournal.push_back(GetSceneObject().name + ".destroy"); }
};

// Holds the names of a template and a scene rather than objects. Both are checked while the scene
// loads, the template's contents included: naming Broken in prefab fails the load although nothing
// here instantiates it.
class Spawner : public Behaviour {
public:
    std::string prefab;
    SceneReference next;
    void ReadFields(FieldReader& reader) {
        reader.ReadTemplate("prefab", prefab);
        reader.ReadScene("next", next, false);
    }
};

struct MarkComponent {
    int mark = 0;
};
// Gives each Wolf one entity, so the entity counts in these tests are counts of wolves.
class MarkProvider : public Provider<MarkComponent> {
public:
    void ReadFields(FieldReader& reader) { reader.Read("mark", value.mark); }
};

class SceneManagerTest : public ::testing::Test {
protected:
    // The manager already exists here, as its member initialiser runs before this body. The tests
    // therefore rely on it seeing behaviours registered and files written afterwards.
    SceneManagerTest() {
        sceneJournal.clear();
        Time::Reset();
        ServiceRegistry::ResetAll();
        Service<World>::Set(&world);
        registry.Register<Mover>("Mover");
        registry.Register<Spawner>("Spawner");
        registry.Register<MarkProvider>("MarkProvider");
        std::filesystem::create_directories(dir / "data" / "templates");
        std::filesystem::create_directories(dir / "data" / "scenes");
        // The scene texts layer their entries over this template: a name or position given there
        // replaces the one here, fields of a behaviour of the same type are merged one by one, and
        // children are added after Head.
        Write("templates/Wolf.json", R"({
            "name": "Wolf", "tag": "Enemy", "position": [1, 2, 3],
            "behaviours": [{"type": "Mover", "fields": {"speed": 2, "label": "wolf"}},
                           {"type": "MarkProvider", "fields": {"mark": 5}}],
            "children": [{"name": "Head", "position": [0, 1, 0]}]
        })");
    }
    ~SceneManagerTest() override {
        // The manager goes first, while Service<World> is still set, so that objects destroyed
        // along with it can still find the world holding their entities.
        manager.reset();
        ServiceRegistry::ResetAll();
    }

    void Write(const std::string& relative, const std::string& text) {
        // The temporary stream is flushed and closed at the end of this statement, so the text is
        // complete before a load reads it. An existing file is truncated, which lets LoadError
        // reuse bad.json. The subfolder must exist already, since opening a stream creates no
        // folders.
        std::ofstream(dir / "data" / relative) << text;
    }

    // Frames until the operation is done; how many it took.
    int RunUntilDone(const std::shared_ptr<AsyncOperation>& operation,
                     std::vector<float>* progress = nullptr) {
        int frames = 0;
        // The cap turns a load that does not finish into failed expectations instead of a hanging
        // test. An operation that is already done takes 0 frames.
        while (!operation->isDone && frames < 1000) {
            manager->Update();
            manager->RunFirstFrames();
            // Recorded after both calls, so the frame that finishes the load contributes its final
            // value too.
            if (progress) progress->push_back(operation->progress);
            ++frames;
        }
        return frames;
    }

    // Loads the text as scene "bad" and returns the error's message. A load that succeeds gives
    // "(loaded)", so the caller's comparison fails with a readable text instead of reading an
    // empty optional. No scene of that name may remain, and the next call uses the name again.
    std::string LoadError(const std::string& sceneText) {
        Write("scenes/bad.json", sceneText);
        auto operation = manager->LoadSceneAsync(SceneManager::ReferenceTo("bad"));
        RunUntilDone(operation);
        EXPECT_EQ(manager->GetSceneByName("bad"), nullptr);
        return operation->error ? operation->error->what() : "(loaded)";
    }

    testing::TempDir dir;
    World world;
    BehaviourRegistry registry;
    // Declared last because it is built from dir and registry, which must be initialised before
    // it.
    std::unique_ptr<SceneManager> manager = std::make_unique<SceneManager>(dir / "data", registry);
};

TEST_F(SceneManagerTest, LoadsOverSeveralFramesWithTemplatesOverridesAndReferences) {
    // alpha refers to "#beta", which comes later in the list, so references can be resolved only
    // once both objects have been made. beta gives no name and keeps the template's; its path
    // "Head/.." goes down to the child and back up, ending at beta itself.
    Write("scenes/forest.json", R"({"objects": [
        {"template": "Wolf", "id": "alpha", "name": "Alpha", "position": [10, 0, 0],
         "behaviours": [{"type": "Mover", "fields": {"speed": 4, "follow": "#beta", "direction": [0, 0, 1],
                                                      "tint": [1, 0, 0], "steps": [1, 2], "weights": {"a": 0.5}}}],
         "children": [{"name": "Tail"}]},
        {"template": "Wolf", "id": "beta", "active": false,
         "behaviours": [{"type": "Mover", "fields": {"speed": 1, "buddy": "Head/.."}}]}
    ]})");
    // One object a frame spreads the two entries out, so that partial progress can be seen.
    manager->objectsPerFrame = 1;
    std::vector<float> progress;
    auto operation = manager->LoadSceneAsync(SceneManager::ReferenceTo("forest"));
    std::vector<std::string> loaded;
    // Adding the listener after the request is early enough, because the scene is finished in a
    // later Update and not inside LoadSceneAsync.
    manager->sceneLoaded.Add([&](Scene& scene) { loaded.push_back(scene.Name()); });
    const int frames = RunUntilDone(operation, &progress);

    EXPECT_GE(frames, 3);
    // The first frame has no object done yet. Then one of two gives 0.9 * 1/2 = 0.45, both give
    // 0.9, and the activation frame brings the rest. The Head and Tail children do not count as
    // steps of their own.
    EXPECT_THAT(progress, ElementsAre(0.0f, 0.45f, 0.9f, 1.0f));
    EXPECT_THAT(loaded, ElementsAre("forest"));
    Scene* scene = manager->GetSceneByName("forest");
    ASSERT_NE(scene, nullptr);
    // The first scene loaded becomes the active one without a call to SetActiveScene.
    EXPECT_EQ(manager->GetActiveScene(), scene);

    SceneObject* alpha = scene->Find("Alpha");
    // alpha has a name of its own, so this can only be beta; Find has to return inactive objects
    // too for the test to work.
    SceneObject* beta = scene->Find("Wolf");
    ASSERT_NE(alpha, nullptr);
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(alpha->tag, "Enemy");
    EXPECT_EQ(alpha->transform.Position(), Vector3(10, 0, 0));
    EXPECT_EQ(alpha->transform.ChildCount(), 2u);  // the template's Head, then Tail
    // Position is in world space: alpha's (10, 0, 0) plus Head's local (0, 1, 0).
    EXPECT_EQ(alpha->transform.Find("Head")->Position(), Vector3(10, 1, 0));
    EXPECT_FALSE(beta->ActiveSelf());

    const Mover& alphaMover = *alpha->GetBehaviour<Mover>();
    // The scene's Mover entry changes the template's Mover instead of adding a second one, so the
    // 2 from Wolf.json gives way to 4.
    EXPECT_EQ(alphaMover.speed, 4);
    EXPECT_EQ(alphaMover.label, "wolf");  // kept from the template
    EXPECT_EQ(alphaMover.direction, Vector3(0, 0, 1));
    // The text gives three numbers; the alpha left out becomes 1.
    EXPECT_EQ(alphaMover.tint, (Color{1, 0, 0, 1}));
    EXPECT_THAT(alphaMover.steps, ElementsAre(1, 2));
    EXPECT_EQ(alphaMover.weights.at("a"), 0.5f);
    EXPECT_EQ(alphaMover.follow, beta);
    EXPECT_EQ(beta->GetBehaviour<Mover>()->buddy, beta->GetBehaviour<Mover>());

    // Hooks ran in the activation frame, the first frames with it; inactive beta waits.
    EXPECT_THAT(sceneJournal, ElementsAre("Alpha.create", "follows Wolf", "Wolf.create", "Alpha.first"));
    // alpha's own behaviour list names just Mover, so this shows that the template's MarkProvider
    // survives the override.
    EXPECT_EQ(world.Get<MarkComponent>(alpha->GetEntity()).mark, 5);
}

TEST_F(SceneManagerTest, UnloadDestroysTheSceneObjectsAndTheirEntities) {
    Write("scenes/forest.json", R"({"objects": [{"template": "Wolf"}, {"template": "Wolf"}]})");
    Write("scenes/town.json", R"({"objects": []})");
    // town comes first and so becomes active; forest is then added beside it. Making forest active
    // by hand lets the end of the test show that unloading the active scene hands the role to the
    // one that is left.
    RunUntilDone(manager->LoadSceneAsync(SceneManager::ReferenceTo("town")));
    RunUntilDone(manager->LoadSceneAsync(SceneManager::ReferenceTo("forest")));
    EXPECT_EQ(world.EntityCount(), 2u);
    ASSERT_TRUE(manager->SetActiveScene(manager->GetSceneByName("forest")));
    // Drops the create and first-frame entries, so that just the destroy hooks are compared.
    sceneJournal.clear();

    std::vector<std::string> unloaded;
    manager->sceneUnloaded.Add([&](Scene& scene) { unloaded.push_back(scene.Name()); });
    RunUntilDone(manager->UnloadSceneAsync("forest"));
    EXPECT_THAT(sceneJournal, ElementsAre("Wolf.destroy", "Wolf.destroy"));
    EXPECT_THAT(unloaded, ElementsAre("forest"));
    // The entities are gone by the time the operation is done, with no further frame to run.
    EXPECT_EQ(world.EntityCount(), 0u);
    EXPECT_EQ(manager->GetSceneByName("forest"), nullptr);
    EXPECT_EQ(manager->GetActiveScene(), manager->GetSceneByName("town"));
}

TEST_F(SceneManagerTest, InstantiatesTemplatesAtRunTime) {
    Write("scenes/town.json", R"({"objects": []})");
    // Instantiate puts objects into the active scene, so one is loaded first. LoadScene finishes
    // within the call, with no frames to drive.
    ASSERT_NE(manager->LoadScene(SceneManager::ReferenceTo("town")), nullptr);
    SceneObject& wolf = manager->Instantiate("Wolf", Vector3(5, 0, 5), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(wolf.transform.Position(), Vector3(5, 0, 5));
    EXPECT_TRUE(wolf.IsCreated());
    EXPECT_EQ(&wolf.GetScene(), manager->GetSceneByName("town"));
    SceneObject& child = manager->Instantiate("Wolf", &wolf.transform);
    EXPECT_EQ(child.transform.Parent(), &wolf.transform);
    // Called directly, a failure is thrown at the caller; an asynchronous load stores it in
    // operation->error instead.
    EXPECT_THROW(manager->Instantiate("Bear"), DataError);
}

// The label names the case in the trace of a failure. The message need only be part of the error's
// text, as some cases give just a piece of a long one. The scene is a std::string because Nested
// builds some of the texts at run time.
struct BadSceneCase {
    const char* label;
    std::string scene;
    const char* message;
};

// A scene of objects nested `levels` deep.
std::string Nested(int levels) {
    // Wraps one empty object: Nested(1) is {"objects": [{"children": [{}]}]}. Nested(70) is
    // therefore 71 objects deep, past the limit of 64.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i) text += R"({"children": [)";
    text += "{}";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
}

TEST_F(SceneManagerTest, BadDataFailsTheLoadWithOneMessageNamingFileObjectAndField) {
    Write("templates/Broken.json", R"({"behaviours": [{"type": "Mover", "fields": {"speed": "fast"}}]})");
    Write("templates/WithId.json", R"({"id": "x"})");
    Write("templates/Huge.json", R"({"position": [0, -1e400, 0]})");
    // Cycles through children: Loop contains itself directly, Ping by way of Pad and Pong. Tic and
    // Tac below form the other kind, where "template" at the top of a file names the base that the
    // template is built on.
    Write("templates/Loop.json", R"({"children": [{"template": "Loop"}]})");
    Write("templates/Ping.json", R"({"children": [{"name": "Pad", "children": [{"template": "Pong"}]}]})");
    Write("templates/Pong.json", R"({"children": [{"template": "Ping"}]})");
    Write("templates/Tic.json", R"({"template": "Tac"})");
    Write("templates/Tac.json", R"({"template": "Tic"})");
    for (int i = 0; i < 70; ++i) {
        // A chain of bases without a cycle, ended by Link70. Link0 to Link63 already make 64
        // templates, so the error is reported at the "template" key of Link63.json, which asks for
        // one more.
        Write("templates/Link" + std::to_string(i) + ".json",
              R"({"template": "Link)" + std::to_string(i + 1) + R"("})");
    }
    Write("templates/Link70.json", "{}");
    // Thirty levels of eight children of the next: 8^30 objects, which used to
    // fill the memory until the system killed the program.
    for (int i = 0; i < 30; ++i) {
        // The count has to stop this one, as 30 levels stay within the nesting limit of 64. Levels
        // 0 to 5 hold 37449 objects together, and level 6 alone would add 262144, far past the cap
        // of 100000.
        std::string children;
        // The comma goes before each child but the first, since JSON allows none after the last.
        for (int c = 0; c < 8; ++c) children += std::string(c ? ", " : "") + R"({"template": "Fan)" + std::to_string(i + 1) + R"("})";
        Write("templates/Fan" + std::to_string(i) + ".json", R"({"children": [)" + children + "]}");
    }
    Write("templates/Fan30.json", "{}");
    // Read fields are known by name in every layer; a typo under an override is still found.
    Write("templates/Sloppy.json",
          R"({"behaviours": [{"type": "Mover", "fields": {"speed": 1, "label": "a", "sped": 2}}]})");
    // A full message reads file, object, path, reason. The path counts from the root of the file
    // named, so an error inside a template starts at /behaviours and not at /objects, and a slash
    // within a key is written ~1, as in b~1c. In the raw strings \n is two characters: an escape
    // for the JSON parser in a scene, and the escaped text itself in a message. The unfinished
    // JSON has 13 characters, so its error is at column 14, the end of the input.
    const BadSceneCase cases[] = {
        {"unknown template", R"({"objects": [{"name": "A"}, {"template": "Bear", "name": "Bruno"}]})",
         R"(data/scenes/bad.json: object "Bruno": /objects/1/template: unknown template "Bear")"},
        {"missing field", R"({"objects": [{"name": "A", "behaviours": [{"type": "Mover"}]}]})",
         R"(data/scenes/bad.json: object "A": /objects/0/behaviours/0/fields/speed: missing required field)"},
        {"wrong type",
         R"({"objects": [{"template": "Wolf", "behaviours": [{"type": "Mover", "fields": {"speed": "2"}}]}]})",
         R"(data/scenes/bad.json: object "Wolf": /objects/0/behaviours/0/fields/speed: expected a number, found a string)"},
        {"wrong element type",
         R"({"objects": [{"template": "Wolf", "behaviours": [{"type": "Mover", "fields": {"steps": [1, 2.5]}}]}]})",
         R"(data/scenes/bad.json: object "Wolf": /objects/0/behaviours/0/fields/steps/1: expected a whole number, found a number with a fraction)"},
        {"list not a list",
         R"({"objects": [{"template": "Wolf", "behaviours": [{"type": "Mover", "fields": {"steps": 3}}]}]})",
         R"(data/scenes/bad.json: object "Wolf": /objects/0/behaviours/0/fields/steps: expected a list, found a whole number)"},
        {"map not an object",
         R"({"objects": [{"template": "Wolf", "behaviours": [{"type": "Mover", "fields": {"weights": [1]}}]}]})",
         R"(data/scenes/bad.json: object "Wolf": /objects/0/behaviours/0/fields/weights: expected an object, found a list)"},
        {"wrong map entry type",
         R"({"objects": [{"template": "Wolf", "behaviours": [{"type": "Mover", "fields": {"weights": {"a": 1, "b/c": "x"}}}]}]})",
         R"(data/scenes/bad.json: object "Wolf": /objects/0/behaviours/0/fields/weights/b~1c: expected a number, found a string)"},
        {"dangling id",
         R"({"objects": [{"template": "Wolf", "behaviours": [{"type": "Mover", "fields": {"follow": "#ghost"}}]}]})",
         R"(data/scenes/bad.json: object "Wolf": /objects/0/behaviours/0/fields/follow: no object with id "ghost" in this scene)"},
        {"dangling path",
         R"({"objects": [{"template": "Wolf", "behaviours": [{"type": "Mover", "fields": {"follow": "Leg"}}]}]})",
         R"(data/scenes/bad.json: object "Wolf": /objects/0/behaviours/0/fields/follow: no object at "Leg" from "Wolf")"},
        {"reference without the behaviour",
         R"({"objects": [{"template": "Wolf", "behaviours": [{"type": "Mover", "fields": {"buddy": "Head"}}]}]})",
         R"(data/scenes/bad.json: object "Wolf": /objects/0/behaviours/0/fields/buddy: object "Head" has no Mover)"},
        {"unknown behaviour", R"({"objects": [{"name": "A", "behaviours": [{"type": "Flyer"}]}]})",
         R"(data/scenes/bad.json: object "A": /objects/0/behaviours/0/type: unknown behaviour type "Flyer")"},
        {"unknown field",
         R"({"objects": [{"template": "Wolf", "behaviours": [{"type": "Mover", "fields": {"sped": 1}}]}]})",
         R"(data/scenes/bad.json: object "Wolf": /objects/0/behaviours/0/fields/sped: unknown field)"},
        {"unknown field under an override",
         R"({"objects": [{"template": "Sloppy", "behaviours": [{"type": "Mover", "fields": {"speed": 3, "label": "b"}}]}]})",
         R"(data/templates/Sloppy.json: object "Sloppy": /behaviours/0/fields/sped: unknown field)"},
        {"unknown key", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})",
         R"(data/scenes/bad.json: object "A": /objects/0/postion: unknown key)"},
        // Line breaks and escapes in names stay on the message's one line.
        {"key with a line break", R"({"objects": [{"name": "A", "pos\ntion": [0, 0, 0]}]})",
         R"(data/scenes/bad.json: object "A": /objects/0/pos\ntion: unknown key)"},
        {"name with controls", R"({"objects": [{"name": "A\nB\u001b[31m", "behaviours": [{"type": "F\tly\rer"}]}]})",
         R"(data/scenes/bad.json: object "A\nB\x1b[31m": /objects/0/behaviours/0/type: unknown behaviour type "F\tly\rer")"},
        {"bad vector", R"({"objects": [{"name": "A", "position": [0, 0]}]})",
         R"(data/scenes/bad.json: object "A": /objects/0/position: expected a list of 3 numbers, found a list)"},
        {"bad child", R"({"objects": [{"name": "A", "children": [{"name": 3}]}]})",
         R"(data/scenes/bad.json: object "Object": /objects/0/children/0/name: expected a string, found a whole number)"},
        {"error inside a template", R"({"objects": [{"template": "Broken", "name": "B"}]})",
         R"(data/templates/Broken.json: object "B": /behaviours/0/fields/speed: expected a number, found a string)"},
        {"id in a template", R"({"objects": [{"template": "WithId"}]})",
         R"(data/templates/WithId.json: object "WithId": /id: ids belong in scene files; inside a template refer to parts by path)"},
        {"duplicate id", R"({"objects": [{"id": "a"}, {"id": "a", "name": "B"}]})",
         R"(data/scenes/bad.json: object "B": /objects/1/id: id "a" is used twice)"},
        {"field template unknown",
         R"({"objects": [{"name": "S", "behaviours": [{"type": "Spawner", "fields": {"prefab": "Bear"}}]}]})",
         R"(data/scenes/bad.json: object "S": /objects/0/behaviours/0/fields/prefab: unknown template "Bear")"},
        {"field template broken",
         R"({"objects": [{"name": "S", "behaviours": [{"type": "Spawner", "fields": {"prefab": "Broken"}}]}]})",
         R"(data/templates/Broken.json: object "Broken": /behaviours/0/fields/speed: expected a number, found a string)"},
        {"field scene unknown",
         R"({"objects": [{"name": "S", "behaviours": [{"type": "Spawner", "fields": {"prefab": "Wolf", "next": "moon"}}]}]})",
         R"(data/scenes/bad.json: object "S": /objects/0/behaviours/0/fields/next: unknown scene "moon" (no data/scenes/moon.json))"},
        {"objects not a list", R"({"objects": {}})",
         R"(data/scenes/bad.json: /objects: expected a list, found an object)"},
        {"not json", R"({"objects": [)", "data/scenes/bad.json: not valid JSON (parse error at line 1, column 14: "},
        // A number no double can hold used to end the program with an uncaught exception.
        {"huge number", R"({"objects": [{"name": "A", "behaviours": [{"type": "Mover", "fields": {"speed": 1e400}}]}]})",
         "data/scenes/bad.json: /objects/0/behaviours/0/fields/speed: number out of range"},
        {"huge number in a template", R"({"objects": [{"template": "Huge"}]})",
         "data/templates/Huge.json: /position/1: number out of range"},
        // Children made of their own template again, at any depth, used to overflow the stack.
        {"child of its own template", R"({"objects": [{"template": "Loop", "name": "L"}]})",
         R"(data/templates/Loop.json: object "Loop": /children/0/template: template "Loop" contains itself: Loop -> child Loop)"},
        {"cycle through another template", R"({"objects": [{"template": "Ping"}]})",
         R"(data/templates/Pong.json: object "Ping": /children/0/template: template "Ping" contains itself: Ping -> child Pad -> child Pong -> child Ping)"},
        {"nesting too deep", Nested(70), "objects nested more than 64 levels deep"},
        {"template chain in a cycle", R"({"objects": [{"template": "Tic", "name": "T"}]})",
         R"(data/templates/Tac.json: object "T": /template: template "Tic" uses itself: "Tic" -> "Tac" -> "Tic")"},
        {"template chain too long", R"({"objects": [{"template": "Link0", "name": "L"}]})",
         R"(data/templates/Link63.json: object "L": /template: the template chain is longer than 64 templates: "Link0" -> "Link1" -> )"},
        {"templates multiplying", R"({"objects": [{"template": "Fan0"}]})",
         "makes more than 100000 objects in one load (at Fan0 -> child Fan1 -> child Fan2 -> child Fan3"},
        {"json too deep", Nested(16000), "data/scenes/bad.json: /objects/0/children/0/children/0/children/0/"},
    };
    for (const BadSceneCase& c : cases) {
        SCOPED_TRACE(c.label);
        // One manager serves the whole table, so each case after the first also shows that the
        // failures before it left it usable.
        const std::string message = LoadError(c.scene);
        EXPECT_THAT(message, HasSubstr(c.message));
        EXPECT_THAT(message, ::testing::Not(HasSubstr("\n")));
        EXPECT_EQ(manager->GetActiveScene(), nullptr);
    }
    // Nothing of a failed load ran a hook or left an entity behind.
    EXPECT_TRUE(sceneJournal.empty());
    // Cases that fail on a Wolf would leave its entity here if entities were made before the whole
    // scene had been checked.
    EXPECT_EQ(world.EntityCount(), 0u);
    ASSERT_TRUE(manager->Error().has_value());
    // Bruno appears in the first case alone, so that case must stay at the top of the table.
    EXPECT_THAT(manager->Error()->what(), HasSubstr("Bruno"));  // the first failure is kept
}

TEST_F(SceneManagerTest, MissingSceneFileIsADataError) {
    // A name without a file is accepted here and still yields an operation; the failure is
    // reported there, not thrown.
    auto operation = manager->LoadSceneAsync(SceneManager::ReferenceTo("nowhere"));
    RunUntilDone(operation);
    ASSERT_TRUE(operation->error.has_value());
    EXPECT_STREQ(operation->error->what(), "data/scenes/nowhere.json: no such scene file");
}

TEST_F(SceneManagerTest, ASceneOrTemplateThatIsNoRegularFileSaysSo) {
    // Both used to be "no such scene file" or an unknown template.
    std::filesystem::create_directory(dir / "data" / "scenes" / "folder.json");
    // Opening a pipe for reading normally blocks until something opens it for writing, so the load
    // has to look at the kind of file first or this test would hang. Mode 0600 lets the owner read
    // it, so permissions are not what makes it fail.
    ASSERT_EQ(::mkfifo((dir / "data" / "scenes" / "pipe.json").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "data" / "templates" / "Hollow.json");
    // The scene file itself is fine; the error has to name the template's path instead.
    Write("scenes/hollow.json", R"({"objects": [{"template": "Hollow"}]})");
    const struct {
        const char* scene;
        const char* message;
    } cases[] = {
        {"folder", "data/scenes/folder.json: cannot be read (is a folder, not a regular file)"},
        {"pipe", "data/scenes/pipe.json: cannot be read (is a pipe, not a regular file)"},
        {"hollow", "data/templates/Hollow.json: cannot be read (is a folder, not a regular file)"},
    };
    for (const auto& c : cases) {
        auto operation = manager->LoadSceneAsync(SceneManager::ReferenceTo(c.scene));
        RunUntilDone(operation);
        // Has to be an ASSERT, because the next line reads the optional.
        ASSERT_TRUE(operation->error.has_value()) << c.scene;
        EXPECT_STREQ(operation->error->what(), c.message);
    }
}

}  // namespace
}  // namespace zorvic::platform
