/*
 * Collects play facts in two ways: callbacks set up in the constructor record the hero's first
 * position and the stumps at the start, while Describe reads the rest from the services and the
 * world when it is called. The recorded values are optionals, so each is taken once, and a moment
 * that never came shows as null in the summary. Describe therefore has to run while the game's
 * world and services are still up.
 */
#include "app/PlayReport.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "combat/DisabledTargetMarker.h"
#include "core/LevelLoader.h"
#include "economy/ResourcesData.h"
#include "harvest/Resource.h"
#include "harvest/ResourceComponent.h"
#include "hero/Player.h"
#include "platform/base/DateText.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/frame/GameLoop.h"
#include "platform/scene/Transform.h"
#include "stats/StatType.h"

namespace zorvic::app {

using platform::Service;

namespace {

nlohmann::json Position(const platform::Vector3& p) {
    return nlohmann::json::array({p.x, p.y, p.z});
}

}  // namespace

// The callbacks capture this, so the report must stay at one address while they can fire.
PlayReport::PlayReport(platform::GameLoop& loop, platform::World& world) : world_(world) {
    inputStep_ = loop.AddStep(platform::GameLoop::Phase::Input, [this] {
        if (heroStart_) return;
        if (const hero::Player* player = Service<hero::Player>::Find())
            heroStart_ = player->GetTransform().Position();
    });
    endStep_ = loop.AddStep(platform::GameLoop::Phase::EndOfFrame, [this] {
        // An empty list still fills the optional, so a world without stumps is looked at once, not
        // every frame.
        if (worldLoaded_ && !stumpsAtStart_) stumpsAtStart_ = Stumps();
    });
    loaded_ = core::LevelLoader::OnGameLoaded.Subscribe([this] { worldLoaded_ = true; });
}

nlohmann::json PlayReport::Stumps() const {
    std::vector<harvest::Resource*> stumps;
    world_.GetView<platform::With<harvest::ResourceComponent, combat::DisabledTargetMarker>>().Each(
        [&stumps](platform::Entity, harvest::ResourceComponent& component, combat::DisabledTargetMarker&) {
            // A component with no node is skipped, as the sort and the loop below dereference each
            // pointer.
            if (auto* node = component.resource) stumps.push_back(node);
        });
    // Filter order follows the order of chopping; the report should not.
    std::sort(stumps.begin(), stumps.end(),
              [](const auto* a, const auto* b) { return a->positionText < b->positionText; });
    // Made an array up front so that no stumps gives [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (harvest::Resource* node : stumps) {
        list.push_back({{"node", node->positionText},
                        {"exhaustedAt", platform::DateText::FormatIso8601(node->destroyedTime.Value())},
                        {"respawnTime", node->respawnTime}});
    }
    return list;
}

std::size_t PlayReport::NodeCount() const {
    // Stumps are counted too, since the disabled marker is not asked for.
    return static_cast<std::size_t>(world_.GetFilter<platform::With<harvest::ResourceComponent>>().Count());
}

void PlayReport::Describe(nlohmann::json& summary) const {
    nlohmann::json wallet = nlohmann::json::object();
    if (auto* resources = Service<economy::ResourcesData>::Find()) {
        for (const economy::ResourceType kind : economy::AllResourceTypes())
            wallet[std::string(economy::ResourceTypeName(kind))] = (*resources)[kind];
    }
    summary["wallet"] = wallet;

    // Stays null when there is no player. The name does not get in the way of the namespace:
    // before :: only namespaces and types are looked up.
    nlohmann::json hero = nullptr;
    if (hero::Player* player = Service<hero::Player>::Find()) {
        hero = {{"level", player->level.Value()},
                {"exp", player->exp.Value()},
                {"health", player->currentHealth.Value()},
                {"maxHealth", player->Stat(stats::StatType::Health)},
                {"alive", !player->IsDead()},
                {"position", Position(player->GetTransform().Position())}};
        hero["startPosition"] = heroStart_ ? Position(*heroStart_) : nlohmann::json(nullptr);
    }
    summary["hero"] = hero;

    nlohmann::json nodes = {{"count", NodeCount()}, {"stumpsAtEnd", Stumps()}};
    nodes["stumpsAtStart"] = stumpsAtStart_ ? *stumpsAtStart_ : nlohmann::json(nullptr);
    summary["nodes"] = nodes;
}

}  // namespace zorvic::app
