#include "platform/scene/Camera.h"

#include <gtest/gtest.h>

#include "platform/base/Service.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace zorvic::platform {
namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        ServiceRegistry::ResetAll();
        Screen::Reset();
    }
    ~CameraTest() override {
        scene.DestroyAll();
        ServiceRegistry::ResetAll();
        Screen::Reset();
    }
    Camera& Make(const std::string& tag = "Untagged") {
        SceneObject& object = scene.CreatePending("Camera");
        object.tag = tag;
        auto& camera = object.AddBehaviour<Camera>();
        scene.CompleteCreation(object);
        return camera;
    }
    Scene scene{"main"};
};

TEST_F(CameraTest, TheTaggedCameraIsMainOtherwiseTheFirst) {
    Camera& first = Make();
    EXPECT_EQ(Camera::Main(), &first);
    Camera& second = Make();
    EXPECT_EQ(Camera::Main(), &first);
    Camera& tagged = Make("MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);
    Make("MainCamera");  // a second tagged one does not take over
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.GetSceneObject().Destroy();
    scene.FlushDestroyed();
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)second;
}

TEST_F(CameraTest, WorldToScreenCountsFromTheBottomLeft) {
    Camera& camera = Make();
    camera.GetTransform().SetPosition({0, 0, -10});
    const Vector3 ahead = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(ahead.x, 640.0f);
    EXPECT_FLOAT_EQ(ahead.y, 360.0f);
    EXPECT_FLOAT_EQ(ahead.z, 10.0f);
    const Vector3 upRight = camera.WorldToScreenPoint({1, 1, 0});
    EXPECT_GT(upRight.x, 640.0f);
    EXPECT_GT(upRight.y, 360.0f);  // up on the screen is a larger y
    // At the edge of the vertical field of view: the top of the screen.
    const float half = std::tan(glm::radians(camera.fieldOfView) * 0.5f) * 10.0f;
    EXPECT_NEAR(camera.WorldToScreenPoint({0, half, 0}).y, 720.0f, 1e-3f);
    Screen::width = 200;
    Screen::height = 100;
    EXPECT_FLOAT_EQ(camera.WorldToScreenPoint({0, 0, 0}).x, 100.0f);
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -20}).z, 0.0f);  // behind
}

TEST_F(CameraTest, ProjectFollowsTheCameraTurn) {
    // Turned to look along +X: a point further along +Z is now on the left.
    const Quaternion turned = Transform::FromEulerAngles({0, 90, 0});
    const Vector3 p = Camera::Project({0, 0, 0}, turned, 60.0f, {10, 0, 2}, {1280, 720});
    EXPECT_LT(p.x, 640.0f);
    EXPECT_FLOAT_EQ(p.z, 10.0f);
}

}  // namespace
}  // namespace zorvic::platform
