// StickWalker: how the autoplayer's thumb walks the hero somewhere: it plans a
// path over the navigation grid and points the stick along it, the way a
// player steers around trees and rocks. It re-plans now and then (the grid
// may open, a bridge may be built), and tells when the hero has arrived or has
// stopped getting closer.
#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace zorvic::platform {
class NavigationWorld;
}

namespace zorvic::devtools {

class StickWalker {
public:
    static constexpr double kReplanSeconds = 0.5;
    static constexpr double kStuckSeconds = 6;

    void SetGoal(const platform::Vector3& goal, float reach, double now);
    void Clear();
    bool HasGoal() const { return hasGoal_; }
    const platform::Vector3& Goal() const { return goal_; }

    // Within reach of the goal (horizontally).
    bool Arrived(const platform::Vector3& from) const;
    // No nearer for kStuckSeconds.
    bool Stuck(double now) const { return hasGoal_ && now - lastProgress_ > kStuckSeconds; }

    // The stick for this frame: a unit direction on the ground as (x, z), zero when there.
    platform::Vector2 Steer(const platform::Vector3& from, platform::NavigationWorld* navigation, double now);

private:
    platform::Vector3 goal_{0};
    float reach_ = 1;
    bool hasGoal_ = false;
    std::vector<platform::Vector3> corners_;
    std::size_t next_ = 0;
    double plannedAt_ = -1e9;
    double lastProgress_ = 0;
    float best_ = 0;
};

}  // namespace zorvic::devtools
