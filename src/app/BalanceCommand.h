// `zorvic balance GROUP FUNCTION ...`: the designers' view of the balance
// curves. Prints one CSV row per level of any formula, computed by the game's
// own formula code.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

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

// The formula groups, for the command's help: "Enemies, Hero, ...".
std::string BalanceGroupsText();
// Every group with its functions, for the help's footer.
std::string BalanceFunctionList();

// Prints the table to out, or a usage message to err; returns the exit code.
int RunBalanceCommand(const BalanceRequest& request, std::ostream& out, std::ostream& err);

}  // namespace zorvic::app
