/*
 * Checks how GameSettings reads, refuses and saves the JSON settings file. Load takes a path and
 * Parse takes text; both give either settings or an error that names the file and the place in it.
 * SavePreferences writes the preferences back while keeping the other keys, and reports failure
 * through its error argument. The error tests also guard privacy: values from the file, such as
 * keys, must not turn up in a message.
 */
#include "core/GameSettings.h"

#include <gmock/gmock.h>

#include <fstream>

#include "TestSupport.h"

namespace zorvic::core {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(GameSettingsTest, MissingFileGivesDefaultsAndKnownKeysAreRead) {
    testing::TempDir dir;
    const auto missing = GameSettings::Load(dir / "config.json");
    ASSERT_TRUE(missing.settings);
    EXPECT_FALSE(missing.settings->clockCheckUrl.empty());

    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // Load reads it.
    std::ofstream(dir / "config.json")
        << R"({"clockCheckUrl": "http://127.0.0.1:9/", "adsAppKey": "s3cret"})";
    const auto read = GameSettings::Load(dir / "config.json");
    ASSERT_TRUE(read.settings) << read.error;
    EXPECT_EQ(read.settings->clockCheckUrl, "http://127.0.0.1:9/");
    EXPECT_EQ(read.settings->adsAppKey, "s3cret");
}

TEST(GameSettingsTest, ASettingsFileNamedByThePlayerMustExist) {
    testing::TempDir dir;
    // With true as second argument a missing file is an error; without it, as in the test above,
    // it gives the defaults.
    const auto missing = GameSettings::Load(dir / "config.json", true);
    EXPECT_FALSE(missing.settings);
    EXPECT_THAT(missing.error, HasSubstr("config.json: cannot be read (No such file or directory)"));
    // This device yields zero bytes without end, so it has to be refused by its kind and not by
    // its content.
    const auto device = GameSettings::Load("/dev/zero", true);
    EXPECT_FALSE(device.settings);
    EXPECT_THAT(device.error, HasSubstr("is a device, not a regular file"));
}

TEST(GameSettingsTest, BadFilesAreRefusedWithoutShowingValues) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"adsAppKey": 12345})", "config.json: /adsAppKey: expected a string"},
        {R"({"adsKey": "s3cret"})", "config.json: /adsKey: unknown setting"},
        {R"(["s3cret"])", "config.json: expected one object of settings"},
        // Where the text breaks, by line and column, and never the text itself.
        {"{\n  \"adsAppKey\": \"s3cret\"", "config.json: not valid JSON (parse error at line 2, column 24: "},
        {"{\"adsAppKey\": s3cret}", "config.json: not valid JSON (parse error at line 1, column 15: "},
        // A number no double holds used to end the program.
        {R"({"playerName": 1e400})", "config.json: /playerName: number out of range"},
        {R"({"a/b": 1})", "config.json: /a~1b: unknown setting"},
        {R"({"masterVolume": 1e300})", "config.json: /masterVolume: number out of range"},
        // A key with a line break used to split the message over lines (found by fuzzing).
        {R"({"ads\nKey": 1})", "config.json: /ads\\nKey: unknown setting"},
    };
    for (const auto& [text, message] : cases) {
        const auto result = GameSettings::Parse(text, "config.json");
        EXPECT_FALSE(result.settings);
        // Only the start is compared, since the parser's own detail follows the place.
        EXPECT_THAT(result.error, ::testing::StartsWith(message));
        EXPECT_THAT(result.error, Not(HasSubstr("s3cret")));
        // Each error must stay on one line, whatever line breaks the file holds.
        EXPECT_THAT(result.error, Not(HasSubstr("\n")));
    }
}

TEST(GameSettingsTest, ASyntaxErrorIsPlacedOnTheLineAndColumnWhereItIs) {
    // Lines and columns count from 1. In the first case the cut-off word fills columns 11 to 13,
    // so the fault is at 14, where the line breaks. In the third the carriage return itself is
    // column 16. In the case with the missing colon, true spans columns 10 to 13 and its last
    // letter is the place given.
    const std::pair<const char*, const char*> cases[] = {
        // Cut off at a line's end: the fault is there, not on the next line.
        {"{\"muted\": tru\n}", "line 1, column 14"},
        {"{\n  \"playerName\": \"abc\n\"}", "line 2, column 21"},
        {"{\r\n  \"muted\": fals\r\n}", "line 2, column 16"},
        {"{\"muted\": true\n", "line 2, column 1"},  // the text ends after the break
        {"{\n  \"muted\": true,\n}", "line 3, column 1"},
        {"{\"muted\": true}\n\n  x", "line 3, column 3"},
        {"\n\n{\"muted\" true}", "line 3, column 13"},  // the token read when it broke
        {"", "line 1, column 1"},
    };
    for (const auto& [text, where] : cases) {
        // Prints line breaks as escapes, so a failing case can be told apart in the output.
        SCOPED_TRACE(::testing::PrintToString(text));
        const auto result = GameSettings::Parse(text, "config.json");
        EXPECT_FALSE(result.settings);
        EXPECT_THAT(result.error,
                    ::testing::StartsWith(std::string("config.json: not valid JSON (parse error at ") + where + ": "));
    }
}

TEST(GameSettingsTest, PreferencesAreReadAndCheckedByType) {
    const auto read = GameSettings::Parse(
        R"({"masterVolume": 0.25, "muted": true, "cameraZoom": 1.5, "controlsHintSeen": true})", "config.json");
    ASSERT_TRUE(read.settings) << read.error;
    EXPECT_EQ(read.settings->preferences,
              (GameSettings::Preferences{.masterVolume = 0.25f, .muted = true, .cameraZoom = 1.5f,
                                         .controlsHintSeen = true}));
    // An empty object is valid and leaves each preference at its default.
    EXPECT_EQ(GameSettings::Parse("{}", "config.json").settings->preferences, GameSettings::Preferences{});

    // A volume may be 0 or 1 themselves, while a zoom must lie above 0, so 0 is refused there. A
    // number does not pass for a truth value: 1 is no substitute for true.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"masterVolume": "loud"})", "config.json: /masterVolume: expected a number"},
        {R"({"masterVolume": 1.5})", "config.json: /masterVolume: expected a number from 0 to 1"},
        {R"({"muted": 1})", "config.json: /muted: expected true or false"},
        {R"({"cameraZoom": 0})", "config.json: /cameraZoom: expected a number above 0, at most 10"},
    };
    for (const auto& [text, message] : bad) EXPECT_EQ(GameSettings::Parse(text, "config.json").error, message);
}

TEST(GameSettingsTest, SavingPreferencesKeepsTheRestOfTheFile) {
    testing::TempDir dir;
    const auto file = dir / "config.json";
    std::ofstream(file) << R"({"adsAppKey": "s3cret", "playerName": "Ann", "muted": false})";
    // Set after the file is made, because a new file gets its permissions from the process
    // defaults.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    GameSettings settings = *GameSettings::Load(file).settings;
    settings.preferences.muted = true;
    // A binary fraction such as 0.75 comes back from text exactly, so the preferences can be
    // compared with plain equality below.
    settings.preferences.cameraZoom = 0.75f;
    std::string error;
    ASSERT_TRUE(settings.SavePreferences(file, error)) << error;

    const auto again = GameSettings::Load(file);
    ASSERT_TRUE(again.settings) << again.error;
    EXPECT_EQ(again.settings->adsAppKey, "s3cret");
    EXPECT_EQ(again.settings->playerName, "Ann");
    EXPECT_EQ(again.settings->preferences, settings.preferences);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "the secrets stay as private as they were";
    // The new text goes to this neighbouring file first; none may stay behind after a save.
    EXPECT_FALSE(std::filesystem::exists(dir / "config.json.new"));

    // A missing file (and folder) is made.
    ASSERT_TRUE(settings.SavePreferences(dir / "fresh" / "config.json", error)) << error;
    EXPECT_EQ(GameSettings::Load(dir / "fresh" / "config.json").settings->preferences, settings.preferences);

    // A file spoiled while the game ran is not overwritten.
    std::ofstream(file, std::ios::trunc) << R"({"adsAppKey": "s3cret", )";
    // Keeping the other keys means reading the file again, and a half-written object cannot be
    // merged, so the save gives up and leaves the bytes as they are.
    EXPECT_FALSE(settings.SavePreferences(file, error));
    EXPECT_THAT(error, HasSubstr("not written"));
    // Read raw, since Load would refuse this text.
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, R"({"adsAppKey": "s3cret", )");
}

TEST(GameSettingsTest, PreferencesThatCannotBeWrittenSayWhereAndWhy) {
    testing::TempDir dir;
    std::ofstream(dir / "plain") << "a file, not a folder";
    GameSettings settings;
    std::string error;
    // Used to end in "No such file or directory" about the file, not the folder.
    EXPECT_FALSE(settings.SavePreferences(dir / "plain" / "zorvic" / "config.json", error));
    EXPECT_THAT(error, HasSubstr("config.json: cannot be written: the folder " + (dir / "plain" / "zorvic").string() +
                                 " cannot be made: "));
    // A folder where the new file goes: the reason is named.
    std::filesystem::create_directories(dir / "taken" / "config.json.new");
    EXPECT_FALSE(settings.SavePreferences(dir / "taken" / "config.json", error));
    EXPECT_THAT(error, HasSubstr("config.json.new: cannot be written: Is a directory"));
}

}  // namespace
}  // namespace zorvic::core
