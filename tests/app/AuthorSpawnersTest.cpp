// `zorvic author spawners FILE`: the group formulas over every spawner of a
// scene file, the enemy kind's reach laid over, hand-set spawners and the
// rest of the file kept, bad files refused untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "TestSupport.h"
#include "app/AuthorCommand.h"

namespace zorvic::app {
namespace {

using Json = nlohmann::ordered_json;

class AuthorSpawnersTest : public ::testing::Test {
protected:
    AuthorSpawnersTest() {
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "templates/enemies");
        Write("templates/Spawner.json", R"({"name": "Spawner", "behaviours": [
            {"type": "EnemySpawner", "fields": {"enemyTemplate": "enemies/Biter", "zoneId": 1}}]})");
        Write("templates/enemies/Biter.json", R"({"name": "Biter", "behaviours": [{"type": "Enemy"}]})");
        Write("templates/enemies/Archer.json", R"({"name": "Archer", "behaviours": [
            {"type": "Enemy", "fields": {"kindStats": {"attackRadius": 7, "fleeDistance": 4.5, "attackSpeed": 0.5}}}]})");
    }

    void Write(const std::string& relative, const std::string& text) { std::ofstream(dir / relative) << text; }
    std::string Read(const std::string& relative) {
        std::ifstream in(dir / relative);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int Run(AuthorRequest request = {}) {
        request.what = "spawners";
        request.file = dir / "scenes/world.json";
        out.str("");
        err.str("");
        return RunAuthorCommand(request, out, err);
    }
    Json Fields(const Json& root, std::size_t index) {
        return root["objects"][index]["behaviours"][0]["fields"];
    }

    testing::TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(AuthorSpawnersTest, BalancesEverySpawnerAndKeepsTheRestOfTheFile) {
    Write("scenes/world.json", R"({"objects": [
        {"name": "Tree", "behaviours": [{"type": "Resource", "fields": {"type": "Wood", "baseAmount": 3}}]},
        {"template": "Spawner", "name": "Pack", "behaviours": [{"type": "EnemySpawner", "fields": {
            "enemyStats": {"isPatrol": true, "healthRegen": 2}, "lootResources": {"Wood": 3}}}]},
        {"template": "Spawner", "name": "King", "behaviours": [{"type": "EnemySpawner", "fields": {"isBoss": true, "zoneId": 3}}]},
        {"template": "Spawner", "name": "Archers", "behaviours": [{"type": "EnemySpawner", "fields": {"enemyTemplate": "enemies/Archer"}}]},
        {"template": "Spawner", "name": "Pups", "behaviours": [{"type": "EnemySpawner", "fields": {
            "inHandSettings": true, "amount": 9, "enemyStats": {"maxHealth": 20}}}]}
      ], "extra": [3]})");
    ASSERT_EQ(Run(), 0) << err.str();
    EXPECT_NE(out.str().find("authored 3 spawners"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("1 set by hand"), std::string::npos) << out.str();

    const Json root = Json::parse(Read("scenes/world.json"));
    EXPECT_EQ(root["extra"], Json::array({3}));
    EXPECT_EQ(Fields(root, 0).dump(), R"({"type":"Wood","baseAmount":3})");

    const Json pack = Fields(root, 1);
    EXPECT_GE(pack["spawnerLevel"].get<int>(), 3);
    EXPECT_LE(pack["spawnerLevel"].get<int>(), 5);
    EXPECT_EQ(pack["respawnTime"], 60);
    // Other stats and loot kinds stay; the balanced ones come in.
    EXPECT_EQ(pack["enemyStats"]["isPatrol"], true);
    EXPECT_EQ(pack["enemyStats"]["healthRegen"], 2);
    EXPECT_EQ(pack["enemyStats"]["attackRadius"], 1.5);
    EXPECT_EQ(pack["enemyStats"]["maxHealth"], pack["enemyStats"]["currentHealth"]);
    EXPECT_EQ(pack["lootResources"]["Wood"], 3);
    EXPECT_GT(pack["lootResources"]["Gold"].get<double>(), 0);
    EXPECT_GT(pack["enemyStats"]["expReward"].get<double>(), 0);

    const Json king = Fields(root, 2);
    EXPECT_EQ(king["amount"], 1);
    EXPECT_EQ(king["mobScale"], 2.0);
    EXPECT_EQ(king["respawnTime"], 300);
    EXPECT_GE(king["spawnerLevel"].get<int>(), 9);

    // The archer keeps its range, distance and slow shots; gold follows its attack speed.
    const Json archers = Fields(root, 3);
    EXPECT_EQ(archers["enemyStats"]["attackRadius"], 7.0);
    EXPECT_EQ(archers["enemyStats"]["fleeDistance"], 4.5);
    EXPECT_EQ(archers["enemyStats"]["attackSpeed"], 0.5);
    EXPECT_EQ(archers["enemyStats"]["aggressionRadius"], 5.0);

    const Json pups = Fields(root, 4);
    EXPECT_EQ(pups["amount"], 9);
    EXPECT_EQ(pups["enemyStats"].dump(), R"({"maxHealth":20})");
    EXPECT_FALSE(pups.contains("spawnerLevel"));
}

TEST_F(AuthorSpawnersTest, TheSameSeedGivesTheSameGroups) {
    const std::string scene = R"({"objects": [
        {"template": "Spawner", "name": "A"}, {"template": "Spawner", "name": "B"}, {"template": "Spawner", "name": "C"}]})";
    Write("scenes/world.json", scene);
    ASSERT_EQ(Run(), 0) << err.str();
    const std::string first = Read("scenes/world.json");
    Write("scenes/world.json", scene);
    ASSERT_EQ(Run(), 0) << err.str();
    EXPECT_EQ(Read("scenes/world.json"), first);
}

TEST_F(AuthorSpawnersTest, BadFilesAreRefusedAndLeftAsTheyWere) {
    const std::string cases[] = {
        R"({"objects": [{"template": "Spawner", "name": "A", "behaviours": [{"type": "EnemySpawner", "fields": {"zoneId": "two"}}]}]})",
        R"({"objects": [{"template": "Missing", "name": "A"}]})",
        R"({"objects": [{"name": "A", "behaviours": [{"type": "EnemySpawner", "fields": {"zoneId": 1}}]}]})",
        R"({"objects": [{"template": "Spawner", "name": "A", "behaviours": [{"type": "EnemySpawner", "fields": {"enemyStats": [1]}}]}]})",
        R"({"objects": )",
        R"([1, 2])"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        Write("scenes/world.json", text);
        EXPECT_EQ(Run(), 1);
        EXPECT_NE(err.str().find("the file was not changed"), std::string::npos) << err.str();
        EXPECT_EQ(Read("scenes/world.json"), text);
    }
}

TEST_F(AuthorSpawnersTest, BalancingWithTheBotsParametersIsRefusedWithTheReason) {
    const std::string scene = R"({"objects": [{"template": "Spawner", "name": "A"}]})";
    Write("scenes/world.json", scene);
    AuthorRequest request;
    request.withParams = true;
    EXPECT_EQ(Run(request), 1);
    EXPECT_NE(err.str().find("balancing bot"), std::string::npos) << err.str();
    EXPECT_EQ(Read("scenes/world.json"), scene);
}

}  // namespace
}  // namespace zorvic::app
