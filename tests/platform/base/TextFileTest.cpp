// Files from outside are read only when they are regular files below a size
// limit: /dev/zero or a pipe used to be read until the system killed the game.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "TestSupport.h"
#include "platform/base/JsonText.h"
#include "platform/base/TextFile.h"

namespace zorvic::platform {
namespace {

using ::testing::HasSubstr;

TEST(TextFileTest, OnlyRegularFilesBelowTheLimitAreRead) {
    testing::TempDir dir;
    std::ofstream(dir / "small.json") << "[1]";
    std::ofstream(dir / "ten.txt") << "0123456789";
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    const struct {
        std::filesystem::path file;
        std::size_t limit;
        const char* problem;  // nullptr: read
    } cases[] = {
        {dir / "small.json", kTextFileLimit, nullptr},
        {dir / "ten.txt", 10, nullptr},
        {dir / "ten.txt", 9, "is larger than 9 bytes"},
        {"/dev/zero", kTextFileLimit, "is a device, not a regular file"},
        // No writer on the other end: refused at once, not waited on.
        {dir / "pipe", kTextFileLimit, "is a pipe, not a regular file"},
        {dir / "folder", kTextFileLimit, "is a folder, not a regular file"},
        {dir / "absent", kTextFileLimit, "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string() + " " + std::to_string(c.limit));
        std::string problem;
        const auto text = ReadTextFile(c.file, problem, c.limit);
        if (c.problem == nullptr) {
            ASSERT_TRUE(text.has_value()) << problem;
            EXPECT_EQ(text->size(), std::filesystem::file_size(c.file));
        } else {
            EXPECT_FALSE(text.has_value());
            EXPECT_THAT(problem, HasSubstr(c.problem));
        }
    }
}

TEST(TextFileTest, AJsonFileThatCannotBeReadSaysWhy) {
    JsonFault fault;
    EXPECT_FALSE(JsonText::ReadFile("/dev/zero", fault, kTextFileLimit));
    EXPECT_EQ(JsonText::Describe("/dev/zero", fault), "/dev/zero: cannot be read (is a device, not a regular file)");
}

TEST(TextFileTest, DataFilesAreNamedByTheirFolderAndKeepARootSlash) {
    const struct {
        const char* dataDir;
        const char* shown;
    } cases[] = {
        {"/opt/zorvic/data", "data/scenes/world.json"},
        {"/opt/zorvic/data/", "data/scenes/world.json"},
        {"data", "data/scenes/world.json"},
        // "tmp/scenes/world.json" named a file that is not there.
        {"/tmp", "/tmp/scenes/world.json"},
        {"/tmp/", "/tmp/scenes/world.json"},
        {"/", "/scenes/world.json"},
    };
    for (const auto& c : cases) EXPECT_EQ(DataFileName(c.dataDir, "scenes/world.json"), c.shown) << c.dataDir;
}

}  // namespace
}  // namespace zorvic::platform
