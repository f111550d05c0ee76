/*
 * Turns a goal into a stick direction each frame: SetGoal resets the plan and the progress record,
 * and Steer renews the path, notes progress for Stuck and aims at the next corner.
 */
#include "devtools/StickWalker.h"

#include <cmath>

#include "devtools/GroundDistance.h"
#include "platform/navigation/NavigationWorld.h"

namespace zorvic::devtools {

using platform::Vector2;
using platform::Vector3;

void StickWalker::SetGoal(const Vector3& goal, float reach, double now) {
    // Repeating nearly the same goal keeps the path and the stuck clock. The stored goal does not
    // move, so a target creeping 0.04 per call is taken up on the third, at 0.12.
    if (hasGoal_ && GroundDistance(goal, goal_) < 0.1f && reach == reach_) return;
    goal_ = goal;
    reach_ = reach;
    hasGoal_ = true;
    corners_.clear();
    next_ = 0;
    plannedAt_ = -1e9;
    lastProgress_ = now;
    best_ = 1e9f;
}

void StickWalker::Clear() {
    hasGoal_ = false;
    corners_.clear();
}

bool StickWalker::Arrived(const Vector3& from) const {
    return hasGoal_ && GroundDistance(from, goal_) <= reach_;
}

Vector2 StickWalker::Steer(const Vector3& from, platform::NavigationWorld* navigation, double now) {
    if (!hasGoal_ || Arrived(from)) return Vector2(0);
    const float distance = GroundDistance(from, goal_);
    // Only a gain of more than 0.25 counts as progress: from a best of 10, 9.8 is ignored and 9.7
    // restarts the clock.
    if (distance < best_ - 0.25f) {
        best_ = distance;
        lastProgress_ = now;
    }
    if (now - plannedAt_ >= kReplanSeconds) {
        plannedAt_ = now;
        corners_.clear();
        next_ = 0;
        if (navigation) navigation->FindPath(from, goal_, corners_);
        if (corners_.empty()) corners_ = {from, goal_};
        next_ = 1;
    }
    // The next corner not yet reached.
    while (next_ + 1 < corners_.size() && GroundDistance(from, corners_[next_]) < 0.3f) ++next_;
    const Vector3 aim = next_ < corners_.size() ? corners_[next_] : goal_;
    Vector2 direction(aim.x - from.x, aim.z - from.z);
    const float length = glm::length(direction);
    return length > 1e-4f ? direction / length : Vector2(0);
}

}  // namespace zorvic::devtools
