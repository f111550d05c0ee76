// The command line as a player meets it: usage errors are one line with a
// pointer to --help and exit 1, as the README promises; --help itself succeeds.
#include <gmock/gmock.h>

#include <algorithm>

#include "RunProgram.h"
#include "TestSupport.h"

namespace zorvic::app {
namespace {

using ::testing::HasSubstr;
using testing::RunZorvic;

TEST(CommandLineTest, EveryUsageErrorIsOneLineAndExitsOne) {
    testing::TempDir dir;
    const std::string missing = (dir / "missing.json").string();
    const struct {
        std::vector<std::string> arguments;
        const char* says;
        const char* help;
    } cases[] = {
        {{"--frames", "x"}, "--frames: \"x\" is not a number", "zorvic --help"},
        {{"--seconds", "1", "--frames", "2"}, "excludes", "zorvic --help"},
        {{"sim", "--seconds", "1", "--bogus"}, "--bogus", "zorvic sim --help"},
        {{"sim"}, "--seconds is required", "zorvic sim --help"},
        {{"sim", "--seconds", "1", "--seed", "-1"}, "\"-1\" is not a whole number", "zorvic sim --help"},
        {{"sim", "--seconds", "1", "--seed", "18446744073709551616"}, "is more than 18446744073709551615",
         "zorvic sim --help"},
        {{"save"}, "zorvic save needs a subcommand: export, import or restore", "zorvic save --help"},
        // Used to say only that a subcommand is required.
        {{"save", "bogus"}, "unknown subcommand \"bogus\" of zorvic save; it takes export, import or restore",
         "zorvic save --help"},
        // The window's length is counted as sim counts it: 1e300 s used to play one frame and exit 0.
        {{"--seconds", "1e300"}, "--seconds: 1e300 is more simulated time than a run can count", "zorvic --help"},
        {{"play", "--seconds", "1e300"}, "more simulated time than a run can count", "zorvic play --help"},
        {{"--frames", "99999999999999999999"}, "is more frames than a run can count", "zorvic --help"},
        {{"--frames", "1e30"}, "is more frames than a run can count", "zorvic --help"},
        {{"--frames", "2.5"}, "--frames: \"2.5\" is not a whole number of frames", "zorvic --help"},
        {{"save", "import"}, "FILE is required", "zorvic save import --help"},
        {{"balance", "Shops", "GetCost"}, "unknown group \"Shops\"", "zorvic balance --help"},
        {{"--screenshot", "shot.gif"}, "the name must end in .png, .jpg or .jpeg", "zorvic --help"},
        // An empty path (an unset variable in a script) used to mean the default save or settings,
        // or none at all: `save import FILE --save "" --force` replaced the player's own save.
        {{"save", "import", missing, "--force", "--save", ""}, "--save: an empty path names no file",
         "zorvic save import --help"},
        {{"save", "export", "--save", ""}, "--save: an empty path names no file", "zorvic save export --help"},
        {{"save", "restore", "--save", ""}, "--save: an empty path names no file", "zorvic save restore --help"},
        {{"--save", "", "save", "export"}, "--save: an empty path names no file", "zorvic save export --help"},
        {{"sim", "--seconds", "1", "--save", ""}, "--save: an empty path names no file", "zorvic sim --help"},
        {{"sim", "--seconds", "1", "--config", ""}, "--config: an empty path names no file", "zorvic sim --help"},
        {{"sim", "--seconds", "1", "--input", ""}, "--input: an empty path names no file", "zorvic sim --help"},
        {{"--config", "", "sim", "--seconds", "1"}, "--config: an empty path names no file", "zorvic sim --help"},
        {{"--input", "", "--frames", "1"}, "--input: an empty path names no file", "zorvic --help"},
        {{"save", "import", ""}, "FILE: an empty path names no file", "zorvic save import --help"},
        {{"author", "nodes", ""}, "FILE: an empty path names no file", "zorvic author --help"},
        // Numbers a float cannot hold were written into every node as null, and the game refused the scene.
        {{"author", "nodes", missing, "--amount-coef", "1e400"}, "--amount-coef: \"1e400\" is not a number",
         "zorvic author --help"},
        {{"author", "nodes", missing, "--amount-coef", "1e300"}, "--amount-coef: 1e300 is more than a field can hold",
         "zorvic author --help"},
        {{"author", "nodes", missing, "--amount-coef", "nan"}, "--amount-coef: \"nan\" is not a number",
         "zorvic author --help"},
        {{"author", "nodes", missing, "--amount-coef", "-1"}, "--amount-coef: must be above 0, not -1",
         "zorvic author --help"},
        {{"author", "nodes", missing, "--respawn-time", "inf"}, "--respawn-time: \"inf\" is not a number",
         "zorvic author --help"},
        {{"author", "nodes", missing, "--respawn-time", "-5"}, "--respawn-time: must be 0 or more, not -5",
         "zorvic author --help"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto run = RunZorvic(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr(c.says));
        EXPECT_THAT(run.err, HasSubstr(std::string("(see ") + c.help + ")"));
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

TEST(CommandLineTest, ASettingsFileGivenThatIsNotThereIsAnError) {
    testing::TempDir dir;
    const std::string missing = (dir / "missing.json").string();
    for (const std::string place : {"before", "after"}) {
        std::vector<std::string> arguments{"sim", "--seconds", "1"};
        if (place == "before") arguments.insert(arguments.begin(), {"--config", missing});
        if (place == "after") arguments.insert(arguments.end(), {"--config", missing});
        const auto run = RunZorvic(arguments);
        EXPECT_EQ(run.exitCode, 1) << place;
        EXPECT_THAT(run.err, HasSubstr(missing + ": cannot be read (No such file or directory)")) << place;
    }
}

TEST(CommandLineTest, HelpSucceeds) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"},
                                                       std::vector<std::string>{"sim", "--help"},
                                                       std::vector<std::string>{"balance", "--help"}}) {
        const auto run = RunZorvic(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments.front();
        EXPECT_THAT(run.out, HasSubstr("Usage"));
    }
}

}  // namespace
}  // namespace zorvic::app
