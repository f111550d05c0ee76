// Runs the window client in a child process under xvfb-run (a virtual X
// display with Mesa's software renderer) and checks what it drew.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "TestSupport.h"
#include "client/Screenshot.h"
#include "client/Window.h"

namespace zorvic::client {
namespace {

const char* const kZorvic = ZORVIC_BINARY;
const char* const kViewer = ZORVIC_SCENE_VIEWER;
const char* const kShowcase = ZORVIC_SHOWCASE;

struct ChildRun {
    int exitCode;
    std::string output;
};

// The line a run under xvfb-run ends with: the game's own exit code.
constexpr std::string_view kGameExit = "[game exit ";

ChildRun RunShellOnce(const std::string& command, const testing::TempDir& dir) {
    const auto log = dir / "output.txt";
    const std::string line = command + " > '" + log.string() + "' 2>&1";
    const int status = std::system(line.c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    ChildRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    // xvfb-run now and then fails to remove its own temporary folder on a busy
    // machine and then exits 5 whatever the game did: the game's code counts.
    if (const auto at = run.output.rfind(kGameExit); at != std::string::npos) {
        const auto end = run.output.find(']', at);
        run.exitCode = std::stoi(run.output.substr(at + kGameExit.size(), end - at - kGameExit.size()));
        run.output.erase(at, run.output.find('\n', at) == std::string::npos ? std::string::npos
                                                                         : run.output.find('\n', at) + 1 - at);
    }
    return run;
}

// Parallel xvfb-run -a calls now and then race for one display number, and the
// loser's game meets a server that is not its own: it says the display does
// not answer. That is the harness, not the game, so such a run is tried again.
ChildRun RunShell(const std::string& command, const testing::TempDir& dir) {
    ChildRun run = RunShellOnce(command, dir);
    const bool underXvfb = command.find("xvfb-run") != std::string::npos;
    for (int retry = 0; underXvfb && retry < 2 && run.exitCode == 1 &&
                        run.output.find(" does not answer (SDL could only offer") != std::string::npos;
         ++retry)
        run = RunShellOnce(command, dir);
    return run;
}

bool HaveXvfb() {
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

// In the sanitizer build the window's child keeps every check but the leak
// report: the system's GL driver and D-Bus keep a few allocations to the end,
// from libraries unloaded before the report can name them.
std::string UnderXvfb(const char* program, const std::string& arguments) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0";
    // No sound card under xvfb: SDL's dummy output still runs the sound path.
    return "ASAN_OPTIONS='" + options + "' SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' " +
           "sh -c '\"$0\" \"$@\"; echo \"" + std::string(kGameExit) + "$?]\"' '" + program + "' " + arguments;
}

// Where the HUD puts the wallet's first row at 1280x720.
constexpr glm::ivec2 kWalletRowMin(1118, 17), kWalletRowMax(1262, 44);

bool LooksLikeGrass(glm::u8vec3 p) {
    return p.g >= 140 && p.g <= 240 && p.r >= 85 && p.r < p.g && p.b < p.r;
}

class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveXvfb())
            GTEST_SKIP() << "xvfb-run is not installed (package xvfb); the window cannot be tested";
    }
    testing::TempDir dir;
};

// The game itself on a fresh save, a few seconds into play.
TEST_F(WindowRunTest, ScreenshotShowsTheWorldAndTheWallet) {
    const auto shot = dir / "shot.png";
    const ChildRun run =
        RunShell(UnderXvfb(kZorvic, "--save '" + (dir / "save.db").string() + "' --screenshot '" +
                                        shot.string() + "' --seconds 3"),
                 dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("fps"), std::string::npos) << run.output;

    Image image;
    std::string error;
    ASSERT_TRUE(Screenshot::Read(shot, image, error)) << error;
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);

    // The world below the HUD is mostly sunlit grass.
    int grass = 0, samples = 0;
    for (int y = 160; y < image.height; y += 8) {
        for (int x = 0; x < image.width; x += 8) {
            grass += LooksLikeGrass(image.At(x, y));
            ++samples;
        }
    }
    EXPECT_GT(grass, samples / 4) << grass << " of " << samples << " samples look like grass";

    // The wallet's first row holds a dark panel with an icon and an amount on it.
    int dark = 0, bright = 0, inside = 0;
    for (int y = kWalletRowMin.y; y < kWalletRowMax.y; ++y) {
        for (int x = kWalletRowMin.x; x < kWalletRowMax.x; ++x) {
            const glm::u8vec3 p = image.At(x, y);
            const int sum = p.r + p.g + p.b;
            dark += sum < 200;
            bright += sum > 500 || (p.r > 180 && p.b < 100);  // text, or the gold icon
            ++inside;
        }
    }
    EXPECT_GT(dark, inside / 3) << "no wallet panel";
    EXPECT_GT(bright, inside / 40) << "nothing drawn on the wallet panel";
}

// A scene file shown through the game's own view: models, camera and canvases
// all come from data.
TEST_F(WindowRunTest, AuthoredSceneShowsItsModelsAndCanvases) {
    const auto shot = dir / "gallery.png";
    const ChildRun run =
        RunShell(UnderXvfb(kViewer, "--scene gallery --data '" + std::string(ZORVIC_CLIENT_TEST_DATA) +
                                        "' --frames 3 --screenshot '" + shot.string() + "'"),
                 dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Image image;
    std::string error;
    ASSERT_TRUE(Screenshot::Read(shot, image, error)) << error;
    // The icon sheet along the bottom: dark panel with many colours on it.
    std::set<int> hues;
    int dark = 0, samples = 0;
    for (int y = 565; y < 700; y += 3) {
        for (int x = 20; x < 1260; x += 3) {
            const glm::u8vec3 p = image.At(x, y);
            ++samples;
            if (p.r + p.g + p.b < 220) ++dark;
            const int top = std::max({p.r, p.g, p.b}), bottom = std::min({p.r, p.g, p.b});
            if (top - bottom > 60) hues.insert((p.r / 64) * 16 + (p.g / 64) * 4 + p.b / 64);
        }
    }
    EXPECT_GT(dark, samples / 3);
    EXPECT_GE(hues.size(), 8u) << "the icons should bring many colours";
    // Grass between the nodes and the sheet.
    int grass = 0, ground = 0;
    for (int x = 0; x < image.width; x += 10) {
        grass += LooksLikeGrass(image.At(x, 330));
        ++ground;
    }
    EXPECT_GT(grass, ground / 2);
}

// Pixels of the image that pass a colour test.
template <typename Test>
int Count(const Image& image, Test test, glm::ivec2 min = {0, 0}, glm::ivec2 max = {1 << 20, 1 << 20}) {
    int count = 0;
    for (int y = std::max(min.y, 0); y < std::min(max.y, image.height); ++y)
        for (int x = std::max(min.x, 0); x < std::min(max.x, image.width); ++x) count += test(image.At(x, y));
    return count;
}

// Every kind of enemy in a row walking and a row attacking (their animators
// hold one state each), a dead wolf, a shell over its mark, a bolt and a
// missile in flight, health bars with loot lines, a barricade and water.
TEST_F(WindowRunTest, EveryEnemyKindIsDrawnInItsOwnColours) {
    const auto shot = dir / "enemies.png";
    const ChildRun run =
        RunShell(UnderXvfb(kViewer, "--scene enemies --data '" + std::string(ZORVIC_CLIENT_TEST_DATA) +
                                        "' --seconds 1 --screenshot '" + shot.string() + "'"),
                 dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Image image;
    std::string error;
    ASSERT_TRUE(Screenshot::Read(shot, image, error)) << error;
    const auto orange = [](glm::u8vec3 p) { return p.r > 170 && p.g > 70 && p.g < 150 && p.b < 80 && p.r - p.g > 60; };
    const auto purple = [](glm::u8vec3 p) { return p.b > 100 && p.r > p.g + 30 && p.b > p.g + 50; };
    // Greener than grass in shade (whose green is under 1.5 times its red).
    const auto hood = [](glm::u8vec3 p) { return p.g > 1.8f * p.r && p.g > 50 && p.g < 135 && p.b < 80; };
    const auto stone = [](glm::u8vec3 p) {
        return p.b >= p.r + 3 && p.r > 35 && p.b < 130 && std::abs(p.r - p.g) < 12;
    };
    const auto fur = [](glm::u8vec3 p) {
        return p.r > 90 && p.r >= p.g && p.g > p.b && p.r - p.b > 8 && p.r - p.b < 45 && p.r - p.g < 15;
    };
    const auto red = [](glm::u8vec3 p) { return p.r > 200 && p.g < 140 && p.b < 110; };
    const auto water = [](glm::u8vec3 p) { return p.b > 180 && p.b > p.r + 80 && p.g > p.r; };
    for (const auto& [name, test] : std::initializer_list<std::pair<const char*, bool (*)(glm::u8vec3)>>{
             {"bomber", orange}, {"shaman", purple}, {"crossbowman", hood}, {"golem", stone},
             {"wolf", fur}, {"shell mark", red}, {"water", water}}) {
        const int found = Count(image, test);
        // Without the enemies' models, none of these reaches a tenth of that
        // (the shaman's glowing orbs alone are not water).
        EXPECT_GT(found, std::string_view(name) == "water" ? 5000 : 400) << name << ": " << found << " pixels";
    }
}

// The equipment window with a full set worn: the hero stands in the 3-D view
// between the slots, in its colours on the view's dusk backdrop, not in a
// blank box.
TEST_F(WindowRunTest, TheEquipmentWindowShowsTheHeroWearingItsSet) {
    const auto shot = dir / "bag.png";
    const ChildRun run = RunShell(UnderXvfb(kShowcase, "bag --screenshot '" + shot.string() + "'"), dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Image image;
    std::string error;
    ASSERT_TRUE(Screenshot::Read(shot, image, error)) << error;
    // Inside the view, between the slot columns, at 1280x720.
    const glm::ivec2 min(392, 200), max(560, 492);
    const int inside = (max.x - min.x) * (max.y - min.y);
    const int white = Count(image, [](glm::u8vec3 p) { return p.r > 235 && p.g > 235 && p.b > 235; }, min, max);
    const int backdrop = Count(image, [](glm::u8vec3 p) { return p.r + p.g + p.b < 200 && p.b >= p.r; }, min, max);
    const int colourful = Count(
        image, [](glm::u8vec3 p) { return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 70; }, min, max);
    EXPECT_LT(white, inside / 100) << "a blank box";
    EXPECT_GT(backdrop, inside / 4) << "no backdrop";
    EXPECT_GT(colourful, inside / 12) << "no hero in its gear";
}

// The save after a run, as `zorvic save export` prints it.
std::string ExportSave(const std::filesystem::path& save, const testing::TempDir& dir) {
    return RunShell(std::string("'") + kZorvic + "' save export --save '" + save.string() + "'", dir).output;
}

// The hero's saved position along z, from an export.
std::optional<float> SavedZ(const std::string& exported) {
    std::smatch match;
    if (!std::regex_search(exported, match, std::regex(R"(lastPosition[^}]*z\\":(-?[0-9.eE+-]+))")))
        return std::nullopt;
    return std::stof(match[1].str());
}

// The game itself: the hero walks up to the start zone's pups and fights
// them; the picture shows the fight's red damage numbers and the target
// marker over the pups, their health bars and the hero's.
TEST_F(WindowRunTest, AFightWithThePupsShowsNumbersAndHealthBars) {
    const auto shot = dir / "fight.png";
    std::ofstream(dir / "walk.json") << R"([{"from": 0, "to": 2.2, "x": 0.8, "y": -0.6}])";
    const ChildRun run = RunShell(UnderXvfb(kZorvic, "--save '" + (dir / "save.db").string() + "' --input '" +
                                                         (dir / "walk.json").string() + "' --seconds 6" +
                                                         " --screenshot '" + shot.string() + "'"),
                                  dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Image image;
    std::string error;
    ASSERT_TRUE(Screenshot::Read(shot, image, error)) << error;
    // Around the hero in the middle of the view.
    const glm::ivec2 min(440, 200), max(840, 520);
    const int red = Count(image, [](glm::u8vec3 p) { return p.r > 190 && p.g < 90 && p.b < 90; }, min, max);
    const int barBack = Count(image, [](glm::u8vec3 p) { return p.r + p.g + p.b < 120; }, min, max);
    EXPECT_GT(red, 150) << "no damage numbers or target marker";
    EXPECT_GT(barBack, 150) << "no health bars";
    // And it was a fight: a pup fell and the group is short of it.
    const std::string exported = ExportSave(dir / "save.db", dir);
    std::smatch kills;
    ASSERT_TRUE(std::regex_search(exported, kills, std::regex(R"("killedWolfs": ([0-9]+))"))) << exported;
    EXPECT_GE(std::stoi(kills[1].str()), 1);
    EXPECT_NE(exported.find("StartPups_countEnemies\": 2"), std::string::npos) << exported;
}

TEST_F(WindowRunTest, ScriptedStickSteersTheHero) {
    const auto save = dir / "save.db";
    std::ofstream(dir / "walk.json") << R"([{"from": 0, "to": 3, "x": 0, "y": -1}])";
    const ChildRun run = RunShell(UnderXvfb(kZorvic, "--save '" + save.string() + "' --input '" +
                                                         (dir / "walk.json").string() + "' --seconds 2.5"),
                                  dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string saved = ExportSave(save, dir);
    const auto z = SavedZ(saved);
    ASSERT_TRUE(z) << saved;
    EXPECT_LT(*z, -0.5f) << "walked towards the camera (down the screen is -z)";
}

TEST_F(WindowRunTest, AQuitSignalEndsThePlayAndKeepsTheSave) {
    // An open-ended run steered up the screen, ended by SIGTERM as a desktop would.
    // The hero's place is saved once every 60 frames, and a loaded machine (or the
    // sanitizer build) may take many seconds just to load the world and then draw
    // only a few frames a second: the signal waits for the world to be loaded, then
    // long enough for a save after some walking even then.
    const auto save = dir / "save.db";
    std::ofstream(dir / "walk.json") << R"([{"from": 0, "to": 60, "x": 0, "y": 1}])";
    const char* asan = std::getenv("ASAN_OPTIONS");
    // A player's run keeps its settings and log: here, not in the home folder.
    const std::string command = "XDG_CONFIG_HOME='" + (dir / "config").string() + "' XDG_STATE_HOME='" +
                                (dir / "state").string() + "' SDL_AUDIODRIVER=dummy ASAN_OPTIONS='" +
                                std::string(asan ? asan : "") +
                                ":detect_leaks=0' xvfb-run -a -s '-screen 0 1280x720x24' sh -c \"'" +
                                kZorvic + "' --save '" + save.string() + "' --input '" +
                                (dir / "walk.json").string() +
                                "' & p=\\$!; i=0; until grep -rqs 'Loaded scene' '" + (dir / "state").string() +
                                "' || [ \\$i -ge 120 ]; do sleep 0.5; i=\\$((i+1)); done; sleep 8; "
                                "kill -TERM \\$p; wait \\$p; echo exit=\\$?\"";
    const ChildRun run = RunShell(command, dir);
    EXPECT_NE(run.output.find("exit=143"), std::string::npos) << "128 + SIGTERM, as sim: " << run.output;
    const auto z = SavedZ(ExportSave(save, dir));
    ASSERT_TRUE(z);
    EXPECT_GT(*z, 0.5f);
}

TEST_F(WindowRunTest, SizeSetsTheWindowAndTheScreenshot) {
    const auto shot = dir / "small.png";
    const ChildRun run = RunShell(
        UnderXvfb(kZorvic, "--size 960x540 --frames 2 --screenshot '" + shot.string() + "'"), dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Image image;
    std::string error;
    ASSERT_TRUE(Screenshot::Read(shot, image, error)) << error;
    EXPECT_EQ(image.width, 960);
    EXPECT_EQ(image.height, 540);
}

// Without a sound card ALSA itself prints a screenful of errors; they go to
// the log, and the console keeps only what the player must act on.
TEST_F(WindowRunTest, NoSoundCardKeepsTheConsoleQuiet) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string command = "XDG_CONFIG_HOME='" + (dir / "config").string() + "' XDG_STATE_HOME='" +
                                (dir / "state").string() + "' SDL_AUDIODRIVER=alsa ASAN_OPTIONS='" +
                                std::string(asan ? asan : "") +
                                ":detect_leaks=0' xvfb-run -a -s '-screen 0 1280x720x24' '" + kZorvic +
                                "' --frames 2";
    const ChildRun run = RunShell(command, dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
    std::ifstream log(dir / "state" / "zorvic" / "zorvic.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("Sound: "), std::string::npos) << "the log tells how the sound went";
}

TEST_F(WindowRunTest, SecondsPlayGameTimeAtTheFixedStep) {
    const ChildRun run =
        RunShell(UnderXvfb(kZorvic, "--save '" + (dir / "save.db").string() + "' --seconds 0.5"), dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("frames 30,"), std::string::npos) << run.output;
}

// A timed run is on sim's fake clock: from one start time both leave the same
// save, down to when each stump fell.
TEST_F(WindowRunTest, TimedRunPlaysTheGameSimPlays) {
    const auto window = dir / "window.db", sim = dir / "sim.db", config = dir / "config.json";
    // The clock check (on focus) goes nowhere: no network in tests.
    std::ofstream(config) << R"({"clockCheckUrl": "http://127.0.0.1:9/"})";
    // Nobody at the stick in either: neither plays its autoplayer.
    std::ofstream(dir / "still.json") << "[]";
    const std::string common = " --config '" + config.string() + "' --input '" + (dir / "still.json").string() +
                               "' --seconds 25 --start-time 2026-02-01T00:00:00Z";
    const ChildRun run = RunShell(UnderXvfb(kZorvic, "--save '" + window.string() + "'" + common), dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const ChildRun headless =
        RunShell(std::string("'") + kZorvic + "' sim --save '" + sim.string() + "'" + common, dir);
    ASSERT_EQ(headless.exitCode, 0) << headless.output;
    const std::string exported = ExportSave(window, dir);
    // The medals' and the training base's attack-speed bonuses (0 at first) set the swing's rhythm at start.
    EXPECT_NE(exported.find("_timer\": \"1769904021\""), std::string::npos)
        << "a node fell 21 s into February 2026:\n" << exported;
    EXPECT_EQ(exported, ExportSave(sim, dir));
}

// Without --input both play sim's simple player, which walks off to the
// next node it wants: the same run, so a screenshot shows what sim lists.
TEST_F(WindowRunTest, ATimedRunNobodySteersPlaysSimsAutoplayer) {
    const auto window = dir / "window.db", sim = dir / "sim.db", config = dir / "config.json";
    std::ofstream(config) << R"({"clockCheckUrl": "http://127.0.0.1:9/"})";
    const std::string common = " --config '" + config.string() + "' --seconds 45";
    const ChildRun run = RunShell(UnderXvfb(kZorvic, "--save '" + window.string() + "'" + common), dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const ChildRun headless =
        RunShell(std::string("'") + kZorvic + "' sim --save '" + sim.string() + "'" + common, dir);
    ASSERT_EQ(headless.exitCode, 0) << headless.output;
    const std::string exported = ExportSave(window, dir);
    EXPECT_EQ(exported, ExportSave(sim, dir));
    const auto z = SavedZ(exported);
    ASSERT_TRUE(z) << exported;
    EXPECT_GT(std::abs(*z), 1.0f) << "the autoplayer walked the hero away from the pad";
}

TEST_F(WindowRunTest, ASaveThatCannotBeWrittenIsShownOnScreenAndAtQuit) {
    const auto save = dir / "save.db";
    ASSERT_EQ(RunShell("'" + std::string(kZorvic) + "' sim --seconds 1 --save '" + save.string() + "'", dir).exitCode,
              0);
    // Another program holding the write lock: the game still reads the save, but no flush goes through.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto shot = dir / "shot.png";
    const ChildRun run = RunShell(
        UnderXvfb(kZorvic, "--save '" + save.string() + "' --screenshot '" + shot.string() + "' --seconds 3"), dir);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("quit with unsaved progress: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("another program holds it locked"), std::string::npos) << run.output;
    Image image;
    std::string error;
    ASSERT_TRUE(Screenshot::Read(shot, image, error)) << error;
    // The banner's red across the top, above its text.
    for (const int x : {image.width / 2 - 200, image.width / 2, image.width / 2 + 200}) {
        const glm::u8vec3 p = image.At(x, 13);
        EXPECT_TRUE(p.r > 120 && p.g < 60 && p.b < 60) << x << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b);
    }
}

TEST(WindowNoDisplayTest, SaysHowToRunWithoutADisplay) {
    // No display named, and one named that does not answer: SDL would fall back
    // to a driver that shows nothing and play unseen, holding the save.
    // Without a runtime folder the Wayland library SDL probes prints its own complaint: our
    // message stays the only one.
    for (const std::string environment :
         {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
          "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4711",
          "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DISPLAY=:4711",
          "env -u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-4711"}) {
        SCOPED_TRACE(environment);
        testing::TempDir dir;
        // SDL keeps what it allocated for a display it could not use; no leak report for that.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const ChildRun run = RunShell("timeout 60 " + environment + " ASAN_OPTIONS='" + (asan ? asan : "") +
                                          ":detect_leaks=0' '" + kZorvic + "' --save '" +
                                          (dir / "save.db").string() + "'",
                                      dir);
        EXPECT_FALSE(std::filesystem::exists(dir / "save.db")) << "nothing is touched without a window";
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find("zorvic sim"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("xvfb-run"), std::string::npos) << run.output;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.starts_with("zorvic: ") || line.starts_with("  To run ")) << line;
        EXPECT_EQ(run.output.find("display  "), std::string::npos) << "a named display is named";
    }
}

TEST(WindowNoDisplayTest, OnlyDriversThatShowAWindowCountUnlessOneIsAskedFor) {
    EXPECT_TRUE(DriverShowsAWindow("x11", nullptr));
    EXPECT_TRUE(DriverShowsAWindow("wayland", nullptr));
    EXPECT_FALSE(DriverShowsAWindow("offscreen", nullptr));
    EXPECT_FALSE(DriverShowsAWindow("dummy", nullptr));
    EXPECT_FALSE(DriverShowsAWindow("offscreen", "x11"));
    EXPECT_TRUE(DriverShowsAWindow("offscreen", "offscreen"));
    EXPECT_FALSE(DriverShowsAWindow("", nullptr));
}

TEST_F(WindowRunTest, TheWindowKeepsItsLogInTheStateFolder) {
    const ChildRun run = RunShell("XDG_STATE_HOME='" + dir.path().string() + "' " +
                                      UnderXvfb(kZorvic, "--save '" + (dir / "save.db").string() + "' --seconds 0.5"),
                                  dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream log(dir / "zorvic" / "zorvic.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("Loaded scene: world"), std::string::npos) << text.str();
}

TEST_F(WindowRunTest, AScreenshotIsWrittenInTheFormatItsNameAsksFor) {
    const auto shot = dir / "shot.jpg";
    const ChildRun run = RunShell(
        UnderXvfb(kZorvic, "--save '" + (dir / "save.db").string() + "' --screenshot '" + shot.string() + "'"), dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(shot, std::ios::binary);
    char magic[3] = {};
    in.read(magic, 3);
    EXPECT_EQ(std::string(magic, 3), "\xFF\xD8\xFF") << "JPEG, not PNG data under a .jpg name";
    Image image;
    std::string error;
    ASSERT_TRUE(Screenshot::Read(shot, image, error)) << error;
    EXPECT_EQ(image.width, 1280);
}

}  // namespace
}  // namespace zorvic::client
