// The screen-edge arrows on the booted game stay off the HUD's panels (the
// wallet, the hero's panel, the bag button) and still point at their targets;
// they are laid out when the window draws, from where the frame saw their targets.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "app/BootedGameTest.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/widgets/CanvasRegistry.h"
#include "ui/MarkerManager.h"

namespace zorvic::ui {
namespace {

using platform::Service;
using platform::Vector2;
using platform::Vector3;

class MarkerPlacementTest : public testing::BootedGameTest {
protected:
    // Boots on the default screen and lets the frames run; the camera and the hero as they stand then.
    void BootAndSettle(int frames) {
        platform::Screen::Reset();
        Boot();
        Frames(frames);
        camera = platform::Camera::Main();
        ASSERT_TRUE(camera);
        hero = Hero().GetTransform().Position();
        right = camera->GetTransform().Right();
    }
    Vector2 DrawnAt(const Marker& arrow) {
        Service<platform::CanvasRegistry>::Get().PrepareDraw();
        return arrow.Root().rect.anchorMin * screen;
    }

    const platform::Camera* camera = nullptr;
    const Vector2 screen{platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight};
    Vector3 hero{0}, right{0};
};

class Unmarked : public IMarkable {
public:
    void SetVisible(bool) override {}
};

bool Overlap(Vector2 at, Vector2 half, const MarkerManager::Area& a) {
    return at.x - half.x < a.max.x && at.x + half.x > a.min.x && at.y - half.y < a.max.y && at.y + half.y > a.min.y;
}

TEST_F(MarkerPlacementTest, ArrowsStayOffTheHudPanelsAndPointAtTheirTargets) {
    platform::Screen::Reset();
    Boot();
    auto& manager = Service<MarkerManager>::Get();
    const platform::Camera* camera = platform::Camera::Main();
    ASSERT_TRUE(camera);
    const Vector2 screen(platform::Screen::width, platform::Screen::height);

    // The panels, found the way the manager finds them: each path names a real widget.
    std::vector<MarkerManager::Area> panels;
    for (const std::string& path : manager.keepOff) {
        const auto slash = path.find('/');
        bool found = false;
        for (const platform::Canvas* canvas : Service<platform::CanvasRegistry>::Get().All()) {
            if (canvas->name != path.substr(0, slash)) continue;
            const platform::Widget* panel = canvas->Find(path.substr(slash + 1));
            MarkerManager::Area area;
            if (panel && canvas->ScreenRectOf(*panel, screen, area.min, area.max)) {
                panels.push_back(area);
                found = true;
            }
        }
        EXPECT_TRUE(found) << path;
    }
    ASSERT_EQ(panels.size(), 3u);

    // Targets far out all round the hero, so arrows sit along every edge and in every corner.
    platform::Scene& scene = Hero().GetSceneObject().GetScene();
    const Vector3 hero = Hero().GetTransform().Position();
    const Vector3 right = camera->GetTransform().Right();
    Vector3 ahead = camera->GetTransform().Forward();
    ahead.y = 0;
    ahead = glm::normalize(ahead);
    Unmarked owner;
    std::vector<platform::SceneObject*> targets;
    std::vector<Marker*> arrows;
    constexpr int kTargets = 72;
    for (int i = 0; i < kTargets; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kTargets;
        platform::SceneObject& target = scene.CreateObject("far target");
        target.transform.SetPosition(hero + (right * std::cos(angle) + ahead * std::sin(angle)) * 60.0f);
        targets.push_back(&target);
        arrows.push_back(manager.GetMarker(owner, target.transform, MarkerType::Common));
    }
    Frames(1);
    Service<platform::CanvasRegistry>::Get().PrepareDraw();

    const Vector2 half = manager.size * 0.5f;
    int slid = 0;
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        const Marker& arrow = *arrows[i];
        ASSERT_TRUE(arrow.Root().ActiveSelf()) << "target " << i << " is off screen";
        const Vector2 at = arrow.Root().rect.anchorMin * screen;
        for (const MarkerManager::Area& panel : panels) EXPECT_FALSE(Overlap(at, half, panel)) << "arrow " << i;
        // Where it would sit without the panels.
        const Vector3 s = camera->WorldToScreenPoint(targets[i]->transform.Position());
        float unused = 0;
        const Vector3 edge = MarkerManager::EdgePosition(s, manager.screenCentre, manager.screenBounds, unused);
        if (glm::distance(Vector2(edge), at) < 0.5f) continue;
        ++slid;
        // Slid along the edge, it turns to keep pointing at the target (the
        // camera may have moved a little since the arrows were placed).
        const Vector2 aim = s.z < 0 ? Vector2(manager.screenCentre) * 2.0f - Vector2(s) : Vector2(s);
        const float towards = std::atan2(aim.y - at.y, aim.x - at.x) * 180.0f / std::numbers::pi_v<float>;
        EXPECT_NEAR(std::remainder(arrow.Root().rotation + 90.0f - towards, 360.0f), 0.0f, 2.0f) << "arrow " << i;
    }
    EXPECT_GT(slid, 0) << "some arrows would have sat on a panel";
    for (Marker* arrow : arrows) manager.Remove(arrow);
    for (platform::SceneObject* target : targets) target->Destroy();
}

TEST_F(MarkerPlacementTest, AnArrowIsPlacedWhenDrawnFromWhereTheFrameSawItsTarget) {
    ASSERT_NO_FATAL_FAILURE(BootAndSettle(0));
    auto& manager = Service<MarkerManager>::Get();
    platform::SceneObject& target = Hero().GetSceneObject().GetScene().CreateObject("far target");
    Unmarked owner;
    target.transform.SetPosition(hero + right * 60.0f);
    Marker* arrow = manager.GetMarker(owner, target.transform, MarkerType::Common);
    auto drawnAt = [&] { return DrawnAt(*arrow); };
    auto edgeOf = [&](Vector3 s) {
        float unused = 0;
        return Vector2(MarkerManager::EdgePosition(s, manager.screenCentre, manager.screenBounds, unused));
    };
    // Near where the camera shows it now (the camera follows the hero after the arrows look).
    auto nearEdgeOfTarget = [&](Vector2 at) {
        return glm::distance(at, edgeOf(camera->WorldToScreenPoint(target.transform.Position()))) < 4.0f;
    };
    Frames(1);
    ASSERT_TRUE(arrow->Root().ActiveSelf()) << "off screen to the right";
    const Vector2 onRight = drawnAt();
    EXPECT_GT(onRight.x, screen.x / 2) << "on the right edge";
    EXPECT_TRUE(nearEdgeOfTarget(onRight));

    // Moved after the frame looked: the drawing still shows what that frame saw.
    target.transform.SetPosition(hero - right * 60.0f);
    EXPECT_EQ(drawnAt(), onRight);
    Frames(1);
    const Vector2 onLeft = drawnAt();
    EXPECT_LT(onLeft.x, screen.x / 2) << "the next frame follows it to the left edge";
    EXPECT_TRUE(nearEdgeOfTarget(onLeft));

    // On screen it hides; off screen again it is placed anew, not where it last stood.
    target.transform.SetPosition(hero);
    Frames(1);
    EXPECT_FALSE(arrow->Root().ActiveSelf()) << "its target is in view";
    drawnAt();
    target.transform.SetPosition(hero + right * 60.0f);
    Frames(1);
    ASSERT_TRUE(arrow->Root().ActiveSelf());
    EXPECT_TRUE(nearEdgeOfTarget(drawnAt()));

    manager.Remove(arrow);
    target.Destroy();
}

TEST_F(MarkerPlacementTest, WithTheCameraStillAnArrowFollowsATargetItsParentMoves) {
    ASSERT_NO_FATAL_FAILURE(BootAndSettle(120));  // the camera settles behind the idle hero
    auto& manager = Service<MarkerManager>::Get();

    platform::Scene& scene = Hero().GetSceneObject().GetScene();
    platform::SceneObject& parent = scene.CreateObject("carrier");
    platform::SceneObject& target = scene.CreateObject("carried target");
    ASSERT_TRUE(target.transform.SetParent(&parent.transform, false));
    target.transform.SetLocalPosition(right * 60.0f);
    parent.transform.SetPosition(hero);
    Unmarked owner;
    Marker* arrow = manager.GetMarker(owner, target.transform, MarkerType::Common);
    const std::uint32_t still = camera->GetTransform().WorldVersion();
    auto frame = [&] {
        Frames(1);
        return DrawnAt(*arrow);
    };

    EXPECT_GT(frame().x, screen.x / 2) << "off screen to the right";
    ASSERT_TRUE(arrow->Root().ActiveSelf());
    parent.transform.SetPosition(hero - right * 120.0f);
    EXPECT_LT(frame().x, screen.x / 2) << "carried off to the left";
    EXPECT_TRUE(arrow->Root().ActiveSelf());
    parent.transform.SetPosition(hero - right * 60.0f);
    frame();
    EXPECT_FALSE(arrow->Root().ActiveSelf()) << "carried into view";
    parent.transform.SetPosition(hero);
    EXPECT_GT(frame().x, screen.x / 2);
    EXPECT_TRUE(arrow->Root().ActiveSelf());
    EXPECT_EQ(camera->GetTransform().WorldVersion(), still) << "the camera stood still all along";

    manager.Remove(arrow);
    target.Destroy();
    parent.Destroy();
}

}  // namespace
}  // namespace zorvic::ui
