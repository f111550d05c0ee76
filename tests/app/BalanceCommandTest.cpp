#include "app/BalanceCommand.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <string>

namespace zorvic::app {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct ProgramRun {
    int exitCode;
    std::string out;
};

// Runs the built program with the arguments; stderr is folded into out.
ProgramRun RunZorvic(const std::string& arguments) {
    const std::string command = std::string(ZORVIC_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(BalanceCommand, PrintsTheTwoCritTrainingPrices) {
    const ProgramRun run = RunZorvic("balance TrainingBase GetCost --stat Crit --levels 9..10");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "level,Wood\n9,5700\n10,330000\n");
}

TEST(BalanceCommand, UnknownNamesAreOneLineUsageErrors) {
    struct Case {
        const char* arguments;
        const char* message;
        const char* listed;
    };
    const Case cases[] = {
        {"balance Shops GetCost", "unknown group \"Shops\"", "Player, TrainingBase, Items, Mines, Medals"},
        {"balance Mines GetExp --resource Wood", "unknown function \"GetExp\" of Mines", "GetValue, GetCost"},
        {"balance TrainingBase GetCost --stat Critical", "\"Critical\" is not a valid stat",
         "LifeSteelChance"},
        {"balance Mines GetCost --resource Iron --stat MineIncome", "\"Iron\" is not a valid resource",
         "Key6"},
        {"balance AttackModifiers GetFireDamage --rarity Golden", "\"Golden\" is not a valid rarity",
         "Immortal"},
        {"balance Medals GetCost --medal Platinum", "\"Platinum\" is not a valid medal",
         "Bronze, Silver, Gold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun run = RunZorvic(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << "2 is for bad scene data";
        EXPECT_THAT(run.out, HasSubstr(c.message));
        EXPECT_THAT(run.out, HasSubstr(c.listed));
        EXPECT_THAT(run.out, ::testing::EndsWith(" (see zorvic balance --help)\n"));
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    }
}

// In-process, on the same code the program runs.
class BalanceTable : public ::testing::Test {
protected:
    int Table(BalanceRequest request) {
        out.str("");
        err.str("");
        return RunBalanceCommand(request, out, err);
    }
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(BalanceTable, CostColumnsFollowThePriceAndValueFunctionsHaveOneColumn) {
    EXPECT_EQ(Table({.group = "Items", .function = "GetUpgradeCost", .levels = "10..10"}), 0);
    EXPECT_EQ(out.str(), "level,MoonEssence,Gold\n10,4,450\n");

    EXPECT_EQ(Table({.group = "Player", .function = "GetExp", .levels = "10..11"}), 0);
    EXPECT_EQ(out.str(), "level,value\n10,1200\n11,1440\n");

    EXPECT_EQ(Table({.group = "Mines",
                     .function = "GetCost",
                     .stat = "MineIncome",
                     .resource = "BronzeIgnot",
                     .levels = "0"}),
              0);
    EXPECT_EQ(out.str(), "level,BronzeIgnot\n0,0\n");

    EXPECT_EQ(Table({.group = "Items", .function = "GetCraftCost", .resource = "Wood", .levels = "14..15"}),
              0);
    EXPECT_EQ(out.str(), "tries,Wood\n14,1000000\n15,1250000\n");
}

TEST_F(BalanceTable, RarityFunctionsListEveryRarityUnlessOneIsGiven) {
    EXPECT_EQ(Table({.group = "Items", .function = "GetTraidersItemCost"}), 0);
    EXPECT_EQ(
        out.str(),
        "rarity,LuckyCoin\nCommon,3\nUncommon,10\nRare,32\nEpic,100\nLegendary,\nMythical,\nImmortal,\n");
    EXPECT_EQ(Table({.group = "AttackModifiers", .function = "GetShockChainLength", .rarity = "Epic"}), 0);
    EXPECT_EQ(out.str(), "rarity,value\nEpic,4\n");
    EXPECT_EQ(Table({.group = "AttackModifiers",
                     .function = "GetFireDamage",
                     .rarity = "Uncommon",
                     .levels = "0..0"}),
              0);
    EXPECT_EQ(out.str(), "damage,value\n0,3\n");
}

TEST_F(BalanceTable, MissingOrBadArgumentsPrintNoTable) {
    struct Case {
        BalanceRequest request;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{.group = "TrainingBase", .function = "GetCost"}, 1, "TrainingBase GetCost needs --stat"},
        {{.group = "Items", .function = "GetRingUpgradeCost"}, 1, "needs --power"},
        {{.group = "Items", .function = "GetRingUpgradeCost", .power = "inf"}, 1, "\"inf\" is not a number"},
        {{.group = "Player", .function = "GetExp", .levels = "5..2"}, 1, "\"5..2\" is not a range A..B"},
        {{.group = "Player", .function = "GetExp", .levels = "a..b"}, 1, "is not a range"},
        {{.group = "Items", .function = "GetValue", .stat = "Attack", .tier = "x"},
         1,
         "\"x\" is not a whole-number tier"},
        {{.group = "TrainingBase", .function = "GetValue", .stat = "Evasion"},
         1,
         "TrainingBase GetValue has no rule for statType Evasion"},
        {{.group = "Mines",
          .function = "GetValue",
          .stat = "MineIncome",
          .resource = "GoldIgnot",
          .levels = "200..203"},
         1,
         "has no rule for level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Table(c.request), c.exitCode);
        EXPECT_EQ(out.str(), "");
        EXPECT_THAT(err.str(), HasSubstr(c.message));
    }
}

TEST_F(BalanceTable, DefaultLevelsAreZeroToTen) {
    EXPECT_EQ(Table({.group = "Skills", .function = "GetRequiredOnLevelUp"}), 0);
    EXPECT_THAT(out.str(), HasSubstr("level,value\n0,5\n"));
    EXPECT_THAT(out.str(), HasSubstr("\n10,55\n"));
    EXPECT_THAT(out.str(), Not(HasSubstr("\n11,")));
}

}  // namespace
}  // namespace zorvic::app
