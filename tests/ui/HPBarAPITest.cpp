#include "ui/HPBarAPI.h"

#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.h"
#include "economy/LootResourcesExtension.h"
#include "platform/scene/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace zorvic::ui {
namespace {

class HPBarAPITest : public testing::UiTest {
protected:
    HPBarAPITest() {
        auto canvas = std::make_unique<platform::Canvas>("HPBarCanvas");
        canvas->renderMode = platform::RenderMode::World;
        canvas->SetActive(false);
        auto& rect = canvas->Add<platform::Widget>("Bar");
        trail = &rect.Add<platform::Image>("Trail");
        fill = &rect.Add<platform::Image>("Fill");
        number = &rect.Add<platform::Text>("HP");
        loot = &canvas->Add<platform::Text>("Loot");
        platform::SceneObject& object = PendingWithCanvas("HPBar", std::move(canvas));
        bar = &object.AddBehaviour<HPBarAPI>();
        bar->canvas = &rect;
        bar->hpSlider = fill;
        bar->hpSlider2 = trail;
        bar->hp = number;
        bar->costView = loot;
        bar->maxHP = 300;
        scene.CompleteCreation(object);
    }

    // Ticks the bar for about that many seconds in frames of 1/100 s.
    void Tick(float seconds) {
        const int frames = static_cast<int>(seconds * 100.0f + 0.5f);
        for (int i = 0; i < frames; ++i) bar->Process(0.01f);
    }

    platform::Image* fill = nullptr;
    platform::Image* trail = nullptr;
    platform::Text* number = nullptr;
    platform::Text* loot = nullptr;
    HPBarAPI* bar = nullptr;
};

TEST_F(HPBarAPITest, FirstHitTrailsAfterTheDelayAndClosesTheGapInFourTenths) {
    bar->UpdateValue(0.6f, false);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f);  // the red part drops at once
    EXPECT_TRUE(bar->IsShown());
    EXPECT_FLOAT_EQ(bar->speed, 1.0f);  // gap 0.4 over 0.4 s

    struct Point {
        float at;
        float trailing;
    };
    const Point timeline[] = {{0.1f, 1.0f},  {0.25f, 1.0f}, {0.35f, 0.9f},
                              {0.55f, 0.7f}, {0.65f, 0.6f}, {1.5f, 0.6f}};
    float now = 0;
    for (const Point& point : timeline) {
        Tick(point.at - now);
        now = point.at;
        // Within one frame's step: the delay ends in the frame that crosses it.
        EXPECT_NEAR(trail->FillAmount(), point.trailing, 0.0101f) << "at " << point.at << " s";
    }
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f);
}

TEST_F(HPBarAPITest, HitWhileTrailingKeepsGoingAtTheSlowerRate) {
    bar->UpdateValue(0.6f, false);
    Tick(0.45f);  // about 0.2 s into the trail
    const float trailing = trail->FillAmount();
    ASSERT_NEAR(trailing, 0.8f, 0.0101f);

    bar->UpdateValue(0.4f, false);
    const float rate = (trailing - 0.4f) / 0.65f;
    EXPECT_NEAR(bar->speed, rate, 1e-5f);
    EXPECT_LE(bar->remainingTimeToChange, 0.0f);  // the delay does not start over
    Tick(0.1f);
    EXPECT_NEAR(trail->FillAmount(), trailing - 0.1f * rate, 1e-4f);
    Tick(0.55f);
    EXPECT_NEAR(trail->FillAmount(), 0.4f, 1e-3f);  // gap closed in 0.65 s
    Tick(0.5f);
    EXPECT_NEAR(trail->FillAmount(), 0.4f, 1e-6f);  // and never below the red part
}

TEST_F(HPBarAPITest, HidesTwoSecondsAfterTheLastHit) {
    bar->UpdateValue(0.9f, false);
    Tick(1.5f);
    bar->UpdateValue(0.8f, false);
    Tick(1.95f);
    EXPECT_TRUE(bar->IsShown());
    Tick(0.1f);
    EXPECT_FALSE(bar->IsShown());
}

TEST_F(HPBarAPITest, EmptyBarHidesOnceTheTrailReachesZero) {
    bar->UpdateValue(-0.5f, false);  // overkill counts as empty
    EXPECT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_EQ(number->GetText(), "0");
    Tick(0.5f);
    EXPECT_TRUE(bar->IsShown());
    Tick(0.3f);
    EXPECT_EQ(trail->FillAmount(), 0.0f);
    EXPECT_FALSE(bar->IsShown());  // with time left on the hide timer
}

TEST_F(HPBarAPITest, RegenerationNeverShowsAHiddenBar) {
    bar->UpdateValue(0.5f, false);
    Tick(2.5f);
    ASSERT_FALSE(bar->IsShown());

    bar->UpdateValue(0.7f, true);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.7f);
    EXPECT_EQ(number->GetText(), "210");
    Tick(0.1f);
    EXPECT_FALSE(bar->IsShown());
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.7f);  // the trail is never below the red part

    // Nor does it keep a shown bar up for longer.
    bar->UpdateValue(0.6f, false);
    Tick(1.5f);
    bar->UpdateValue(0.65f, true);
    Tick(0.6f);
    EXPECT_FALSE(bar->IsShown());
}

TEST_F(HPBarAPITest, ABarAtRestWakesForEveryWayOfShowingIt) {
    bar->UpdateValue(0.5f, false);
    Tick(30);  // long at rest: hidden, the trail on the fill, both timers run out
    ASSERT_FALSE(bar->IsShown());
    ASSERT_FLOAT_EQ(trail->FillAmount(), 0.5f);

    bar->SetShow(true);  // shown with no time left: the next frame hides it again
    EXPECT_TRUE(bar->IsShown());
    Tick(0.01f);
    EXPECT_FALSE(bar->IsShown());

    bar->SetShow(true, 1.0f);
    Tick(0.95f);
    EXPECT_TRUE(bar->IsShown());
    Tick(0.1f);
    EXPECT_FALSE(bar->IsShown());

    bar->UpdateValue(0.3f, false);  // a hit after the rest trails as the first one did
    Tick(0.2f);
    EXPECT_NEAR(trail->FillAmount(), 0.5f, 1e-6f);
    Tick(0.45f);
    EXPECT_NEAR(trail->FillAmount(), 0.3f, 0.0101f);
    EXPECT_TRUE(bar->IsShown());
}

TEST_F(HPBarAPITest, InitSetsTheLootLineAndTheFills) {
    const economy::LootResources wood{{{economy::ResourceType::Wood, 12}, {economy::ResourceType::Gold, 3}}};
    bar->Init(wood, 0.3f);
    EXPECT_EQ(loot->GetText(), economy::LootResourcesExtension::ToStringCost(wood));
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.3f);
    EXPECT_TRUE(bar->isInited);
    EXPECT_FALSE(bar->IsShown());

    const platform::Color plain = fill->color;
    bar->Init(wood, false);
    EXPECT_FALSE(number->ActiveSelf());
    EXPECT_EQ(fill->color, plain);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);

    bar->Init(wood, true);
    EXPECT_TRUE(number->ActiveSelf());
    EXPECT_EQ(fill->color, (platform::Color{1.0f, 0.2f, 0.2f, 1.0f}));
    EXPECT_EQ(number->GetText(), "300");
    EXPECT_TRUE(bar->IsShown());  // the full update shows it for its 2 s
    Tick(2.1f);
    EXPECT_FALSE(bar->IsShown());

    bar->SetShow(true, 0.5f);
    Tick(0.4f);
    EXPECT_TRUE(bar->IsShown());
    Tick(0.2f);
    EXPECT_FALSE(bar->IsShown());
}

TEST_F(HPBarAPITest, FacesTheCameraOnceItsCanvasHasOne) {
    platform::SceneObject& camera = scene.CreateObject("Camera");
    camera.tag = "MainCamera";
    camera.transform.SetEulerAngles(platform::Vector3(35, 180, 0));
    camera.AddBehaviour<platform::Camera>();

    bar->SetShow(true);
    EXPECT_EQ(bar->cameraTransform, nullptr);  // no world camera on the canvas yet
    bar->canvasC->hasEventCamera = true;
    bar->SetShow(true);
    ASSERT_EQ(bar->cameraTransform, &camera.transform);
    EXPECT_NEAR(std::abs(glm::dot(bar->GetTransform().Rotation(), camera.transform.Rotation())), 1.0f, 1e-5f);

    camera.transform.SetEulerAngles(platform::Vector3(20, 90, 0));
    bar->UpdateValue(0.5f, false);
    Tick(0.05f);
    EXPECT_NEAR(std::abs(glm::dot(bar->GetTransform().Rotation(), camera.transform.Rotation())), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace zorvic::ui
