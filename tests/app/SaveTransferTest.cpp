/*
 * Checks the text form of a save in memory, with no store and no program run. ExportSave turns
 * entries into JSON text, and ParseSaveExport turns such text back into entries or into a reason
 * for refusing it. A table of broken texts pins the reasons, one test pins the exact layout, and
 * the last sends entries through both functions and expects them back in the same order.
 */
#include "app/SaveTransfer.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace zorvic::app {
namespace {

using ::testing::HasSubstr;

// A text to parse and a part of the reason expected for it.
struct BadExport {
    const char* text;
    const char* error;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadExport. A failing case is then shown by its text and not as raw bytes.
void PrintTo(const BadExport& c, std::ostream* out) {
    *out << c.text;
}

class BadExportTest : public ::testing::TestWithParam<BadExport> {};

TEST_P(BadExportTest, IsRejectedWithTheReason) {
    const ParsedSave parsed = ParseSaveExport(GetParam().text);
    EXPECT_FALSE(parsed.ok);
    EXPECT_THAT(parsed.error, HasSubstr(GetParam().error));
    // A caller never gets half a save: entries read before the bad one are dropped as well.
    EXPECT_TRUE(parsed.entries.empty());
}

// The large numbers each probe a conversion. 4294967297 is 2^32 + 1 and would pass as version 1 if
// cut to 32 bits; 9223372036854775808 is one above the largest signed 64-bit value;
// 18446744073709551615 would turn into -1 if read as signed. 37000000000000000000 does not fit an
// unsigned 64-bit integer either, so the JSON library holds it as a double, and it must still be
// reported as out of range, not as a non-integer.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadExportTest,
    ::testing::Values(
        BadExport{"", "not valid JSON"}, BadExport{R"({"format":"zorvic-save")", "not valid JSON"},
        BadExport{"[1,2]", "not a zorvic save export"}, BadExport{R"({"format":5})", "not a zorvic"},
        BadExport{R"({"format":"other","version":1,"entries":{}})", "not a zorvic"},
        BadExport{R"({"format":"zorvic-save","entries":{}})", "version"},
        BadExport{R"({"format":"zorvic-save","version":"1","entries":{}})", "version"},
        BadExport{R"({"format":"zorvic-save","version":4294967297,"entries":{}})", "version"},
        BadExport{R"({"format":"zorvic-save","version":1})", "\"entries\" is missing"},
        BadExport{R"({"format":"zorvic-save","version":1,"entries":[]})", "\"entries\" is missing"},
        BadExport{R"({"format":"zorvic-save","version":1,"entries":{"a":1.5}})",
                  "entry \"a\" is neither an integer nor a string"},
        BadExport{R"({"format":"zorvic-save","version":1,"entries":{"a":true}})", "entry \"a\""},
        BadExport{R"({"format":"zorvic-save","version":1,"entries":{"a":null}})", "entry \"a\""},
        BadExport{R"({"format":"zorvic-save","version":1,"entries":{"a":{"x":1}}})", "entry \"a\""},
        BadExport{R"({"format":"zorvic-save","version":1,"entries":{"a":9223372036854775808}})",
                  "outside the 64-bit integer range of a save"},
        BadExport{R"({"format":"zorvic-save","version":1,"entries":{"a":18446744073709551615}})",
                  "outside the 64-bit integer range of a save"},
        // After good entries: none of them is handed back with the reason (found by fuzzing).
        BadExport{R"({"format":"zorvic-save","version":1,"entries":{"a":1,"b":"x","c":37000000000000000000}})",
                  "entry \"c\" is outside the 64-bit integer range of a save"},
        BadExport{R"({"format":"zorvic-save","version":1,"entries":{"a":1,"b":[]}})",
                  "entry \"b\" is neither an integer nor a string"},
        // A key with a line break stays on the message's one line.
        BadExport{R"({"format":"zorvic-save","version":1,"entries":{"a\nb":1.5}})",
                  R"(entry "a\nb" is neither an integer nor a string)"}));

TEST(SaveTransfer, TheExportLooksAsItAlwaysHas) {
    EXPECT_EQ(ExportSave({}), "{\n  \"format\": \"zorvic-save\",\n  \"version\": 1,\n  \"entries\": {}\n}\n");
    // The expected text comes from ordered_json because it keeps the order format, version,
    // entries, where plain json would sort the keys. The quote in the key and the line break in
    // the value check the escaping.
    EXPECT_EQ(ExportSave({{"a", 1}, {"b\"", std::string("x\ny")}}),
              nlohmann::ordered_json::parse(R"({"format":"zorvic-save","version":1,"entries":{"a":1,"b\"":"x\ny"}})")
                      .dump(2) +
                  "\n");
}

TEST(SaveTransfer, ExportAndParseAgree) {
    // The smallest values are written as a subtraction because their digits alone do not fit the
    // signed type before the minus is applied. 4294967298 is 2^32 + 2, which would come back as 2
    // if any step cut it to 32 bits.
    const std::vector<platform::StoreEntry> entries = {
        {"a", -2147483647 - 1}, {"b", std::string("text")}, {"c", 2147483647}, {"d", std::string("")},
        // Wider than the game reads, as a save file can hold them: exported and imported as they are.
        {"e", std::int64_t{4294967298}}, {"f", std::int64_t{-9223372036854775807 - 1}}};
    const ParsedSave parsed = ParseSaveExport(ExportSave(entries));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    ASSERT_EQ(parsed.entries.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(parsed.entries[i].key, entries[i].key);
        EXPECT_EQ(parsed.entries[i].value, entries[i].value);
    }
}

}  // namespace
}  // namespace zorvic::app
