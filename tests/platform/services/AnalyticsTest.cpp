/*
 * Checks the analytics value type and two places events can go: a list in memory, and a file that
 * gets one JSON object per line. The file tests share a fixture with a temporary folder, a clock
 * the test moves by hand, and a state folder path that the fixture leaves uncreated. They report
 * events, then read the file back or look at the recent log entries. Those entries belong to the
 * Log class, not to one test, so the tests that count warnings clear them first.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "TestSupport.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryAnalytics.h"

namespace zorvic::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Lines come back without their newline, and a last line that lacks one is still returned. A file
// that cannot be opened gives an empty list, so callers assert the size before they index.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AnalyticsValue, HoldsOneKindAtATime) {
    const AnalyticsValue null;
    const AnalyticsValue text("Gold");
    const AnalyticsValue integer(42);
    // 1.5 has an exact binary form, so it still equals the double 1.5 below; 0.1f would not equal
    // 0.1.
    const AnalyticsValue number(1.5f);
    const AnalyticsValue map(AnalyticsParameters{{"inner", 7}});

    EXPECT_TRUE(null.IsNull());
    EXPECT_EQ(*text.AsString(), "Gold");
    // The accessors give a pointer that is null when the value holds another kind, so one call
    // both tests the kind and reads it.
    EXPECT_EQ(text.AsInteger(), nullptr);
    EXPECT_EQ(*integer.AsInteger(), 42);
    EXPECT_EQ(integer.AsFloat(), nullptr) << "an integer stays an integer";
    EXPECT_EQ(*number.AsFloat(), 1.5);
    EXPECT_EQ(map.AsMap()->at("inner"), AnalyticsValue(7));

    // Null written as nullptr or as empty braces is the same value, and maps compare by content.
    EXPECT_EQ(AnalyticsValue(AnalyticsParameters{{"a", nullptr}}),
              AnalyticsValue(AnalyticsParameters{{"a", {}}}));
    EXPECT_NE(AnalyticsValue(AnalyticsParameters{{"a", 1}}), AnalyticsValue(AnalyticsParameters{{"a", 2}}));
    // Equality counts the kind as well as the number, although plain C++ finds 1 == 1.0 true.
    EXPECT_NE(AnalyticsValue(1), AnalyticsValue(1.0));
    EXPECT_NE(AnalyticsValue("1"), AnalyticsValue(1));
}

TEST(MemoryAnalytics, KeepsEventsInOrder) {
    MemoryAnalytics analytics;
    analytics.ReportEvent("GameData", {{"Enemies", "5"}});
    analytics.ReportEvent("RewardedAdOffered", {{"Gold", nullptr}});
    EXPECT_THAT(analytics.events,
                ElementsAre(MemoryAnalytics::Event{"GameData", {{"Enemies", "5"}}},
                            MemoryAnalytics::Event{"RewardedAdOffered", {{"Gold", nullptr}}}));
}

TEST(MemoryAnalytics, WithACapacityKeepsOnlyTheLatestEvents) {
    MemoryAnalytics analytics(2);
    // Reports n = 0 to 4 into room for two: 0, 1 and 2 are pushed out, 3 and 4 stay in order, and
    // Reported still counts five.
    for (int i = 0; i < 5; ++i) analytics.ReportEvent("Tick", {{"n", i}});
    EXPECT_THAT(analytics.events, ElementsAre(MemoryAnalytics::Event{"Tick", {{"n", 3}}},
                                              MemoryAnalytics::Event{"Tick", {{"n", 4}}}));
    EXPECT_EQ(analytics.Reported(), 5u);

    // A capacity of zero means that nothing is stored, not that there is no limit; the event is
    // still counted.
    MemoryAnalytics none(0);
    none.ReportEvent("Tick", {});
    EXPECT_TRUE(none.events.empty());
    EXPECT_EQ(none.Reported(), 1u);
}

class JsonLinesAnalyticsTest : public ::testing::Test {
protected:
    testing::TempDir dir;
    FakeClock clock{1'700'000'000};
    // Built from dir, so it must be declared after it. It lies two levels down, so a first write
    // has to make the parent folder too.
    std::filesystem::path stateDir = dir / "state" / "zorvic";
};

TEST_F(JsonLinesAnalyticsTest, AppendsOneJsonLinePerEventWithEveryKindOfValue) {
    JsonLinesAnalytics analytics(stateDir, clock);
    analytics.ReportEvent("GameData", {{"Trees", "12"}});
    // Time is read at each report, not once at construction: 1'700'000'000 + 60 is the
    // 1'700'000'060 expected in the second line.
    clock.Advance(60);
    analytics.ReportEvent(
        "Replay",
        {{"AdOffers", AnalyticsParameters{{"Show", AnalyticsParameters{{"Gold|150",
                                                                        AnalyticsParameters{
                                                                            {"Playtime", 3600.5},
                                                                            {"Position", "(1, 0, 2)"},
                                                                        }}}}}},
         {"count", 3},
         {"nothing", nullptr}});

    // Each line is on disk as soon as it is reported.
    const auto lines = ReadLines(stateDir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // Comparing the whole text pins the field order and the lack of spaces; the nested second line
    // is parsed instead.
    EXPECT_EQ(lines[0], R"({"time":1700000000,"event":"GameData","parameters":{"Trees":"12"}})");
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["time"], 1'700'000'060);
    EXPECT_EQ(second["event"], "Replay");
    EXPECT_EQ(second["parameters"]["AdOffers"]["Show"]["Gold|150"]["Playtime"], 3600.5);
    EXPECT_EQ(second["parameters"]["AdOffers"]["Show"]["Gold|150"]["Position"], "(1, 0, 2)");
    EXPECT_TRUE(second["parameters"]["count"].is_number_integer());
    EXPECT_TRUE(second["parameters"]["nothing"].is_null());
}

TEST_F(JsonLinesAnalyticsTest, KeepsEarlierEventsAcrossRuns) {
    // Each temporary is destroyed at the end of its statement, so this stands for two runs of the
    // program. Opening the file with truncation would leave only "Second".
    JsonLinesAnalytics(stateDir, clock).ReportEvent("First", {});
    JsonLinesAnalytics(stateDir, clock).ReportEvent("Second", {});
    const auto lines = ReadLines(stateDir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], HasSubstr("\"First\""));
    EXPECT_THAT(lines[1], HasSubstr("\"Second\""));
}

TEST_F(JsonLinesAnalyticsTest, OddValuesStillMakeValidLines) {
    JsonLinesAnalytics analytics(stateDir, clock);
    // A raw line break in the name would split the record in two. The byte ff never occurs in
    // UTF-8, c3 lacks the byte that must follow it, and JSON has no way to write NaN.
    analytics.ReportEvent("Odd\n\"name\"", {{"bad utf-8 \xff", "\xc3"},
                                            {"nan", std::numeric_limits<double>::quiet_NaN()},
                                            {"big", std::numeric_limits<std::int64_t>::max()}});
    const auto lines = ReadLines(stateDir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    const auto line = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(line["event"], "Odd\n\"name\"");
    EXPECT_TRUE(line["parameters"]["nan"].is_null());
    // 9223372036854775807 has more digits than a double can hold, so this fails if the integer
    // takes a detour through floating point.
    EXPECT_EQ(line["parameters"]["big"], std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(line["parameters"].size(), 3u);
}

TEST_F(JsonLinesAnalyticsTest, AnUnwritableFileCostsOneWarningAndNothingElse) {
    std::filesystem::create_directories(stateDir);
    // The device opens without trouble and fails only once data is written, so this covers an
    // error that comes after a successful open.
    std::filesystem::create_symlink("/dev/full",
                                    stateDir / "analytics.jsonl");  // every write fails: no space
    Log::ClearRecent();
    JsonLinesAnalytics analytics(stateDir, clock);
    analytics.ReportEvent("GameData", {{"Enemies", "1"}});
    analytics.ReportEvent("GameData", {{"Enemies", "2"}});
    const auto lines = Log::Recent();
    ASSERT_EQ(lines.size(), 1u) << "one warning while it keeps failing";
    EXPECT_THAT(lines[0], HasSubstr("warning: analytics event \"GameData\" not written"));
    EXPECT_THAT(lines[0], HasSubstr("No space left on device"));
}

TEST_F(JsonLinesAnalyticsTest, AStateFolderThatCannotBeMadeCostsAWarning) {
    // Makes only the parent, which leaves the name of the state folder itself free for the plain
    // file that blocks it.
    std::filesystem::create_directories(stateDir.parent_path());
    std::ofstream(stateDir) << "a file where the folder should be";
    Log::ClearRecent();
    JsonLinesAnalytics analytics(stateDir, clock);
    analytics.ReportEvent("Building", {{"name", "3"}});
    // The folder and why, not "Not a directory" about the file.
    EXPECT_THAT(Log::Recent(), ElementsAre(HasSubstr("not written to " + (stateDir / "analytics.jsonl").string() +
                                                     ": the folder " + stateDir.string() + " cannot be made: ")));
}

TEST_F(JsonLinesAnalyticsTest, RecoversOnceTheFileCanBeWrittenAgain) {
    std::filesystem::create_directories(stateDir);
    // A folder under the file's name makes the open fail; being empty, it can be removed below
    // with a plain remove.
    std::filesystem::create_directory(stateDir / "analytics.jsonl");  // in the way
    Log::ClearRecent();
    JsonLinesAnalytics analytics(stateDir, clock);
    analytics.ReportEvent("Lost", {});
    std::filesystem::remove(stateDir / "analytics.jsonl");
    {
        // The inner scope closes the stream, so the cut record is on disk before the next report.
        // It has no newline, so "Kept" must begin with one or it would be glued to the fragment.
        std::ofstream partial(stateDir / "analytics.jsonl");
        partial << R"({"time":1,"event":"Cut)";  // what a full disk may leave behind
    }
    analytics.ReportEvent("Kept", {});
    const auto lines = ReadLines(stateDir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], R"({"time":1700000000,"event":"Kept","parameters":{}})")
        << "starts a line of its own";
    // The one entry is the warning for "Lost"; writing successfully again adds none.
    EXPECT_EQ(Log::Recent().size(), 1u);
}

}  // namespace
}  // namespace zorvic::platform
