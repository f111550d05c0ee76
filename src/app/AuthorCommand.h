// `zorvic author nodes FILE`: runs the node authoring formulas (size class and
// balance) over every tree and stone of a scene file and writes the results
// back into it; `zorvic author spawners FILE` does the same with the enemy
// group formulas over every spawner. Everything else in the file keeps its
// content and order; a file that cannot be read or understood is reported
// and left untouched, and the file is replaced in one step.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace zorvic::app {

struct AuthorRequest {
    std::string what{};  // "nodes" or "spawners"
    std::filesystem::path file{};
    std::filesystem::path dataDir{};  // empty: the folder above the file's scenes/ folder
    float amountCoef = 1;
    float respawnTime = 0;      // 0: the zone's own respawn time
    std::optional<int> size{};  // none: keep each node's size class; negative: a random class
    std::uint64_t seed = 1;
    bool withParams = false;  // spawners: BalanceWithParams, which needs the bot's data
};

// Rewrites the file; reports to out, problems to err; returns the exit code.
int RunAuthorCommand(const AuthorRequest& request, std::ostream& out, std::ostream& err);

}  // namespace zorvic::app
