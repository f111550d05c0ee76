// The installed game: `cmake --install` into a temporary prefix lays out
// bin/, share/zorvic/, the desktop entry and the icons; the installation,
// moved somewhere else, still starts (headless) on the data beside it, and
// without that data it says where it looked instead of reaching back into the
// source tree.
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RunProgram.h"
#include "TestSupport.h"

namespace zorvic::app {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Width and height from a PNG's header; zero when it is no PNG.
std::pair<int, int> PngSize(const fs::path& path) {
    const std::string bytes = ReadAll(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto word = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

TEST(InstallTest, InstalledGameRunsFromWhereverItIsMoved) {
    testing::TempDir dir;
    const fs::path prefix = dir / "prefix";
    const auto install = testing::RunProgram(
        ZORVIC_CMAKE, {"--install", ZORVIC_BUILD_DIR, "--prefix", prefix.string(), "--strip"});
    ASSERT_EQ(install.exitCode, 0) << install.out << install.err;

    EXPECT_TRUE(fs::is_regular_file(prefix / "bin/zorvic"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/zorvic/scenes/start.json"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/zorvic/navigation/world.json"));
    const std::string entry = ReadAll(prefix / "share/applications/zorvic.desktop");
    EXPECT_THAT(entry, HasSubstr("[Desktop Entry]"));
    EXPECT_THAT(entry, HasSubstr("\nExec=zorvic\n"));
    EXPECT_THAT(entry, HasSubstr("\nIcon=zorvic\n"));
    for (const int size : {48, 256}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(PngSize(prefix / "share/icons/hicolor" / name / "apps/zorvic.png"), std::make_pair(size, size))
            << name;
    }

    const fs::path moved = dir / "elsewhere" / "zorvic";
    fs::create_directories(moved.parent_path());
    fs::rename(prefix, moved);
    // The player's folders stay out of it.
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
    const std::string zorvic = (moved / "bin/zorvic").string();
    const auto run = testing::RunProgram(zorvic, {"sim", "--seconds", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto summary = nlohmann::json::parse(run.out);
    EXPECT_EQ(summary["scenes"], nlohmann::json::array({"start", "main", "world"}));
    const auto built = testing::RunZorvic({"sim", "--seconds", "2"});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    EXPECT_EQ(summary["nodes"], nlohmann::json::parse(built.out)["nodes"])
        << "the installed world, with the trees and stones of the built one";

    fs::remove_all(moved / "share/zorvic");
    const auto lost = testing::RunProgram(zorvic, {"sim", "--seconds", "2"});
    EXPECT_EQ(lost.exitCode, 2);
    EXPECT_THAT(lost.err, HasSubstr((moved / "share/zorvic/scenes").string()));
}

}  // namespace
}  // namespace zorvic::app
