// The authored world: the start zone with enough trees and stones of every
// size on open, walkable ground, respawn points and weak groups; zones 1, 2
// and 3 around it behind water, each with its nodes and groups; the ways out
// closed by the obstacles of bridges with rising prices, the special mines
// beyond them; node and group values that follow the authoring formulas.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "app/AuthorCommand.h"
#include "app/GameRegistration.h"
#include "buildings/Bridge.h"
#include "buildings/Mine.h"
#include "core/Vector3Extensions.h"
#include "effects/Slow.h"
#include "enemies/EnemySpawner.h"
#include "harvest/ResourceAuthoring.h"
#include "hero/HeroTestSupport.h"
#include "hero/RespawnComponent.h"
#include "platform/frame/PlatformRegistration.h"
#include "platform/navigation/NavGrid.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/SystemRegistry.h"
#include "platform/scene/TemplateLibrary.h"

namespace zorvic::hero {
namespace {

using harvest::Resource;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WorldDataTest : public testing::HeroTest {
protected:
    WorldDataTest() {
        grid = platform::NavGrid::FromJson(
            nlohmann::json::parse(ReadFile(std::filesystem::path(ZORVIC_DATA_DIR) / "navigation/world.json")),
            "navigation/world.json");
        navigation.emplace(*grid);
        platform::Service<platform::NavigationWorld>::Set(&*navigation);
        // The scene carries the engine's views, bars and ticks too.
        platform::RegisterPlatformTypes(behaviours, systems);
        app::RegisterGameTypes(behaviours, systems);
        const auto world =
            nlohmann::json::parse(ReadFile(std::filesystem::path(ZORVIC_DATA_DIR) / "scenes/world.json"));
        platform::ObjectBuilder builder(scene, templates, behaviours, "data/scenes/world.json");
        std::vector<platform::SceneObject*> roots;
        for (std::size_t i = 0; i < world["objects"].size(); ++i) {
            roots.push_back(&builder.BuildEntry(world["objects"][i], "data/scenes/world.json",
                                                "/objects/" + std::to_string(i), nullptr));
        }
        builder.ResolveReferences();
        for (auto* root : roots) scene.CompleteCreation(*root);
        for (auto* root : roots) Collect(*root);
    }

    ~WorldDataTest() override {
        if (navigation) platform::Service<platform::NavigationWorld>::Unset(&*navigation);
    }

    void Collect(platform::SceneObject& object) {
        if (auto* node = object.GetBehaviour<Resource>()) nodes.push_back(node);
        if (auto* spawner = object.GetBehaviour<enemies::EnemySpawner>()) spawners.push_back(spawner);
        // Buildings stand on obstacles too; the ways out are the bridges' own.
        if (auto* bridge = object.GetBehaviour<buildings::Bridge>()) {
            bridges.push_back(bridge);
            if (bridge->obstacle) ways.push_back(bridge->obstacle->GetBehaviour<platform::NavObstacle>());
        }
        if (auto* mine = object.GetBehaviour<buildings::Mine>()) mines.push_back(mine);
        for (auto* child : object.transform.Children()) Collect(child->GetSceneObject());
    }

    platform::BehaviourRegistry behaviours;
    platform::SystemRegistry systems;
    platform::TemplateLibrary templates{ZORVIC_DATA_DIR};
    std::vector<Resource*> nodes;
    std::vector<enemies::EnemySpawner*> spawners;
    std::vector<platform::NavObstacle*> ways;
    std::vector<buildings::Bridge*> bridges;
    std::vector<buildings::Mine*> mines;
    std::optional<platform::NavGrid> grid;
    std::optional<platform::NavigationWorld> navigation;
};

// Which zone a point of the world lies in: the start zone in the middle, zone
// 1 east, 2 north and 3 west of it, beyond the water.
int ZoneAt(const platform::Vector3& p) {
    if (std::abs(p.x) < 31 && std::abs(p.z) < 31) return 0;
    if (p.x > 35 && p.z > -31) return 1;
    if (std::abs(p.x) < 31 && p.z > 35) return 2;
    if (p.x < -35 && p.z > -31) return 3;
    return -99;
}

TEST_F(WorldDataTest, TreesAndStonesOfEverySizeOnOpenGroundInEveryZone) {
    std::map<int, std::map<economy::ResourceType, std::set<int>>> sizes;
    std::map<int, std::map<economy::ResourceType, int>> counts;
    std::set<std::string> keys;
    ASSERT_TRUE(grid);
    for (Resource* node : nodes) {
        const int zone = ZoneAt(node->GetTransform().Position());
        EXPECT_EQ(node->zoneId, zone) << node->positionText;
        ++counts[zone][node->type];
        sizes[zone][node->type].insert(node->hardLevel);
        EXPECT_TRUE(keys.insert(node->positionText).second) << node->positionText;
        EXPECT_FLOAT_EQ(node->GetTransform().LocalScale().x, node->BaseScale());
        const platform::Vector3 at = node->GetTransform().Position();
        const platform::NavCell cell = grid->CellAt(at);
        EXPECT_TRUE(grid->InBounds(cell.x, cell.z)) << node->positionText;
        EXPECT_FALSE(grid->IsWalkable(at)) << node->positionText << " is not an obstacle on the grid";
        // Open ground around it: a walkable cell within a step.
        EXPECT_TRUE(grid->NearestWalkable(at, 4)) << node->positionText;
        for (Resource* other : nodes) {
            if (other == node) continue;
            EXPECT_GE(core::Vector3Extensions::FastDistance(at, other->GetTransform().Position()),
                      2.0f * 2.0f)
                << node->positionText << " crowds " << other->positionText;
        }
    }
    EXPECT_GE(counts[0][economy::ResourceType::Wood], 20);
    EXPECT_GE(counts[0][economy::ResourceType::Stone], 12);
    EXPECT_EQ(sizes[0][economy::ResourceType::Wood], (std::set<int>{0, 1, 2}));
    EXPECT_EQ(sizes[0][economy::ResourceType::Stone], (std::set<int>{0, 1, 2}));
    for (const int zone : {1, 2, 3}) {
        SCOPED_TRACE(zone);
        EXPECT_GE(counts[zone][economy::ResourceType::Wood], 10);
        EXPECT_GE(counts[zone][economy::ResourceType::Stone], 6);
        EXPECT_GE(sizes[zone][economy::ResourceType::Wood].size(), 2u);
    }

    // The start point's clearing has a tree and a stone within the hero's reach (3).
    int treesInReach = 0;
    int stonesInReach = 0;
    for (Resource* node : nodes) {
        if (core::Vector3Extensions::FastDistance(platform::Vector3(0), node->GetTransform().Position()) <=
            9) {
            (node->type == economy::ResourceType::Wood ? treesInReach : stonesInReach) += 1;
        }
    }
    EXPECT_GE(treesInReach, 1);
    EXPECT_GE(stonesInReach, 1);

    auto& respawns = world.GetFilter<platform::With<RespawnComponent>>();
    std::set<int> respawnZones;
    for (int i = 0; i < respawns.Count(); ++i) {
        const platform::Vector3 at = respawns.Get<RespawnComponent>(i).transform->Position();
        EXPECT_TRUE(grid->IsWalkable(at));
        respawnZones.insert(ZoneAt(at));
    }
    EXPECT_GE(respawns.Count(), 6);
    EXPECT_EQ(respawnZones, (std::set<int>{0, 1, 2, 3}));
}

// Each zone has groups that come back whole and one by one, one group that
// others defend, shooters; zone 3 has a boss. The start zone's groups are
// few and weak, set by hand, and near where a new hero chops.
TEST_F(WorldDataTest, EveryZoneHasItsGroupsAndTheStartZoneWeakOnesNearTheStartPoint) {
    ASSERT_TRUE(grid);
    std::map<int, std::vector<enemies::EnemySpawner*>> byZone;
    std::set<std::string> keys;
    for (enemies::EnemySpawner* spawner : spawners) {
        const platform::Vector3 at = spawner->GetTransform().Position();
        EXPECT_EQ(spawner->zoneId, ZoneAt(at)) << spawner->KeyPrefix();
        EXPECT_TRUE(grid->IsWalkable(at)) << spawner->KeyPrefix();
        EXPECT_TRUE(keys.insert(spawner->KeyPrefix()).second) << spawner->KeyPrefix();
        // The whole spawn rectangle in the spawner's zone.
        for (const float dx : {-0.5f, 0.5f}) {
            for (const float dz : {-0.5f, 0.5f}) {
                const platform::Vector3 corner =
                    at + platform::Vector3(dx * spawner->spawnerSize.x, 0, dz * spawner->spawnerSize.z);
                EXPECT_EQ(ZoneAt(corner), spawner->zoneId) << spawner->KeyPrefix();
            }
        }
        byZone[spawner->zoneId].push_back(spawner);
    }
    for (const int zone : {1, 2, 3}) {
        SCOPED_TRACE(zone);
        bool whole = false, byOne = false, defended = false, shooters = false, boss = false;
        for (enemies::EnemySpawner* spawner : byZone[zone]) {
            EXPECT_FALSE(spawner->inHandSettings);
            (spawner->spawnByOne ? byOne : whole) = true;
            defended = defended || !spawner->Defenders.empty();
            shooters = shooters || spawner->enemyTemplate != "enemies/Wolf";
            boss = boss || spawner->isBoss;
        }
        EXPECT_TRUE(whole && byOne && defended && shooters);
        EXPECT_EQ(boss, zone == 3);
    }
    // Weak groups within a short walk of the start point, one of them where it chops.
    ASSERT_GE(byZone[0].size(), 3u);
    float nearest = 1e9f;
    for (enemies::EnemySpawner* spawner : byZone[0]) {
        EXPECT_TRUE(spawner->inHandSettings);
        EXPECT_LE(spawner->enemyStats.maxHealth, 40);
        EXPECT_LE(spawner->enemyStats.damage * spawner->enemyStats.attackSpeed, 1.0f);
        nearest = std::min(nearest, glm::length(spawner->GetTransform().Position()));
    }
    EXPECT_LT(nearest, 10);
}

// Equipment upgrades cost moon essence: every zone beyond the start has a group
// that pays it, and only such groups carry the moon-essence glow, so a player
// can tell them apart. The start zone pays none: the first bridge is the way to
// the first upgrade.
TEST_F(WorldDataTest, MoonEssenceComesFromAGlowingGroupInEveryZoneBeyondTheStart) {
    std::map<int, float> paidByZone;
    for (enemies::EnemySpawner* spawner : spawners) {
        float moon = 0;
        for (const auto& [type, amount] : spawner->lootResources.entries) {
            if (type == economy::ResourceType::MoonEssence) moon += amount;
        }
        EXPECT_EQ(moon > 0, spawner->fxType == enemies::AddFxType::MoonEssence) << spawner->KeyPrefix();
        paidByZone[spawner->zoneId] += moon;
    }
    EXPECT_EQ(paidByZone[0], 0.0f);
    for (const int zone : {1, 2, 3}) EXPECT_GT(paidByZone[zone], 0.0f) << zone;
    EXPECT_LT(paidByZone[1], paidByZone[2]);
    EXPECT_LT(paidByZone[2], paidByZone[3]);
}

// Medals are bought with ingots, and the ingot mines take hours: the common
// wolves of zone 1 carry silver, so a first medal level comes within the
// first hours of play.
TEST_F(WorldDataTest, TheFirstZoneBeyondTheStartPaysSilverForAFirstMedal) {
    float silver = 0;
    for (enemies::EnemySpawner* spawner : spawners) {
        for (const auto& [type, amount] : spawner->lootResources.entries) {
            if (type != economy::ResourceType::SilverIgnot) continue;
            EXPECT_EQ(spawner->zoneId, 1) << spawner->KeyPrefix();
            EXPECT_EQ(spawner->enemyTemplate, "enemies/Wolf") << spawner->KeyPrefix();
            silver += amount * static_cast<float>(spawner->amount);
        }
    }
    EXPECT_GT(silver, 0.0f);
}

// The player meets both enemy carriers beyond the start zone, on groups that
// strike in melee: carriers act on melee blows only.
TEST_F(WorldDataTest, EnemiesBeyondTheStartSlowAndWeakenTheHeroWithTheirBlows) {
    std::set<std::string> kinds;
    for (enemies::EnemySpawner* spawner : spawners) {
        if (spawner->enemyStats.modifiers.empty()) continue;
        EXPECT_GT(spawner->zoneId, 0) << spawner->KeyPrefix();
        std::ifstream file(std::filesystem::path(ZORVIC_DATA_DIR) / "templates" / (spawner->enemyTemplate + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_NE(text.str().find("\"MeleeAttackState\""), std::string::npos) << spawner->KeyPrefix();
        for (const auto& carrier : spawner->enemyStats.modifiers) {
            if (dynamic_cast<const effects::Slow*>(carrier.get())) kinds.insert("Slow");
            if (dynamic_cast<const effects::Enfeeble*>(carrier.get())) kinds.insert("Enfeeble");
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Enfeeble", "Slow"}));
}

// Water closes the start zone; the three ways out are walkable ground held
// shut by the obstacle of an unbuilt bridge each.
TEST_F(WorldDataTest, TheWaysOutOfTheStartZoneAreClosedUntilTheirBridgesAreBuilt) {
    ASSERT_TRUE(navigation);
    ASSERT_EQ(ways.size(), 3u);
    for (platform::NavObstacle* way : ways) ASSERT_NE(way, nullptr);
    const platform::Vector3 start(0, 0, 0);
    const platform::Vector3 zones[] = {{55, 0, 0}, {0, 0, 55}, {-55, 0, 0}};
    std::vector<platform::Vector3> corners;
    navigation->Step(0);
    for (const platform::Vector3& goal : zones) {
        EXPECT_EQ(navigation->FindPath(start, goal, corners), platform::NavPathStatus::Partial);
    }
    for (platform::NavObstacle* way : ways) {
        SCOPED_TRACE(way->GetSceneObject().name);
        EXPECT_TRUE(way->IsRegistered());
        way->GetSceneObject().SetActive(false);
        navigation->Step(0);
        int opened = 0;
        for (const platform::Vector3& goal : zones)
            opened += navigation->FindPath(start, goal, corners) == platform::NavPathStatus::Complete ? 1 : 0;
        EXPECT_EQ(opened, 1) << "each way opens one zone";
        way->GetSceneObject().SetActive(true);
        navigation->Step(0);
    }
}

float Total(const buildings::ABuilding& building) {
    float sum = 0;
    for (const auto& [type, amount] : building.handCost.GetResources()) sum += amount;
    return sum;
}

// Zone 1 first, then 2, then 3: each bridge costs more than the one before
// and shows only once that one is built; the special mine of a zone comes
// with its bridge and stands beyond it.
TEST_F(WorldDataTest, BridgesOpenTheZonesInTurnAtRisingPricesAndTheirMinesWaitBeyond) {
    std::map<int, buildings::Bridge*> byZone;
    for (buildings::Bridge* bridge : bridges) {
        int zone = -1;
        for (int z = 1; z <= 3; ++z) {
            const platform::Vector3 far = bridge->GetTransform().Position() * 1.3f;
            if (ZoneAt(far) == z) zone = z;
        }
        ASSERT_EQ(bridge->zoneId, zone) << bridge->buildingData.name;
        byZone[zone] = bridge;
    }
    ASSERT_EQ(byZone.size(), 3u);
    EXPECT_TRUE(byZone[1]->unlockBuildingName.empty());
    for (int zone = 2; zone <= 3; ++zone) {
        EXPECT_EQ(byZone[zone]->unlockBuildingName, byZone[zone - 1]->buildingData.name);
        EXPECT_GT(Total(*byZone[zone]), 2 * Total(*byZone[zone - 1]));
    }
    std::set<int> special;
    for (buildings::Mine* mine : mines) {
        const int zone = ZoneAt(mine->GetTransform().Position());
        SCOPED_TRACE(mine->buildingData.name);
        if (mine->resourceType == economy::ResourceType::Wood ||
            mine->resourceType == economy::ResourceType::Stone) {
            EXPECT_EQ(zone, 0);
            EXPECT_TRUE(mine->unlockBuildingName.empty());
            continue;
        }
        ASSERT_GE(zone, 1);
        EXPECT_EQ(mine->unlockBuildingName, byZone[zone]->buildingData.name);
        special.insert(zone);
    }
    EXPECT_EQ(special, (std::set<int>{1, 2, 3}));
}

TEST_F(WorldDataTest, NodeAndGroupValuesFollowTheAuthoringFormulas) {
    for (Resource* node : nodes) {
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
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::copy(std::filesystem::path(ZORVIC_DATA_DIR) / "scenes/world.json",
                          dir / "scenes/world.json");
    app::AuthorRequest request;
    request.what = "nodes";
    request.file = dir / "scenes/world.json";
    request.dataDir = ZORVIC_DATA_DIR;
    std::ostringstream out, err;
    ASSERT_EQ(app::RunAuthorCommand(request, out, err), 0) << err.str();
    EXPECT_EQ(ReadFile(dir / "scenes/world.json"),
              ReadFile(std::filesystem::path(ZORVIC_DATA_DIR) / "scenes/world.json"));
    // The groups were balanced with the command's seed 14.
    request.what = "spawners";
    request.seed = 14;
    ASSERT_EQ(app::RunAuthorCommand(request, out, err), 0) << err.str();
    EXPECT_EQ(ReadFile(dir / "scenes/world.json"),
              ReadFile(std::filesystem::path(ZORVIC_DATA_DIR) / "scenes/world.json"));
}

}  // namespace
}  // namespace zorvic::hero
