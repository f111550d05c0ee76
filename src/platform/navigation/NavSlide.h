// NavSlide: moving a point over the navigation grid so that it slides along
// what blocks it instead of stopping: the part of a step that runs into an
// obstacle is dropped and the part along the obstacle's edge is kept (the
// edge's direction read from the blocked cells around the point, so a round
// stone is slid round, not met as a square). A push almost straight at a small
// obstacle slips round it towards its nearer side, at a share of the speed;
// one straight at a wall stops. The point never enters a blocked cell nor
// squeezes between two cells that touch only at a corner.
#pragma once

#include "platform/base/Math.h"

namespace zorvic::platform {

class NavGrid;
struct NavCell;

class NavSlide {
public:
    // Of a step's length: the least kept when the push is almost head-on.
    static constexpr float kGlance = 0.4f;
    // How far either way a head-on push looks for the obstacle's end.
    static constexpr float kGlanceReach = 1.5f;

    // Where a point at `from` ends after trying to move by `offset`. A point
    // off the walkable ground may walk back onto it freely. `side` is the
    // mover's way round the obstacle it touches (+1 left, -1 right, 0 none
    // yet), kept by the mover from step to step.
    static Vector3 Move(const NavGrid& grid, const Vector3& from, const Vector3& offset, int& side);

    // The unit direction away from the blocked cells near the point (on the
    // ground plane); zero when none are near.
    static Vector3 AwayFromBlocked(const NavGrid& grid, const Vector3& point);

private:
    // `cell` holds from's cell and is moved along with the point.
    static Vector3 Step(const NavGrid& grid, const Vector3& from, NavCell& cell, const Vector3& step,
                        int& side);
    // From cell a into cell b.
    static bool CanStep(const NavGrid& grid, const NavCell& a, const NavCell& b);
    // +1 or -1: the side (along the left-hand normal of `direction`) where the
    // obstacle ahead ends nearer (the left-hand one of equals); 0 when it
    // does not end within reach.
    static int NearerOpenSide(const NavGrid& grid, const Vector3& from, const Vector3& direction);
};

}  // namespace zorvic::platform
