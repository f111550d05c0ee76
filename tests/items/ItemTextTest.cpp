/*
 * Checks the text form in which items are saved, both through a whole inventory and on ItemText
 * alone. The inventory cases put a text in the store, start the inventory, save it and compare the
 * bytes. The others test number formatting, tolerant reading of members, refusal of malformed
 * input and the escaping of suffixes. The sample texts at the top serve both as save examples and
 * as raw material for the random damage at the end.
 */
#include "items/ItemText.h"

#include <gtest/gtest.h>

#include <limits>

#include "ItemsTestSupport.h"
#include "platform/services/Log.h"

namespace zorvic::items {
namespace {

using testing::ItemsTest;

// The samples are in the writer's exact form: fixed member order, no blanks, and whole floats with
// ".0". A reordered member or a changed number format fails the round trip, as it would change
// existing saves.
constexpr const char* kEquipable =
    R"({"itemType":3,"itemClassType":2,"rarity":1,"isEquiped":false,"level":1,"maxLevel":40,"configType":3,"wrappers":[]})";
constexpr const char* kTool =
    R"({"goalsAchieved":125.0,"tier":2,"itemType":0,"itemClassType":0,"rarity":0,"isEquiped":true,"level":1,"maxLevel":1,"configType":7,"wrappers":[{"statType":19,"statModType":0,"suffix":null,"baseValue":20.0},{"statType":0,"statModType":0,"suffix":null,"baseValue":3.0}]})";
// The ring has an empty suffix where the tool above has null. The two are different values and
// both must survive loading and saving.
constexpr const char* kRing =
    R"({"ringCost":2000.0,"ringPower":10.0,"rarity":0,"isEquiped":true,"level":1,"maxLevel":18,"configType":0,"wrappers":[{"statType":0,"statModType":0,"suffix":"","baseValue":7.25}]})";
constexpr const char* kChest =
    R"({"isOpening":false,"isOpened":false,"openedTime":0.0,"openingTime":3600.0,"id":2,"rarity":0,"isEquiped":false,"level":0,"maxLevel":0,"configType":9,"wrappers":[]})";

struct ListCase {
    const char* name;
    std::string_view key;
    std::string text;
};

// GoogleTest finds this function by argument type and shows the name in its messages; without it
// the case would be printed as raw bytes.
void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredLists : public ItemsTest, public ::testing::WithParamInterface<ListCase> {};

// The save format is the texts themselves: what was stored comes back byte for byte.
TEST_P(StoredLists, LoadAndSaveBackUnchanged) {
    const ListCase& c = GetParam();
    // The text has to be in the store before OnStart, which reads it. Save then writes the list
    // again from the loaded objects, so the comparison covers reader and writer together.
    store.SetString(c.key, c.text);
    inventory->OnStart();
    inventory->Save();
    // The fallback "?" matches none of the texts, so a missing key fails here too.
    EXPECT_EQ(store.GetString(c.key, "?"), c.text);
    EXPECT_FALSE(store.HasKey(std::string(c.key) + ".unreadable"));
}

// Several items share one string, joined by "/", and must keep their order. The ring case mixes a
// "%" suffix with null and has floats that need many digits or an exponent: a power of 2.5 costs
// 2^0.25 * 1000 = 1189.2072.
INSTANTIATE_TEST_SUITE_P(
    Examples, StoredLists,
    ::testing::Values(
        ListCase{"Equipable", Inventory::EQUIPABLES, kEquipable}, ListCase{"Tool", Inventory::TOOLS, kTool},
        ListCase{"Ring", Inventory::RINGS, kRing}, ListCase{"Chest", Inventory::CHESTS, kChest},
        ListCase{
            "ThreeInOrder", Inventory::EQUIPABLES,
            std::string(kEquipable) + "/" +
                R"({"itemType":0,"itemClassType":1,"rarity":4,"isEquiped":true,"level":7,"maxLevel":100,"configType":0,"wrappers":[]})" +
                "/" +
                R"({"itemType":5,"itemClassType":0,"rarity":0,"isEquiped":false,"level":10,"maxLevel":10,"configType":5,"wrappers":[]})"},
        ListCase{
            "RingSuffixes", Inventory::RINGS,
            R"({"ringCost":1189.2072,"ringPower":2.5,"rarity":0,"isEquiped":false,"level":3,"maxLevel":18,"configType":0,"wrappers":[{"statType":9,"statModType":0,"suffix":"%","baseValue":0.1},{"statType":1,"statModType":2,"suffix":null,"baseValue":1e+20}]})"}));

TEST(ItemTextNumbers, FloatsKeepAFractionAndReadBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole numbers get ".0" unless they are written with an exponent. Infinity, which JSON cannot
    // express, becomes "0.0".
    for (const Case c : {Case{10, "10.0"}, Case{7.25f, "7.25"}, Case{0, "0.0"}, Case{-3, "-3.0"},
                         Case{0.1f, "0.1"}, Case{1024000, "1024000.0"}, Case{1e20f, "1e+20"},
                         Case{std::numeric_limits<float>::infinity(), "0.0"}}) {
        std::string out;
        ItemText::AppendFloat(out, c.value);
        EXPECT_EQ(out, c.text) << c.value;
    }
    // Every float written reads back as the same float.
    for (float v = 1e-6f; v < 1e9f; v *= 1.37f) {
        std::string text = "{\"goalsAchieved\":";
        ItemText::AppendFloat(text, v);
        text += '}';
        std::string error;
        const auto fields = ItemText::Parse(text, error);
        ASSERT_TRUE(fields) << text << ": " << error;
        // EXPECT_EQ is meant here: EXPECT_FLOAT_EQ would let the last bits differ.
        EXPECT_EQ(fields->goalsAchieved, v) << text;
    }
    std::string out;
    // Near 1.77e9 a float moves in steps of 128, so the half shows that the value stays a double
    // all the way.
    ItemText::AppendDouble(out, 1767225600.5);
    EXPECT_EQ(out, "1767225600.5");
}

TEST(ItemTextReading, MembersInAnyOrderUnknownOnesSkippedAbsentOnesZero) {
    std::string error;
    // The unknown members hold nested arrays, an escaped quote, a slash and a surrogate pair, so
    // skipping one means really parsing it. A whole number is accepted for the float baseValue.
    const auto fields = ItemText::Parse(
        R"( { "level" : 4, "extra": {"deep": [1, {"a": null}, "x/\"y"]}, "rarity":2 , "note":"\u00e9\ud83d\ude00", "wrappers":[{"baseValue":2,"statType":3,"more":true}] } )",
        error);
    ASSERT_TRUE(fields) << error;
    EXPECT_EQ(fields->level, 4);
    EXPECT_EQ(fields->rarity, 2);
    EXPECT_EQ(fields->maxLevel, 0);
    EXPECT_FALSE(fields->isEquiped);
    ASSERT_EQ(fields->wrappers.size(), 1u);
    EXPECT_EQ(fields->wrappers[0].statType, stats::StatType::Regen);
    EXPECT_EQ(fields->wrappers[0].baseValue, 2.0f);
    // An absent suffix reads as no value, the same as null, and not as an empty string.
    EXPECT_FALSE(fields->wrappers[0].suffix.has_value());
}

TEST(ItemTextReading, PiecesThatDoNotRead) {
    // Types are not converted: a quoted number, a fraction or an overflowing value is no int, and
    // 1 is no bool. Text after the closing brace, a trailing comma and an unquoted name fail as
    // well. Strings are checked even in the unknown member "s": a bad escape, half a surrogate
    // pair and a raw line break are refused.
    for (const char* bad :
         {"", "{", "[]", "null", R"({"level":"4"})", R"({"level":1.5})", R"({"level":99999999999})",
          R"({"isEquiped":1})", R"({"wrappers":{}})", R"({"wrappers":[{"suffix":4}]})",
          R"({"baseValue":1e400,"ringCost":1e400})", R"({"level":1}x)", R"({"level":1,})", R"({level:1})",
          R"({"s":"\x"})", R"({"s":"\ud800"})", "{\"s\":\"a\nb\"}"}) {
        std::string error;
        EXPECT_FALSE(ItemText::Parse(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // Deep nesting inside an unknown member is refused, not recursed into without end.
    std::string deep = "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::string error;
    EXPECT_FALSE(ItemText::Parse(deep, error));
}

// The slash separates the items of a list, so one inside a suffix has to be written in escaped
// form. Reading must turn it back into the plain character.
TEST(ItemTextWriting, SuffixesStayNullOrEmptyAndNoSlashIsWritten) {
    Ring ring;
    ring.wrappers = {StatWrapper{stats::StatType::Attack, stats::StatModType::Flat, "", 1},
                     StatWrapper{stats::StatType::Crit, stats::StatModType::Flat, std::nullopt, 2},
                     StatWrapper{stats::StatType::Crit, stats::StatModType::Flat, "a/b\"", 2}};
    const std::string text = ring.ToString();
    EXPECT_NE(text.find(R"("suffix":"","baseValue":1.0)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("suffix":null,"baseValue":2.0)"), std::string::npos) << text;
    EXPECT_EQ(text.find('/'), std::string::npos) << text;
    std::string error;
    const auto fields = ItemText::Parse(text, error);
    ASSERT_TRUE(fields) << error;
    EXPECT_EQ(fields->wrappers[0].suffix, std::optional<std::string>(""));
    EXPECT_EQ(fields->wrappers[1].suffix, std::nullopt);
    EXPECT_EQ(fields->wrappers[2].suffix, std::optional<std::string>("a/b\""));
}

}  // namespace
}  // namespace zorvic::items

namespace zorvic::items {
namespace {

// Damaged saves come in every shape: cut, flipped and spliced texts never
// crash the reader, and whatever it accepts is a whole object.
TEST(ItemTextReading, MutatedTextsNeverCrashTheReader) {
    const std::string examples[] = {kEquipable, kTool, kRing, kChest};
    // A fixed seed makes every run produce the same texts, so a failure can be repeated. It must
    // not be zero, since these shifts and xors would then yield zero forever.
    std::uint32_t noise = 2463534242u;
    auto next = [&] {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return noise;
    };
    int read = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = examples[next() % 4];
        const int edits = 1 + static_cast<int>(next() % 4);
        // A cut at position 0 empties the text, and the next round would then take a remainder by
        // zero; the loop stops before that.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = next() % text.size();
            switch (next() % 4) {
                case 0: text[at] = static_cast<char>(next() & 0xff); break;
                // The count may reach past the end, where erase just removes what is left.
                case 1: text.erase(at, 1 + next() % 8); break;
                case 2: text.insert(at, examples[next() % 4].substr(0, next() % 20)); break;
                default: text.resize(at); break;
            }
        }
        std::string error;
        if (ItemText::Parse(text, error)) {
            ++read;
        } else {
            EXPECT_FALSE(error.empty()) << text;
        }
    }
    EXPECT_GT(read, 0);  // some edits (in a number, a skipped member) still read
}

}  // namespace
}  // namespace zorvic::items
