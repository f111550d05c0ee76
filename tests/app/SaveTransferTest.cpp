#include "app/SaveTransfer.h"

#include <gmock/gmock.h>

namespace zorvic::app {
namespace {

using ::testing::HasSubstr;

struct BadExport {
    const char* text;
    const char* error;
};
void PrintTo(const BadExport& c, std::ostream* out) {
    *out << c.text;
}

class BadExportTest : public ::testing::TestWithParam<BadExport> {};

TEST_P(BadExportTest, IsRejectedWithTheReason) {
    const ParsedSave parsed = ParseSaveExport(GetParam().text);
    EXPECT_FALSE(parsed.ok);
    EXPECT_THAT(parsed.error, HasSubstr(GetParam().error));
    EXPECT_TRUE(parsed.entries.empty());
}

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
        BadExport{R"({"format":"zorvic-save","version":1,"entries":{"a":2147483648}})",
                  "outside the 32-bit integer range"},
        BadExport{R"({"format":"zorvic-save","version":1,"entries":{"a":-2147483649}})",
                  "outside the 32-bit integer range"},
        BadExport{R"({"format":"zorvic-save","version":1,"entries":{"a":18446744073709551615}})",
                  "outside the 32-bit integer range"}));

TEST(SaveTransfer, ExportAndParseAgree) {
    const std::vector<platform::StoreEntry> entries = {
        {"a", -2147483647 - 1}, {"b", std::string("text")}, {"c", 2147483647}, {"d", std::string("")}};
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
