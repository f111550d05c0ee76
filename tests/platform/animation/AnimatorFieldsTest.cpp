// An animator authored in scene data: its controller comes from a file under
// the data folder, and the engine advances it every frame.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "platform/animation/Animator.h"

namespace zorvic::platform {
namespace {

class AnimatorFieldsTest : public testing::EngineTest {
protected:
    // The controller file has to exist before a scene that names it is loaded, so the constructor
    // writes it for each test. The door starts in Shut and can only go to Swing, once Open is
    // true; no transition leads back.
    AnimatorFieldsTest() {
        Write("animators/Door.json", R"({
            "parameters": [{"name": "Open", "type": "bool"}],
            "clips": [{"name": "Shut", "length": 1, "loop": true}, {"name": "Swing", "length": 0.5}],
            "states": [{"name": "Shut", "clip": "Shut"}, {"name": "Swing", "clip": "Swing"}],
            "defaultState": "Shut",
            "transitions": [{"from": "Shut", "to": "Swing", "conditions": [{"parameter": "Open", "mode": "if"}]}]})");
    }
};

TEST_F(AnimatorFieldsTest, ControllerFromItsFileAdvancedByTheFrames) {
    // The path to the controller is relative to the data folder, not to the scene file. The speed
    // comes from the scene, so two objects could play one controller at different rates.
    Write("scenes/yard.json", R"({"objects": [{"name": "Door", "behaviours": [
        {"type": "Animator", "fields": {"controller": "animators/Door.json", "speed": 2}}]}]})");
    Scene& scene = LoadNow("yard");
    auto* animator = scene.Find("Door")->GetBehaviour<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(animator->speed, 2.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Shut");
    // Setting the parameter only records it. The state changes when the frames advance the
    // animator, so frames must run before the next check.
    animator->SetBool("Open", true);
    Frames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Swing");
    // Time above zero shows that the new clip is really playing after the switch. The check names
    // no exact time, which would tie it to the frame length.
    EXPECT_GT(animator->ClipTime(), 0.0f);
}

// Objects of one kind share the controller their file holds, read once; a
// file that changed is read again for the objects made after.
TEST_F(AnimatorFieldsTest, ObjectsShareTheControllerOfAnUnchangedFile) {
    Write("scenes/yard.json", R"({"objects": [
        {"name": "Door", "behaviours": [{"type": "Animator", "fields": {"controller": "animators/Door.json"}}]},
        {"name": "Gate", "behaviours": [{"type": "Animator", "fields": {"controller": "animators/Door.json"}}]}]})");
    Scene& yard = LoadNow("yard");
    const Animator* door = yard.Find("Door")->GetBehaviour<Animator>();
    const Animator* gate = yard.Find("Gate")->GetBehaviour<Animator>();
    ASSERT_NE(door->Controller(), nullptr);
    // The addresses are compared: equal content in two separate objects would not be enough.
    EXPECT_EQ(door->Controller(), gate->Controller());
    // Establishes that the first version lacks the parameter, so that finding it later can only
    // come from the file written below.
    EXPECT_FALSE(door->HasParameter("Locked"));

    // The same path gets new content, so a cache that looked at the path alone would hand the old
    // controller to the next scene.
    Write("animators/Door.json", R"({
        "parameters": [{"name": "Open", "type": "bool"}, {"name": "Locked", "type": "bool"}],
        "clips": [{"name": "Shut", "length": 1, "loop": true}],
        "states": [{"name": "Shut", "clip": "Shut"}],
        "defaultState": "Shut"})");
    Write("scenes/barn.json", R"({"objects": [
        {"name": "Hatch", "behaviours": [{"type": "Animator", "fields": {"controller": "animators/Door.json"}}]}]})");
    // The first door is read again after this load, so the checks below rely on its animator still
    // being alive.
    Scene& barn = LoadNow("barn");
    const Animator* hatch = barn.Find("Hatch")->GetBehaviour<Animator>();
    // The old controller is still held by the door, so a different address means a second object
    // and not reused memory.
    EXPECT_NE(hatch->Controller(), door->Controller());
    EXPECT_TRUE(hatch->HasParameter("Locked"));
    EXPECT_FALSE(door->HasParameter("Locked"));  // what was made keeps what it read
}

// The first member is the whole "fields" object as JSON text, which lets a case leave the
// controller out altogether. The second is a piece of the expected error message.
struct BadFieldsCase {
    const char* fields;
    const char* message;
};

class AnimatorFieldsErrorTest : public AnimatorFieldsTest, public ::testing::WithParamInterface<BadFieldsCase> {};

TEST_P(AnimatorFieldsErrorTest, BadControllersStopTheLoadAtTheField) {
    // The state names a clip that the file never defines, so the file is valid JSON but no usable
    // controller.
    Write("animators/Broken.json", R"({"states": [{"name": "A", "clip": "Missing"}]})");
    Write("scenes/yard.json",
          std::string(R"({"objects": [{"name": "Door", "behaviours": [{"type": "Animator", "fields": )") +
              GetParam().fields + "}]}]}");
    // A failed load returns no scene and leaves the reason in Error, which has to be present
    // before its text can be read.
    EXPECT_EQ(engine->scenes.LoadScene(SceneManager::ReferenceTo("yard")), nullptr);
    ASSERT_TRUE(engine->scenes.Error());
    const std::string what = engine->scenes.Error()->what();
    // The message has to name the field's place in the scene data as well as the cause, so that an
    // author can find the faulty entry.
    EXPECT_NE(what.find("/fields/controller"), std::string::npos) << what;
    EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
}

// The cases cover a controller file that does not exist, one that exists but cannot be used, and a
// missing field.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorFieldsErrorTest,
    ::testing::Values(BadFieldsCase{R"({"controller": "animators/Nope.json"})", "no controller file"},
                      BadFieldsCase{R"({"controller": "animators/Broken.json"})", "Broken.json"},
                      BadFieldsCase{R"({})", "controller"}));

}  // namespace
}  // namespace zorvic::platform
