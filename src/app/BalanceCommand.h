// `zorvic balance GROUP FUNCTION ...`: the designers' view of the balance
// curves. Prints one CSV row per level of any formula, computed by the game's
// own formula code.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace zorvic::app {

struct BalanceRequest {
    std::string group{};
    std::string function{};
    std::optional<std::string> stat{};
    std::optional<std::string> resource{};
    std::optional<std::string> rarity{};
    std::optional<std::string> medal{};
    std::optional<std::string> levels{};  // "A..B" or "A"
    std::optional<std::string> tier{};
    std::optional<std::string> power{};
};

// Adds the subcommand to the command line; it fills request when it runs.
CLI::App* AddBalanceCommand(CLI::App& cli, BalanceRequest& request);

// Prints the table to out, or a usage message to err; returns the exit code.
int RunBalanceCommand(const BalanceRequest& request, std::ostream& out, std::ostream& err);

}  // namespace zorvic::app
