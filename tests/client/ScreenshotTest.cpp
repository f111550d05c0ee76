// Writing a screenshot where it cannot go names the path and the reason.
#include "client/Screenshot.h"

#include <gmock/gmock.h>

#include <fstream>

#include "TestSupport.h"

namespace zorvic::client {
namespace {

using ::testing::HasSubstr;

TEST(ScreenshotTest, AShotThatCannotBeWrittenSaysWhereAndWhy) {
    testing::TempDir dir;
    std::ofstream(dir / "plain") << "a file, not a folder";
    std::filesystem::create_directories(dir / "taken.png");
    Image image;
    image.width = 2;
    image.height = 1;
    image.rgb.assign(6, 128);
    const struct {
        std::filesystem::path path;
        std::string says;
    } cases[] = {
        // Both used to be only "cannot write PATH".
        {dir / "plain" / "shots" / "a.png",
         "cannot write " + (dir / "plain" / "shots" / "a.png").string() + ": the folder " +
             (dir / "plain" / "shots").string() + " cannot be made: "},
        {dir / "taken.png", "cannot write " + (dir / "taken.png").string() + ": Is a directory"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Screenshot::Write(image, c.path, error)) << c.path;
        EXPECT_THAT(error, HasSubstr(c.says));
    }
    // A full disk: the writes used to go unchecked, so this said success.
    for (const char* name : {"full.png", "full.jpg"}) {
        std::filesystem::create_symlink("/dev/full", dir / name);
        std::string error;
        EXPECT_FALSE(Screenshot::Write(image, dir / name, error)) << name;
        EXPECT_THAT(error, HasSubstr("cannot write " + (dir / name).string() + ": No space left on device"));
    }
    std::string error;
    EXPECT_TRUE(Screenshot::Write(image, dir / "new" / "a.png", error)) << error;
}

}  // namespace
}  // namespace zorvic::client
