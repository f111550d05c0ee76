/*
 * Runs the system that turns request entities into floating numbers, frame by frame and without a
 * real clock. A test adds a SpawnFloatingNumberComponent to a new entity and steps a frame; the
 * system consumes the entity and shows a number from its pool. Tweens then pop, raise and fade the
 * number until its time is up and it returns to the pool with an InPoolMarker. Start has to come
 * before the first step, and anything the system loads there, such as its template name, has to be
 * set earlier still.
 */
#include "ui/FloatingNumbersSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "UiTestSupport.h"
#include "core/InPoolMarker.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Random.h"
#include "ui/FloatingTextComponent.h"
#include "ui/SpawnFloatingNumberComponent.h"
#include "ui/UiRegistration.h"

namespace zorvic::ui {
namespace {

using platform::Vector3;

class FloatingNumbersSystemTest : public testing::UiTest {
protected:
    // The seed is fixed, so the random shifts are the same on each run. The fixture owns the
    // generator and the service only points to it.
    FloatingNumbersSystemTest() { platform::Service<platform::Random>::Set(&random); }

    void Start() { system.Start(world); }

    // One frame by hand, in a set order: the clock first, since the later calls read it, then the
    // system, so that a number made in this frame has its tweens advanced in the same frame, and
    // destroyed objects last.
    void Step(float deltaTime = platform::Time::kFixedStep) {
        platform::Time::BeginFrame(deltaTime);
        engine->scenes.RunFirstFrames();
        system.Update(platform::Time::deltaTime);
        tweens.Update(platform::Time::deltaTime, platform::Time::unscaledDeltaTime);
        engine->scenes.FlushDestroyed();
    }

    // A timeAlive of 0 asks for the system's default lifetime.
    platform::Entity Request(const std::string& text, Vector3 at, float timeAlive = 0) {
        const platform::Entity entity = world.NewEntity();
        world.Set<SpawnFloatingNumberComponent>(
            entity,
            SpawnFloatingNumberComponent{text, at, platform::Color{0.5f, 0.5f, 0.5f, 1}, 2.8f, timeAlive});
        return entity;
    }

    // The numbers out of the pool.
    std::vector<FloatingNumber*> Live() {
        std::vector<FloatingNumber*> live;
        // Parked numbers keep their component, so the marker is what tells them from the ones on
        // show.
        auto& filter =
            world.GetFilter<platform::With<FloatingTextComponent>, platform::Without<core::InPoolMarker>>();
        for (platform::Entity entity : filter.Iterate())
            live.push_back(world.Get<FloatingTextComponent>(entity).floatingNumber);
        return live;
    }

    // Seconds a number requested now stays out of the pool, in frames of 1/60 s.
    float Lifetime(float timeAlive) {
        Request("7", Vector3(0), timeAlive);
        float lived = 0;
        Step();
        // The limit of 10 seconds ends the loop if a number never goes back, and the comparison in
        // the test then fails instead of hanging.
        while (!Live().empty() && lived < 10) {
            lived += platform::Time::kFixedStep;
            Step();
        }
        return lived;
    }

    platform::Random random{7};
    FloatingNumbersSystem system;
};

TEST_F(FloatingNumbersSystemTest, RequestBecomesANumberAboveThePointFacingLikeTheCamera) {
    platform::SceneObject& camera = scene.CreateObject("Camera");
    camera.tag = "MainCamera";
    // Pitched about x only, so the camera's right still runs along the world's x and the random
    // shift cannot touch y or z.
    camera.transform.SetEulerAngles(Vector3(40, 0, 0));
    camera.AddBehaviour<platform::Camera>();
    Start();

    const platform::Entity request = Request("12", Vector3(3, 1, 5));
    Step();
    EXPECT_FALSE(world.IsAlive(request));  // the request entity is gone with its request
    ASSERT_EQ(Live().size(), 1u);
    FloatingNumber& number = *Live()[0];
    const Vector3 at = number.GetTransform().Position();
    // The request was at height 1; the number starts half a unit above it.
    EXPECT_FLOAT_EQ(at.y, 1.5f + 0.0f);
    EXPECT_FLOAT_EQ(at.z, 5.0f);
    // x was 3, and the shift is at most one unit either way.
    EXPECT_GE(at.x, 2.0f);
    EXPECT_LE(at.x, 4.0f);
    const platform::Quaternion turned = number.GetTransform().Rotation();
    // A quaternion and its negative are the same turn, so the dot product may be 1 or -1; the
    // absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(turned, camera.transform.Rotation())), 1.0f, 1e-5f);
    EXPECT_EQ(number.text->GetText(), "12");
    EXPECT_EQ(number.text->fontSize, 2.8f);
    EXPECT_EQ(number.text->color.r, 0.5f);
}

TEST_F(FloatingNumbersSystemTest, NumberLivesItsTimeThenGoesBackToThePool) {
    Start();
    // The count moves in whole frames of about 0.017 s, so the tolerance is a little more than one
    // frame.
    EXPECT_NEAR(Lifetime(0), FloatingNumbersSystem::kDefaultTimeAlive, 0.02f);
    EXPECT_NEAR(Lifetime(0.5f), 0.5f, 0.02f);

    ASSERT_EQ(system.GetPool().cachedObjects.size(), 1u);  // one number served both
    FloatingNumber* parked = system.GetPool().cachedObjects.back().item;
    EXPECT_FALSE(parked->GetSceneObject().ActiveSelf());
    // Cleared on return, so that the next use sets the number up afresh.
    EXPECT_FALSE(parked->initialized);
    EXPECT_TRUE(world.Has<core::InPoolMarker>(parked->GetSceneObject().GetEntity()));

    Request("again", Vector3(0));
    Step();
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_EQ(Live()[0], parked);  // last in, first out
    EXPECT_TRUE(parked->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(world.Has<core::InPoolMarker>(parked->GetSceneObject().GetEntity()));
}

TEST_F(FloatingNumbersSystemTest, NumberPopsThenRisesAndFades) {
    Start();
    Request("5", Vector3(0, 0, 0), 1.0f);
    // A step of no time creates the number but leaves its tweens at their start, where the scale
    // is 0.
    Step(0.0f);
    FloatingNumber& number = *Live().at(0);
    // The scale the pop settles on, taken from the number itself so the checks do not depend on
    // the template's size.
    const float own = number.OwnScale().x;
    const float startY = number.GetTransform().Position().y;
    EXPECT_EQ(number.Body()->scale.x, 0.0f);

    float largest = 0;
    for (int i = 0; i < 20; ++i) {  // the pop: 0.2 s
        Step(0.01f);
        // The peak has to be caught on the way, because by the end of the pop the scale is back at
        // its own size.
        largest = std::max(largest, number.Body()->scale.x);
    }
    EXPECT_GT(largest, own);  // overshoots
    EXPECT_NEAR(number.Body()->scale.x, own, 1e-4f);
    // Rise and fade wait for the pop to finish: height and opacity are still unchanged here.
    EXPECT_NEAR(number.GetTransform().Position().y, startY, 1e-4f);
    EXPECT_NEAR(number.text->color.a, 1.0f, 1e-4f);

    Step(0.25f);  // half the rise's time: more than half of its 1.5 units, less than all (eased)
    Step(0.25f);
    const float risen = number.GetTransform().Position().y - startY;
    EXPECT_GT(risen, 0.75f);
    EXPECT_LT(risen, 1.5f);
    EXPECT_LT(number.text->color.a, 1.0f);
    EXPECT_GT(number.text->color.a, 0.5f);  // the fade lasts twice as long

    // Reused, the number starts over: popped from nothing, opaque again.
    Step(0.25f);
    // 0.2 + 4 * 0.25 = 1.2 s have passed, beyond the 1.0 s asked for, so the number is back in the
    // pool.
    Step(0.25f);
    ASSERT_TRUE(Live().empty());
    // The pool holds only this number, so the request reuses it and the reference taken above
    // still shows the live one.
    Request("6", Vector3(0), 1.0f);
    Step(0.0f);
    EXPECT_EQ(number.Body()->scale.x, 0.0f);
    EXPECT_EQ(number.text->color.a, 1.0f);
}

TEST_F(FloatingNumbersSystemTest, ShiftAlongRightIsRandomWithinAUnit) {
    Start();
    std::set<float> shifts;
    // All at x = 10, so a shift of up to one unit keeps them between 9 and 11.
    for (int i = 0; i < 40; ++i) Request("1", Vector3(10, 0, 0));
    Step();
    for (FloatingNumber* number : Live()) {
        const float x = number->GetTransform().Position().x;
        EXPECT_GE(x, 9.0f);
        EXPECT_LE(x, 11.0f);
        shifts.insert(x);
    }
    EXPECT_EQ(Live().size(), 40u);
    // The set drops equal positions; more than 30 different ones out of 40 rules out a fixed or
    // coarse shift.
    EXPECT_GT(shifts.size(), 30u);
}

TEST_F(FloatingNumbersSystemTest, WithoutATemplateRequestsAreDropped) {
    // Set before Start, which looks the template up and gives the warning.
    system.floatingTextTemplate = "ui/NoSuchNumber";
    Start();
    EXPECT_TRUE(HasWarning("no template \"ui/NoSuchNumber\""));
    const platform::Entity request = Request("3", Vector3(0));
    Step();
    // The request is still consumed, so requests do not pile up while there is nothing to show
    // them with.
    EXPECT_FALSE(world.IsAlive(request));
    EXPECT_TRUE(Live().empty());
}

TEST_F(FloatingNumbersSystemTest, AtMostSoManyFloatAtOnceAndThePoolStaysThatSmall) {
    Start();
    // 40 more than may be shown at once, so the limit has to act within a single frame.
    const std::size_t many = FloatingNumbersSystem::kMaxShown + 40;
    std::vector<platform::Entity> requests;
    for (std::size_t i = 0; i < many; ++i) requests.push_back(Request(std::to_string(i), Vector3(0)));
    Step();
    // The surplus is dropped, not queued: the loop below finds those requests gone as well.
    EXPECT_EQ(Live().size(), FloatingNumbersSystem::kMaxShown);
    for (platform::Entity request : requests) EXPECT_FALSE(world.IsAlive(request)) << "every request is consumed";
    // Once they are gone, the next ones float again, out of the same pool.
    for (int frame = 0; frame < 200 && !Live().empty(); ++frame) Step();
    ASSERT_TRUE(Live().empty());
    // The dropped requests made no objects; the pool is exactly as large as the limit.
    EXPECT_EQ(system.GetPool().cachedObjects.size(), FloatingNumbersSystem::kMaxShown);
    for (std::size_t i = 0; i < many; ++i) Request("again", Vector3(0));
    Step();
    EXPECT_EQ(Live().size(), FloatingNumbersSystem::kMaxShown);
    // An empty pool with the full number on show means that the second wave took back each number
    // of the first.
    EXPECT_TRUE(system.GetPool().cachedObjects.empty());
}

}  // namespace
}  // namespace zorvic::ui
