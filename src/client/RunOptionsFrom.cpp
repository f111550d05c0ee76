#include "client/RunOptionsFrom.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "platform/services/ScriptedJoystick.h"

namespace zorvic::client {

std::optional<RunOptions> RunOptionsFrom(const app::PlayOptions& play, std::string& error) {
    RunOptions run;
    run.screenshot = play.screenshot;
    run.frames = play.frames;
    run.seconds = play.seconds;
    if (play.inputFile) {
        std::ifstream in(*play.inputFile, std::ios::binary);
        if (!in) {
            error = "cannot read " + play.inputFile->string();
            return std::nullopt;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string problem;
        auto segments = platform::ScriptedJoystick::Parse(text.str(), problem);
        if (!segments) {
            error = play.inputFile->string() + ": " + problem;
            return std::nullopt;
        }
        auto stick = std::make_shared<platform::ScriptedJoystick>(std::move(*segments));
        run.script = [stick](double time) {
            stick->SetTime(time);
            return glm::vec2(stick->Horizontal(), stick->Vertical());
        };
    }
    return run;
}

}  // namespace zorvic::client
