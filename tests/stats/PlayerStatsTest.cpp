/*
 * Pins down three things that share the stat kind as their key: the enum with its two strings, the
 * hero's table of stats, and the JSON display data. A kind's identifier is the JSON key and the
 * text that ParseStatType accepts, while its text name is what a Stat carries in its name field.
 * The hero tests each build a fresh PlayerStats, so no state passes between them. The data tests
 * walk AllStatTypes and so follow the enum, but the counts 33 and 30 and the ordinals are written
 * by hand and must change with it.
 */
#include "stats/PlayerStats.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "stats/StatsData.h"

namespace zorvic::stats {
namespace {

TEST(StatType, TextNamesAreTheIdentifiersExceptTheTwoBlankOnes) {
    EXPECT_EQ(kStatTypeCount, 33u);
    EXPECT_EQ(StatTypeName(StatType::Attack), "Attack");
    EXPECT_EQ(StatTypeName(StatType::LifeSteelChance), "LifeSteelChance");
    // Ten and eleven spaces match the lengths of "WoodDamage" and "StoneDamage", so the two blank
    // names still differ when compared.
    EXPECT_EQ(StatTypeName(StatType::WoodDamage), std::string(10, ' '));
    EXPECT_EQ(StatTypeName(StatType::StoneDamage), std::string(11, ' '));
    EXPECT_EQ(StatTypeIdentifier(StatType::WoodDamage), "WoodDamage");
    // Pinned ordinals: inserting or reordering kinds before these would shift them and fail here.
    EXPECT_EQ(static_cast<int>(StatType::WoodDrop), 32);
    EXPECT_EQ(static_cast<int>(StatType::MineAddIncome), 17);
    EXPECT_EQ(ParseStatType("StoneDamage"), StatType::StoneDamage);
    // Parsing goes by identifier alone; a blank display name yields no kind.
    EXPECT_EQ(ParseStatType(std::string(11, ' ')), std::nullopt);
    // 33 is one past WoodDrop at 32, and an out-of-range kind gives empty text.
    EXPECT_EQ(StatTypeName(static_cast<StatType>(33)), "");
}

TEST(PlayerStats, ANewHeroStartsFromTheTableBaseValues) {
    PlayerStats hero;
    struct Case {
        StatType type;
        float value;
        const char* text;
    };
    // Chances and multipliers are held in percent points, so a value of 25 prints as "25%" and not
    // as 0.25.
    const Case cases[] = {
        {StatType::Attack, 10, "10"},
        {StatType::Health, 100, "100"},
        {StatType::Speed, 280, "280"},
        {StatType::AttackSpeed, 100, "100"},
        {StatType::CritMult, 200, "200%"},
        {StatType::SplashChance, 25, "25%"},
        {StatType::LifeSteelChance, 25, "25%"},
        {StatType::GoldDrop, 100, "100%"},
        {StatType::Defense, 0, "0"},
        {StatType::Crit, 0, "0%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hero[c.type].Value(), c.value) << StatTypeIdentifier(c.type);
        EXPECT_EQ(hero[c.type].ToString(), c.text) << StatTypeIdentifier(c.type);
        EXPECT_EQ(hero[c.type].name, StatTypeName(c.type));
    }
    // The fraction is the value divided by 100: 200 becomes 2.0.
    EXPECT_FLOAT_EQ(hero[StatType::CritMult].GetPercentValue(), 2.0f);
}

TEST(PlayerStats, BuildsTheTableInOrderWithDistinctBlankNamedStats) {
    PlayerStats hero;
    const auto& stats = hero.Stats();
    // 33 kinds less the three mine kinds, which the hero does not have, leaves 30.
    ASSERT_EQ(stats.size(), 30u);
    EXPECT_EQ(stats[0]->statType, StatType::Attack);
    EXPECT_EQ(stats[2]->statType, StatType::Defense);
    EXPECT_EQ(stats[27]->statType, StatType::LifeSteelChance);
    // A set collapses repeated pointers, so equal sizes mean that no stat object fills two slots.
    std::set<const Stat*> distinct;
    for (const auto& stat : stats) distinct.insert(stat.get());
    EXPECT_EQ(distinct.size(), stats.size());
    EXPECT_NE(&hero[StatType::WoodDamage], &hero[StatType::StoneDamage]);
    EXPECT_NE(hero[StatType::WoodDamage].name, hero[StatType::StoneDamage].name);
}

TEST(PlayerStats, MineStatsAreNotTheHeros) {
    PlayerStats hero;
    // The two lookups differ on a missing kind: Find returns null, while operator[] throws.
    for (const StatType type : {StatType::MineIncome, StatType::MineCapacity, StatType::MineAddIncome}) {
        EXPECT_EQ(hero.Find(type), nullptr);
        EXPECT_THROW(hero[type], std::out_of_range);
    }
    // A zero base still has an entry, so null from Find means "no such stat" and not "value 0".
    EXPECT_NE(hero.Find(StatType::Bash), nullptr)
        << "base 0: a bash never triggers until something raises it";
    EXPECT_EQ(hero[StatType::StrongHit].Value(), 0);
}

TEST(StatsData, TheShippedDisplayDataCoversEveryKind) {
    std::string error;
    const auto data = StatsData::Load(std::filesystem::path(ZORVIC_DATA_DIR) / "stats.json", error);
    ASSERT_TRUE(data) << error;
    for (const StatType type : AllStatTypes()) {
        const StatData& entry = data->Get(type);
        EXPECT_FALSE(entry.name.empty()) << StatTypeIdentifier(type);
        EXPECT_FALSE(entry.description.empty()) << StatTypeIdentifier(type);
        EXPECT_FALSE(entry.icon.empty()) << StatTypeIdentifier(type);
    }
}

TEST(StatsData, ParsesColoursAndRejectsDamagedData) {
    std::string error;
    // Each entry is written with a trailing comma; the last comma is then overwritten by the
    // closing brace, which keeps the JSON valid.
    std::string text = "{";
    for (const StatType type : AllStatTypes()) {
        text += "\"" + std::string(StatTypeIdentifier(type)) +
                "\": {\"name\": \"N\", \"description\": \"D\", \"color\": \"#FF800040\", \"icon\": \"I\"},";
    }
    text.back() = '}';
    const auto parsed = StatsData::Parse(text, error);
    ASSERT_TRUE(parsed) << error;
    // The digits are read in pairs as red, green, blue, alpha: FF is 255, 80 is 128, 00 is 0 and
    // 40 is 64, each divided by 255.
    const auto color = parsed->Get(StatType::Luck).color;
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_FLOAT_EQ(color.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(color.b, 0.0f);
    EXPECT_FLOAT_EQ(color.a, 64.0f / 255.0f);

    // Pairs of input and exact message. The fifth input has a valid Attack entry, so the complaint
    // moves on to the next kind without one, Health. In the last two, the JSON escape becomes a
    // real line break in the parsed text, and the message must show it escaped again.
    const std::pair<std::string, std::string> damaged[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"Atack\": {}}", "\"Atack\" is not a stat kind"},
        {"{\"Attack\": {\"name\": \"A\"}}", "\"Attack\" needs the texts name, description, color and icon"},
        {"{\"Attack\": {\"name\": \"A\", \"description\": \"D\", \"color\": \"red\", \"icon\": \"I\"}}",
         "\"Attack\" has the colour \"red\", which is not #RRGGBB or #RRGGBBAA"},
        {"{\"Attack\": {\"name\": \"A\", \"description\": \"D\", \"color\": \"#FFFFFF\", \"icon\": \"I\"}}",
         "no entry for the stat kind \"Health\""},
        // Names with line breaks stay on the message's one line.
        {"{\"At\\ntack\": {}}", "\"At\\ntack\" is not a stat kind"},
        {"{\"Attack\": {\"name\": \"A\", \"description\": \"D\", \"color\": \"r\\ned\", \"icon\": \"I\"}}",
         "\"Attack\" has the colour \"r\\ned\", which is not #RRGGBB or #RRGGBBAA"},
    };
    // The same error string serves the whole loop, so a failure has to replace the previous
    // message, not append to it.
    for (const auto& [json, message] : damaged) {
        EXPECT_FALSE(StatsData::Parse(json, error)) << json;
        EXPECT_EQ(error, message);
    }
    EXPECT_FALSE(StatsData::Load("/nonexistent/stats.json", error));
    // The tail is the operating system's own text for a missing file.
    EXPECT_EQ(error, "cannot read /nonexistent/stats.json: No such file or directory");
}

}  // namespace
}  // namespace zorvic::stats
