// Navigation agents as scene data names them, with their steering values.
#include <gmock/gmock.h>

#include "EngineTest.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::platform {
namespace {

class NavMeshAgentFieldsTest : public testing::EngineTest {};

// Object A sets six fields, while B has no fields entry at all. B is compared with an agent built
// directly in C++, so its speed and acceleration checks hold whatever those defaults are.
TEST_F(NavMeshAgentFieldsTest, EveryFieldIsReadAndAbsentOnesKeepTheirDefaults) {
    Write("scenes/walkers.json", R"({"objects": [
        {"name": "A", "behaviours": [
            {"type": "NavMeshAgent", "fields": {"speed": 2.5, "acceleration": 20, "angularSpeed": 360,
                                                "stoppingDistance": 0.4, "autoBraking": false,
                                                "updateRotation": false}}]},
        {"name": "B", "behaviours": [{"type": "NavMeshAgent"}]}
    ]})");
    Scene& scene = LoadNow("walkers");
    const auto* agent = scene.Find("A")->GetBehaviour<NavMeshAgent>();
    // Stops the test here if A has no such behaviour, since the checks below dereference the
    // pointer.
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->speed, 2.5f);
    EXPECT_FLOAT_EQ(agent->acceleration, 20);
    EXPECT_FLOAT_EQ(agent->angularSpeed, 360);
    EXPECT_FLOAT_EQ(agent->stoppingDistance, 0.4f);
    EXPECT_FALSE(agent->autoBraking);
    EXPECT_FALSE(agent->updateRotation);
    const NavMeshAgent defaults;
    const auto* plain = scene.Find("B")->GetBehaviour<NavMeshAgent>();
    EXPECT_FLOAT_EQ(plain->speed, defaults.speed);
    EXPECT_FLOAT_EQ(plain->acceleration, defaults.acceleration);
    // A literal check: with the default true, the false seen on A can only have come from its
    // scene data.
    EXPECT_TRUE(plain->autoBraking);
}

TEST_F(NavMeshAgentFieldsTest, AFieldOfTheWrongKindIsBadData) {
    Write("scenes/bad.json", R"({"objects": [{"name": "X", "behaviours": [
        {"type": "NavMeshAgent", "fields": {"speed": "fast"}}]}]})");
    // A single bad field fails the whole load: no scene is returned and the reason is kept in
    // Error(), which must be set before its text is read.
    EXPECT_EQ(engine->scenes.LoadScene(SceneManager::ReferenceTo("bad")), nullptr);
    ASSERT_TRUE(engine->scenes.Error());
    // The path locates the value by zero-based index: first object, first behaviour, then the
    // field's name.
    EXPECT_THAT(engine->scenes.Error()->what(),
                ::testing::HasSubstr("/objects/0/behaviours/0/fields/speed: expected a number"));
}

}  // namespace
}  // namespace zorvic::platform
