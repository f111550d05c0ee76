// The window's options on the command line: bad values are refused before
// anything starts.
#include <gmock/gmock.h>

#include "RunProgram.h"

namespace zorvic::app {
namespace {

using ::testing::HasSubstr;
using testing::RunZorvic;

// One refusal: the words after the program's name, and a piece of text that its message must hold.
struct BadCase {
    std::vector<std::string> arguments;
    std::string message;
};

class PlayOptionsTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(PlayOptionsTest, BadValuesAreRefusedWithAMessage) {
    const auto run = RunZorvic(GetParam().arguments);
    EXPECT_NE(run.exitCode, 0);
    // Both streams are joined, so a row passes whichever one the message is printed on. The text
    // is matched as a part of the output, not as the whole of it.
    EXPECT_THAT(run.err + run.out, HasSubstr(GetParam().message));
}

// Ten frames with one second is refused for the pair, not for either number. 1280x lacks its
// height, while 200x100 has both and draws a message that names 640x360 instead.
INSTANTIATE_TEST_SUITE_P(Values, PlayOptionsTest,
                         ::testing::Values(BadCase{{"--frames", "0"}, "--frames"},
                                           BadCase{{"--seconds", "-1"}, "--seconds"},
                                           BadCase{{"--frames", "10", "--seconds", "1"}, "excludes"},
                                           BadCase{{"play", "--input", "/nonexistent/steer.json"}, "--input"},
                                           BadCase{{"--screenshot"}, "--screenshot"},
                                           BadCase{{"--size", "1280x"}, "--size"},
                                           BadCase{{"--size", "200x100"}, "640x360"},
                                           BadCase{{"--frames", "1", "--start-time", "soon"}, "--start-time"},
                                           BadCase{{"--start-time", "2026-05-01"}, "timed run"}));

}  // namespace
}  // namespace zorvic::app
