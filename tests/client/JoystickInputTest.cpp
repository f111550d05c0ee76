/*
 * Drives the joystick through key, stick and pointer events and checks the one direction that
 * comes out of Axes(). Keys, stick and drag feed the same answer, with a held pointer ahead of the
 * stick and a pushed stick ahead of the keys. Pointer positions are in screen space with y down,
 * while the axes have y up, so vertical drags change sign. Drag length turns into speed between
 * the dead zone's edge and the full radius. The parameterised suites build a new input for each
 * case, so no press carries over.
 */
#include "client/JoystickInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvic::client {
namespace {

struct KeyCase {
    // Pressed in this order and never released; a direction may appear twice to stand for two keys
    // bound to it.
    std::vector<Direction> held;
    glm::vec2 axes;
};

class JoystickKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(JoystickKeysTest, KeysGiveUnitDirections) {
    JoystickInput input;
    for (Direction d : GetParam().held) input.Key(d, true);
    const glm::vec2 axes = input.Axes();
    EXPECT_NEAR(axes.x, GetParam().axes.x, 1e-5f);
    EXPECT_NEAR(axes.y, GetParam().axes.y, 1e-5f);
}

// One over the square root of two: two perpendicular keys must give a vector of length 1, not
// 1.41, or diagonal runs would be faster.
const float kDiagonal = 0.70710678f;
// Opposite keys cancel to zero, and Up pressed twice still gives 1 rather than 2, so the press
// count must not leak into the speed.
INSTANTIATE_TEST_SUITE_P(Keys, JoystickKeysTest,
                         ::testing::Values(KeyCase{{}, {0, 0}}, KeyCase{{Direction::Up}, {0, 1}},
                                           KeyCase{{Direction::Left}, {-1, 0}},
                                           KeyCase{{Direction::Right, Direction::Down},
                                                   {kDiagonal, -kDiagonal}},
                                           KeyCase{{Direction::Left, Direction::Right}, {0, 0}},
                                           KeyCase{{Direction::Up, Direction::Up}, {0, 1}}));

// Presses are counted per direction: two presses and one release leave one, so the hero keeps
// moving until the second release. The count must also stop at zero, or the stray release would
// swallow the next press.
TEST(JoystickInputTest, KeyHeldTwiceNeedsBothReleases) {
    JoystickInput input;
    input.Key(Direction::Up, true);  // W
    input.Key(Direction::Up, true);  // and the arrow
    input.Key(Direction::Up, false);
    EXPECT_EQ(input.Axes(), glm::vec2(0, 1));
    input.Key(Direction::Up, false);
    EXPECT_EQ(input.Axes(), glm::vec2(0, 0));
    input.Key(Direction::Up, false);  // a release without a press changes nothing
    input.Key(Direction::Up, true);
    EXPECT_EQ(input.Axes(), glm::vec2(0, 1));
}

TEST(JoystickInputTest, DragSteersFromWhereItBeganScreenYUp) {
    JoystickInput input;
    input.PointerDown(JoystickInput::kMouse, {400, 300});
    // Half-way between the dead zone's edge and full deflection.
    const float half = (JoystickInput::kDragDeadZone + JoystickInput::kDragRadius) * 0.5f;
    // Speed is (drag - dead zone) / (radius - dead zone), so the midpoint of the two gives 0.5.
    // Dividing by the radius alone would make the speed jump at the dead zone's edge.
    input.PointerMove(JoystickInput::kMouse, {400 + half, 300});
    EXPECT_NEAR(input.Axes().x, 0.5f, 1e-5f);
    input.PointerMove(JoystickInput::kMouse, {400, 300 - JoystickInput::kDragRadius * 3.0f});
    EXPECT_NEAR(input.Axes().y, 1.0f, 1e-5f);  // dragged up, clamped to full
    const auto drag = input.ActiveDrag();
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->origin, glm::vec2(400, 300));
    // The pointer is three radii away, but the knob stops one radius from the origin. Up on the
    // screen is a smaller y, hence the minus.
    EXPECT_NEAR(drag->knob.y, 300 - JoystickInput::kDragRadius, 1e-3f);
    input.PointerUp(JoystickInput::kMouse);
    EXPECT_EQ(input.Axes(), glm::vec2(0, 0));
    EXPECT_FALSE(input.ActiveDrag());
}

struct DeadZoneCase {
    float drag;    // points from where the press began
    float speed;   // the axes' length
    bool visible;  // the stick is drawn
};

class JoystickDragDeadZoneTest : public ::testing::TestWithParam<DeadZoneCase> {};

// A tap or a trembling finger does not run the hero; a drag starts from a
// walk at the dead zone's edge.
TEST_P(JoystickDragDeadZoneTest, SmallDragsDoNotSteer) {
    // The slanted direction shows that the dead zone and the clamp work on the drag's length, not
    // on x and y separately.
    for (const glm::vec2 direction : {glm::vec2(1, 0), glm::vec2(0, -1), glm::normalize(glm::vec2(-1, 1))}) {
        JoystickInput input;
        input.PointerDown(JoystickInput::kMouse, {400, 300});
        input.PointerMove(JoystickInput::kMouse, glm::vec2(400, 300) + direction * GetParam().drag);
        EXPECT_NEAR(glm::length(input.Axes()), GetParam().speed, 1e-4f) << GetParam().drag;
        EXPECT_EQ(input.ActiveDrag().has_value(), GetParam().visible) << GetParam().drag;
        // A drag that does not steer has no direction to compare; otherwise the axes must point
        // along the drag with y flipped.
        if (GetParam().speed > 0) {
            EXPECT_NEAR(input.Axes().x, direction.x * GetParam().speed, 1e-4f);
            EXPECT_NEAR(input.Axes().y, -direction.y * GetParam().speed, 1e-4f);
        }
    }
}

// The drag of dead zone + 6 expects 0.1, which holds only while radius minus dead zone is 60 (6 /
// 60). Changing either constant so that the gap differs means changing this case too. The stick's
// visibility switches together with the speed.
INSTANTIATE_TEST_SUITE_P(Drags, JoystickDragDeadZoneTest,
                         ::testing::Values(DeadZoneCase{0, 0, false}, DeadZoneCase{2, 0, false},
                                           DeadZoneCase{JoystickInput::kDragDeadZone - 0.5f, 0, false},
                                           DeadZoneCase{JoystickInput::kDragDeadZone + 6, 0.1f, true},
                                           DeadZoneCase{JoystickInput::kDragRadius, 1, true},
                                           DeadZoneCase{JoystickInput::kDragRadius * 4, 1, true}));

TEST(JoystickInputTest, OnlyTheFirstPointerSteers) {
    JoystickInput input;
    input.PointerDown(7, {100, 100});
    input.PointerDown(8, {500, 500});
    // Pointer 8 moves 100 points, yet the axes stay zero because pointer 7 holds the drag and has
    // not moved. Its release must not end pointer 7's drag either.
    input.PointerMove(8, {600, 500});
    EXPECT_EQ(input.Axes(), glm::vec2(0, 0));
    input.PointerUp(8);
    input.PointerMove(7, {100, 100 + JoystickInput::kDragRadius});
    EXPECT_NEAR(input.Axes().y, -1.0f, 1e-5f);
}

TEST(JoystickInputTest, StickHasADeadZoneAndBeatsTheKeys) {
    JoystickInput input;
    input.Key(Direction::Left, true);
    // The length is about 0.11, inside the stick's dead zone, so the stick counts as untouched and
    // the held Left key decides.
    input.Stick({0.1f, 0.05f});  // resting stick: keys still steer
    EXPECT_EQ(input.Axes(), glm::vec2(-1, 0));
    input.Stick({0.0f, -1.0f});  // pushed up (SDL's y is down)
    EXPECT_NEAR(input.Axes().y, 1.0f, 1e-5f);
    EXPECT_NEAR(input.Axes().x, 0.0f, 1e-5f);
    // Half of the range left beyond the dead zone, so the rescaled speed is 0.5, just as for a
    // drag.
    input.Stick({0.0f, -(JoystickInput::kDeadZone + (1.0f - JoystickInput::kDeadZone) * 0.5f)});
    EXPECT_NEAR(input.Axes().y, 0.5f, 1e-5f);
    // A drag beats the stick.
    input.PointerDown(JoystickInput::kMouse, {0, 0});
    // The stick is still pushed and Left still held, but a pointer that is down takes over even
    // before it moves, so the answer is zero.
    EXPECT_EQ(input.Axes(), glm::vec2(0, 0));
}

TEST(JoystickInputTest, ReleaseLetsGoOfEverything) {
    JoystickInput input;
    input.Key(Direction::Up, true);
    input.Stick({1, 0});
    input.PointerDown(JoystickInput::kMouse, {0, 0});
    input.Release();
    EXPECT_EQ(input.Axes(), glm::vec2(0, 0));
    // Release() has already cleared the count, so this late key-up must leave it at zero.
    input.Key(Direction::Up, false);  // the key's release after focus came back
    EXPECT_EQ(input.Axes(), glm::vec2(0, 0));
}

}  // namespace
}  // namespace zorvic::client
