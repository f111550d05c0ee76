/*
 * Turns the authored settings of one spawner into balanced ones and writes them back as JSON.
 * AuthorSpawner decodes the authored numbers into a SpawnerValues, runs Balance, lays the kind's
 * stats over the result, runs ResourceGenerate and then stores everything. The order matters
 * because each step reads or overwrites what the one before it left in the same values. Bad
 * authored data ends the work with an AuthoringProblem.
 */
#include "app/SpawnerAuthor.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "enemies/SpawnerAuthoring.h"
#include "platform/services/Random.h"

namespace zorvic::app {

namespace {

using enemies::EnemyStats;

// The fields of EnemyStats the formulas and the kind's reach may set.
using FloatField = std::pair<const char*, float EnemyStats::*>;
// Ties a JSON key to its EnemyStats member, so the decode, overlay and write-back loops handle the
// same set. A stat missing here is neither read nor written by them.
constexpr std::array<FloatField, 11> kStats = {{{"maxHealth", &EnemyStats::maxHealth},
                                                {"currentHealth", &EnemyStats::currentHealth},
                                                {"damage", &EnemyStats::damage},
                                                {"speed", &EnemyStats::speed},
                                                {"attackRadius", &EnemyStats::attackRadius},
                                                {"aggressionRadius", &EnemyStats::aggressionRadius},
                                                {"aggressionAttackRadius", &EnemyStats::aggressionAttackRadius},
                                                {"chasingDistance", &EnemyStats::chasingDistance},
                                                {"fleeDistance", &EnemyStats::fleeDistance},
                                                {"attackSpeed", &EnemyStats::attackSpeed},
                                                {"expReward", &EnemyStats::expReward}}};

// The kind's reach: kindStats of the Enemy on the enemy's template chain.
AuthoringJson KindStats(const std::filesystem::path& dataDir, const std::string& enemyTemplate,
                        const std::string& wanting) {
    // The first template in the chain whose Enemy has kindStats supplies the whole object. Entries
    // further along are not merged in.
    for (AuthoringJson& description : LoadTemplateChain(dataDir, enemyTemplate, wanting)) {
        if (AuthoringJson* enemy = AuthoredBehaviour::FindBehaviour(description, "Enemy");
            enemy && (*enemy)["fields"].contains("kindStats")) {
            AuthoringJson kind = (*enemy)["fields"]["kindStats"];
            if (!kind.is_object()) throw AuthoringProblem{enemyTemplate + ": kindStats must be an object"};
            return kind;
        }
    }
    // An empty object means no override, so Balance's numbers stand.
    return AuthoringJson::object();
}

}  // namespace

void AuthorSpawner(AuthoredBehaviour& spawner, const std::filesystem::path& dataDir, platform::Random& random,
                   SpawnerCounts& counts) {
    enemies::SpawnerValues values;
    values.inHandSettings = spawner.Flag("inHandSettings", false);
    // This test precedes the enemyTemplate check and the use of random, so a hand-set spawner may
    // lack a template and does not shift the draws of later spawners.
    if (values.inHandSettings) {
        ++counts.inHand;
        return;
    }
    values.isBoss = spawner.Flag("isBoss", false);
    values.zoneId = spawner.Number<int>("zoneId", 0);
    const std::string enemyTemplate = spawner.Text("enemyTemplate", "");
    if (enemyTemplate.empty()) throw AuthoringProblem{spawner.Name() + ": the spawner has no \"enemyTemplate\""};

    // The whole stats object is one field: start from what the object has now.
    AuthoringJson stats = AuthoringJson::object();
    if (const AuthoringJson* authored = spawner.Lookup("enemyStats")) {
        if (!authored->is_object()) throw AuthoringProblem{spawner.Name() + ": \"enemyStats\" must be an object"};
        stats = *authored;
    }
    // Stats that were not authored keep the defaults of EnemyStats going into Balance.
    for (const auto& [name, member] : kStats) {
        if (stats.contains(name))
            values.stats.*member = DecodeNumber<float>(stats[name], spawner.Name() + ": enemyStats." + name);
    }

    enemies::SpawnerAuthoring::Balance(values, random);
    const AuthoringJson kind = KindStats(dataDir, enemyTemplate, spawner.Name());
    // Must follow Balance, which would otherwise replace the kind's numbers, and precede
    // ResourceGenerate, which is handed the final stats.
    for (const auto& [name, member] : kStats) {
        if (kind.contains(name))
            values.stats.*member = DecodeNumber<float>(kind[name], enemyTemplate + ": kindStats." + name);
    }
    enemies::SpawnerAuthoring::ResourceGenerate(values);

    for (const auto& [name, member] : kStats) {
        // A kind that keeps no distance leaves the field as authored.
        if (std::string_view(name) == "fleeDistance" && !kind.contains(name)) continue;
        // Since stats began as a copy of the authored object, keys outside kStats survive the
        // write-back.
        stats[name] = FloatJson(values.stats.*member);
    }

    AuthoringJson loot = AuthoringJson::object();
    if (const AuthoringJson* authored = spawner.Lookup("lootResources")) {
        if (!authored->is_object())
            throw AuthoringProblem{spawner.Name() + ": \"lootResources\" must be an object"};
        loot = *authored;
    }
    // Replaces the gold entry alone; other authored resources stay in the loot.
    loot["Gold"] = FloatJson(values.gold);

    // This function writes no field before this point, so a problem thrown above leaves no
    // half-balanced spawner behind.
    AuthoringJson& fields = spawner.OwnFields();
    fields["spawnerLevel"] = values.spawnerLevel;
    fields["amount"] = values.amount;
    fields["mobScale"] = FloatJson(values.mobScale);
    fields["respawnTime"] = values.respawnTime;
    fields["enemyStats"] = stats;
    fields["lootResources"] = loot;
    ++counts.balanced;
}

}  // namespace zorvic::app
