// The window's options on the command line: bad values are refused before
// anything starts.
#include <gmock/gmock.h>

#include "RunProgram.h"

namespace zorvic::app {
namespace {

using ::testing::HasSubstr;
using testing::RunZorvic;

struct BadCase {
    std::vector<std::string> arguments;
    std::string message;
};

class PlayOptionsTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(PlayOptionsTest, BadValuesAreRefusedWithAMessage) {
    const auto run = RunZorvic(GetParam().arguments);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.err + run.out, HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Values, PlayOptionsTest,
                         ::testing::Values(BadCase{{"--frames", "0"}, "--frames"},
                                           BadCase{{"--seconds", "-1"}, "--seconds"},
                                           BadCase{{"--frames", "10", "--seconds", "1"}, "excludes"},
                                           BadCase{{"play", "--input", "/nonexistent/steer.json"}, "--input"},
                                           BadCase{{"--screenshot"}, "--screenshot"}));

}  // namespace
}  // namespace zorvic::app
