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

    std::ofstream(dir / "config.json")
        << R"({"clockCheckUrl": "http://127.0.0.1:9/", "adsAppKey": "s3cret"})";
    const auto read = GameSettings::Load(dir / "config.json");
    ASSERT_TRUE(read.settings) << read.error;
    EXPECT_EQ(read.settings->clockCheckUrl, "http://127.0.0.1:9/");
    EXPECT_EQ(read.settings->adsAppKey, "s3cret");
}

TEST(GameSettingsTest, BadFilesAreRefusedWithoutShowingValues) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"adsAppKey": 12345})", "config.json: /adsAppKey: expected a string"},
        {R"({"adsKey": "s3cret"})", "config.json: /adsKey: unknown setting"},
        {R"(["s3cret"])", "config.json: expected one object of settings"},
        {R"({"adsAppKey": "s3cret")", "config.json: not valid JSON"},
    };
    for (const auto& [text, message] : cases) {
        const auto result = GameSettings::Parse(text, "config.json");
        EXPECT_FALSE(result.settings);
        EXPECT_EQ(result.error, message);
        EXPECT_THAT(result.error, Not(HasSubstr("s3cret")));
    }
}

}  // namespace
}  // namespace zorvic::core
