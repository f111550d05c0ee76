// Joystick scripts (--input): any text is a script or one line of error; a
// script that reads keeps its axes within -1..1 at every time.
#include <cmath>
#include <string>

#include "FuzzInput.h"
#include "platform/services/ScriptedJoystick.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvic::platform;
    std::string error;
    auto segments = ScriptedJoystick::Parse(zorvic::fuzz::Text(data, size), error);
    if (!segments) {
        zorvic::fuzz::Require(!error.empty(), "a reason");
        zorvic::fuzz::RequireOneLine(error);
        return 0;
    }
    ScriptedJoystick stick(std::move(*segments));
    for (const double time : {-1.0, 0.0, 0.5, 1.0, 2.5, 10.0, 1e9}) {
        stick.SetTime(time);
        zorvic::fuzz::Require(std::abs(stick.Horizontal()) <= 1 && std::abs(stick.Vertical()) <= 1, "axes in -1..1");
    }
    return 0;
}
