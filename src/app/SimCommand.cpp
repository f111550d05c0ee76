#include "app/SimCommand.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <thread>

#include "app/CliChecks.h"
#include "app/FrameClock.h"
#include "app/Game.h"
#include "app/PlayReport.h"
#include "app/QuitSignals.h"
#include "core/GameData.h"
#include "core/NumberText.h"
#include "devtools/AutoPlayer.h"
#include "platform/base/DateText.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/services/Paths.h"
#include "platform/services/ScriptedJoystick.h"

namespace zorvic::app {

namespace {

constexpr double kFramesPerSecond = FrameClock::kFramesPerSecond;
constexpr double kMaxFrames = 9.0e18;

// Lets a request started by the game finish in real time, so the frames that
// follow see its answer; gives up when the client's own time-out would.
void WaitForRequests(platform::WebClient& web) {
    const auto deadline =
        std::chrono::steady_clock::now() + web.Options().totalTimeout + std::chrono::seconds(1);
    while (web.ActiveCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        web.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The script as the hero's joystick for as long as the run lasts.
class JoystickService {
public:
    explicit JoystickService(platform::ScriptedJoystick* stick) : stick_(stick) {
        if (stick_) platform::Service<platform::IJoystick>::Set(stick_);
    }
    ~JoystickService() {
        if (stick_) platform::Service<platform::IJoystick>::Unset(stick_);
    }
    JoystickService(const JoystickService&) = delete;
    JoystickService& operator=(const JoystickService&) = delete;

private:
    platform::ScriptedJoystick* stick_;
};

}  // namespace

CLI::App* AddSimCommand(CLI::App& cli, SimRequest& request) {
    auto* sim = cli.add_subcommand("sim", "run the game headless for a while and print a JSON summary");
    sim->add_option("--seconds", request.seconds, "simulated seconds to run")
        ->required()
        ->check(PositiveNumberCheck());
    sim->add_option("--seed", request.seed, "seed of the random source (default 0)");
    sim->add_option("--save", request.savePath, "save file to play on (default: an empty save in memory)");
    sim->add_option("--config", request.configPath, "settings file to use");
    sim->add_option(
        "--start-time", request.startTime,
        std::string("ISO-8601 date-time the fake wall clock starts at (default ") + FrameClock::kDefaultStart +
            ")");
    sim->add_option(
        "--input", request.inputFile,
        "steer with the joystick segments of FILE (default: nobody steers, the hero plays by itself)");
    sim->add_flag("--speed-check", request.speedCheck,
                  "run the device clock check against the settings' server once the game is up");
    sim->add_option("--data", request.dataDir, "data folder to load scenes and templates from")
        ->check(CLI::ExistingDirectory);
    return sim;
}

int RunSimCommand(const SimRequest& request, std::ostream& out, std::ostream& err) {
    // The frame count is a 64-bit number; a longer run would round to nonsense.
    if (!(request.seconds * kFramesPerSecond < kMaxFrames)) {
        err << "zorvic sim: --seconds: " << core::ToText(request.seconds)
            << " is more simulated time than a run can count\n";
        return 1;
    }
    std::string problem;
    const auto start = FrameClock::ParseStart(request.startTime, problem);
    if (!start) {
        err << "zorvic sim: " << problem << "\n";
        return 1;
    }
    std::optional<platform::ScriptedJoystick> stick;
    if (!request.inputFile.empty()) {
        std::vector<platform::ScriptedJoystick::Press> presses;
        auto segments = platform::ScriptedJoystick::Load(request.inputFile, problem, &presses);
        if (!segments) {
            err << "zorvic sim: --input: " << problem << "\n";
            return 1;
        }
        stick.emplace(std::move(*segments), std::move(presses));
    }
    const auto wallStart = std::chrono::steady_clock::now();
    FrameClock frameClock(*start);
    platform::FakeClock& clock = frameClock.Clock();
    GameOptions options;
    options.dataDir = request.dataDir;
    if (options.dataDir.empty()) {
        const auto found = platform::Paths::GameData(problem);
        if (!found) {
            err << "zorvic: " << problem << "\n";
            return 2;
        }
        options.dataDir = *found;
    }
    options.savePath = request.savePath;
    options.configPath =
        request.configPath.empty() ? platform::Paths::FromEnvironment().configFile : request.configPath;
    options.seed = request.seed;
    options.clock = &clock;

    std::string error;
    bool badData = false;
    std::unique_ptr<Game> game = Game::Boot(options, error, &badData);
    if (!game) {
        err << "zorvic: " << error << "\n";
        return badData ? 2 : 1;
    }

    const JoystickService joystick(stick ? &*stick : nullptr);
    // Nobody steering: a simple player plays.
    std::optional<devtools::AutoPlayer> autoPlayer;
    if (!stick) autoPlayer.emplace(game->Loop());
    PlayReport report(game->Loop(), game->GetEngine().world);

    QuitSignals::Install();
    const std::int64_t frames = std::llround(request.seconds * kFramesPerSecond);
    std::int64_t played = 0;
    bool checkStarted = false;
    int signal = 0;
    for (; played < frames; ++played) {
        if (request.speedCheck && !checkStarted && platform::Service<core::GameData>::Find()) {
            checkStarted = true;
            game->OnApplicationFocus(true);
            WaitForRequests(game->Web());
        }
        if (stick) stick->SetTime(static_cast<double>(played) / kFramesPerSecond);
        game->Frame(platform::Time::kFixedStep);
        frameClock.FramePlayed();
        if (game->Error()) {
            err << "zorvic: " << game->Error()->what() << "\n";
            QuitSignals::Uninstall();
            return 2;
        }
        if ((signal = QuitSignals::Received()) != 0) {
            ++played;
            break;
        }
    }
    game->OnApplicationQuit();
    QuitSignals::Uninstall();

    nlohmann::json summary;
    summary["frames"] = played;
    summary["simulatedSeconds"] = static_cast<double>(played) / kFramesPerSecond;
    summary["seed"] = request.seed;
    summary["startTime"] = platform::DateText::FormatIso8601(*start);
    summary["endTime"] = platform::DateText::FormatIso8601(clock.UtcSeconds());
    nlohmann::json scenes = nlohmann::json::array();
    std::size_t objects = 0;
    for (platform::Scene* scene : game->GetEngine().scenes.LoadedScenes()) {
        scenes.push_back(scene->Name());
        objects += scene->ObjectCount();
    }
    summary["scenes"] = scenes;
    summary["objects"] = objects;
    summary["entities"] = game->GetEngine().world.EntityCount();
    nlohmann::json counters = {{"killedWolfs", 0}, {"choppedTrees", 0}, {"choppedStones", 0}};
    bool validated = false;
    if (auto* data = platform::Service<core::GameData>::Find()) {
        counters = {{"killedWolfs", data->killedWolfs.Value()},
                    {"choppedTrees", data->choppedTrees.Value()},
                    {"choppedStones", data->choppedStones.Value()}};
        validated = data->isValidated.Value();
    }
    summary["counters"] = counters;
    summary["clockCheck"] = {{"performed", checkStarted}, {"validated", validated}};
    summary["interrupted"] = signal != 0;
    report.Describe(summary);
    game->Summary().onDescribe.Invoke(summary);
    summary["wallSeconds"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    out << summary.dump(2) << "\n";
    return signal != 0 ? 128 + signal : 0;
}

}  // namespace zorvic::app
