// The log file in the state folder: capped, with one previous generation, and
// never a reason for the game to stop.
#include "platform/services/Log.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "TestSupport.h"

namespace zorvic::platform {
namespace {

using ::testing::HasSubstr;

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogTest, TheFileIsCappedAndKeepsOnePreviousGeneration) {
    testing::TempDir dir;
    constexpr std::size_t kLimit = 4096;
    Log::Init(dir.path(), Log::ConsoleLevel::Off, kLimit);
    for (int i = 0; i < 400; ++i) Log::Info("line " + std::to_string(i) + " " + std::string(80, 'x'));
    Log::Warning("the last line");
    // Warnings reach the file at once, not when the program ends.
    EXPECT_THAT(Read(dir / "zorvic.log"), HasSubstr("warning: the last line"));
    EXPECT_LE(std::filesystem::file_size(dir / "zorvic.log"), kLimit);
    ASSERT_TRUE(std::filesystem::exists(dir / "zorvic.1.log"));
    EXPECT_LE(std::filesystem::file_size(dir / "zorvic.1.log"), kLimit);
    EXPECT_FALSE(std::filesystem::exists(dir / "zorvic.2.log"));
    Log::Init({}, Log::ConsoleLevel::Off);
}

TEST(LogTest, AFolderThatCannotBeMadeOnlyCostsTheFile) {
    testing::TempDir dir;
    std::ofstream(dir / "taken") << "a file where the folder would go";
    Log::ClearRecent();
    Log::Init(dir / "taken" / "zorvic", Log::ConsoleLevel::Off);
    Log::Info("still logged");
    const auto recent = Log::Recent();
    EXPECT_THAT(recent, ::testing::Contains(HasSubstr("log file not opened")));
    EXPECT_THAT(recent, ::testing::Contains(HasSubstr("still logged")));
}

}  // namespace
}  // namespace zorvic::platform
