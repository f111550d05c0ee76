// The authored start zone: enough trees and stones of every size on open,
// walkable ground, respawn points, and node values that follow the
// authoring formulas.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "hero/HeroTestSupport.h"
#include "app/AuthorCommand.h"
#include "app/GameRegistration.h"
#include "core/Vector3Extensions.h"
#include "harvest/ResourceAuthoring.h"
#include "hero/RespawnComponent.h"
#include "platform/frame/PlatformRegistration.h"
#include "platform/navigation/NavGrid.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/SystemRegistry.h"
#include "platform/scene/TemplateLibrary.h"

namespace zorvic::hero {
namespace {

using harvest::Resource;

// Builds the authored world scene in the fixture's constructor and gathers the harvestable nodes
// found anywhere in its object trees, so both tests read live objects and not raw JSON. One test
// holds the nodes against the navigation grid and against each other, then looks at the start
// point and the respawn points. The other recomputes the balance values of each node and runs the
// authoring command on a copy of the scene. Both compare with the data directory's files as they
// stand, so an edit there can fail a test without any code change.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class StartZoneDataTest : public testing::HeroTest {
protected:
    StartZoneDataTest() {
        // The scene carries the engine's views, bars and ticks too.
        platform::RegisterPlatformTypes(behaviours, systems);
        app::RegisterGameTypes(behaviours, systems);
        const auto world =
            nlohmann::json::parse(ReadFile(std::filesystem::path(ZORVIC_DATA_DIR) / "scenes/world.json"));
        platform::ObjectBuilder builder(scene, templates, behaviours, "data/scenes/world.json");
        std::vector<platform::SceneObject*> roots;
        // The last but one argument is the entry's place in the file: the third object gets
        // "/objects/2".
        for (std::size_t i = 0; i < world["objects"].size(); ++i) {
            roots.push_back(&builder.BuildEntry(world["objects"][i], "data/scenes/world.json",
                                                "/objects/" + std::to_string(i), nullptr));
        }
        // References are resolved only after the last root is built, since an entry may point to
        // one further down the file; creation is completed after that, on objects whose references
        // are set.
        builder.ResolveReferences();
        for (auto* root : roots) scene.CompleteCreation(*root);
        for (auto* root : roots) Collect(*root);
    }

    void Collect(platform::SceneObject& object) {
        // A node's children are searched too, so a node nested under another object or under
        // another node is still found.
        if (auto* node = object.GetBehaviour<Resource>()) nodes.push_back(node);
        for (auto* child : object.transform.Children()) Collect(child->GetSceneObject());
    }

    platform::BehaviourRegistry behaviours;
    platform::SystemRegistry systems;
    platform::TemplateLibrary templates{ZORVIC_DATA_DIR};
    // Plain pointers to behaviours that belong to the scene's objects; nothing here owns or frees
    // them.
    std::vector<Resource*> nodes;
};

TEST_F(StartZoneDataTest, TreesAndStonesOfEverySizeOnOpenGround) {
    std::map<economy::ResourceType, std::set<int>> sizes;
    std::map<economy::ResourceType, int> counts;
    std::set<std::string> keys;
    auto grid = std::optional<platform::NavGrid>(platform::NavGrid::FromJson(
        nlohmann::json::parse(ReadFile(std::filesystem::path(ZORVIC_DATA_DIR) / "navigation/world.json")),
        "navigation/world.json"));
    for (Resource* node : nodes) {
        EXPECT_EQ(node->zoneId, 0);
        ++counts[node->type];
        sizes[node->type].insert(node->hardLevel);
        // The insert reports false for a text already in the set, so two nodes sharing one
        // positionText fail here.
        EXPECT_TRUE(keys.insert(node->positionText).second) << node->positionText;
        EXPECT_FLOAT_EQ(node->GetTransform().LocalScale().x, node->BaseScale());
        const platform::Vector3 at = node->GetTransform().Position();
        const platform::NavCell cell = grid->CellAt(at);
        EXPECT_TRUE(grid->InBounds(cell.x, cell.z)) << node->positionText;
        // A node has to block its own cell. One added or moved in the scene without the grid being
        // updated to match fails here.
        EXPECT_FALSE(grid->IsWalkable(at)) << node->positionText << " is not an obstacle on the grid";
        // Open ground around it: a walkable cell within a step.
        EXPECT_TRUE(grid->NearestWalkable(at, 4)) << node->positionText;
        for (Resource* other : nodes) {
            // Without this skip a node would be measured against itself, at distance 0, and fail.
            if (other == node) continue;
            // FastDistance is compared as a squared length, hence 2 times 2: nodes 1.9 apart give
            // 3.61 and fail, nodes 2.1 apart give 4.41 and pass.
            EXPECT_GE(core::Vector3Extensions::FastDistance(at, other->GetTransform().Position()),
                      2.0f * 2.0f)
                << node->positionText << " crowds " << other->positionText;
        }
    }
    EXPECT_GE(counts[economy::ResourceType::Wood], 20);
    EXPECT_GE(counts[economy::ResourceType::Stone], 12);
    // The sets must match exactly, so a missing size fails and so does an additional one, such as
    // 3.
    EXPECT_EQ(sizes[economy::ResourceType::Wood], (std::set<int>{0, 1, 2}));
    EXPECT_EQ(sizes[economy::ResourceType::Stone], (std::set<int>{0, 1, 2}));

    // The start point's clearing has a tree and a stone within the hero's reach (3).
    int treesInReach = 0;
    int stonesInReach = 0;
    for (Resource* node : nodes) {
        // Squared again: 9 stands for the reach of 3. Whatever is not Wood is counted as a stone.
        if (core::Vector3Extensions::FastDistance(platform::Vector3(0), node->GetTransform().Position()) <=
            9) {
            (node->type == economy::ResourceType::Wood ? treesInReach : stonesInReach) += 1;
        }
    }
    EXPECT_GE(treesInReach, 1);
    EXPECT_GE(stonesInReach, 1);

    auto& respawns = world.GetFilter<platform::With<RespawnComponent>>();
    // Also keeps the loop below from passing on an empty filter.
    EXPECT_GE(respawns.Count(), 3);
    for (int i = 0; i < respawns.Count(); ++i) {
        EXPECT_TRUE(grid->IsWalkable(respawns.Get<RespawnComponent>(i).transform->Position()));
    }
}

TEST_F(StartZoneDataTest, NodeValuesFollowTheAuthoringFormulas) {
    for (Resource* node : nodes) {
        // Only type, zone and hard level are taken from the node; Balance derives the rest, so a
        // value edited by hand in the scene shows up as a difference.
        harvest::ResourceValues values;
        values.type = node->type;
        values.zoneId = node->zoneId;
        values.hardLevel = node->hardLevel;
        harvest::ResourceAuthoring::Balance(values, 1, 0);
        EXPECT_FLOAT_EQ(node->miningCoef, values.miningCoef) << node->positionText;
        EXPECT_FLOAT_EQ(node->baseAmount, values.baseAmount) << node->positionText;
        EXPECT_FLOAT_EQ(node->respawnTime, values.respawnTime) << node->positionText;
        EXPECT_FLOAT_EQ(node->expReward, values.expReward) << node->positionText;
    }
    // And the designer's command finds nothing to change.
    testing::TempDir dir;
    // The command gets a copy to work on, so the real scene file stays untouched. The folder must
    // exist first, because copy does not create parent directories.
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::copy(std::filesystem::path(ZORVIC_DATA_DIR) / "scenes/world.json",
                          dir / "scenes/world.json");
    app::AuthorRequest request;
    request.what = "nodes";
    request.file = dir / "scenes/world.json";
    request.dataDir = ZORVIC_DATA_DIR;
    std::ostringstream out, err;
    ASSERT_EQ(app::RunAuthorCommand(request, out, err), 0) << err.str();
    // Compared as text, not as parsed JSON: a change in number format, key order or spacing fails
    // too.
    EXPECT_EQ(ReadFile(dir / "scenes/world.json"),
              ReadFile(std::filesystem::path(ZORVIC_DATA_DIR) / "scenes/world.json"));
}

}  // namespace
}  // namespace zorvic::hero
