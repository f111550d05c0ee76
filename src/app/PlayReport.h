// PlayReport: what a headless run tells about play, added to the summary of
// `zorvic sim`: the wallet's amounts, the hero (level, experience, health,
// whether it is alive, where it stood when it appeared and where it stands
// now) and the harvestable nodes: how many, and which are stumps when the
// world has come up and at the end, each as {"node": its position text,
// "exhaustedAt": ISO-8601 time it was used up, "respawnTime": seconds}.
//
// It watches the run through the frame loop: the hero's position is taken in
// the input phase of its first frame, before anything moves it; the stumps at
// the start are taken at the end of the frame in which the world finished
// loading, after the nodes' first frame and the first regrowth check.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/base/Event.h"
#include "platform/base/Math.h"

namespace zorvic::platform {
class GameLoop;
class World;
}  // namespace zorvic::platform

namespace zorvic::app {

class PlayReport {
public:
    PlayReport(platform::GameLoop& loop, platform::World& world);
    PlayReport(const PlayReport&) = delete;
    PlayReport& operator=(const PlayReport&) = delete;

    void Describe(nlohmann::json& summary) const;

private:
    nlohmann::json Stumps() const;
    std::size_t NodeCount() const;

    platform::World& world_;
    platform::Subscription inputStep_;
    platform::Subscription endStep_;
    platform::Subscription loaded_;
    bool worldLoaded_ = false;
    std::optional<platform::Vector3> heroStart_;
    std::optional<nlohmann::json> stumpsAtStart_;
};

}  // namespace zorvic::app
