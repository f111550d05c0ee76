#include "app/SimCommand.h"

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <thread>

#include "app/EnemyReport.h"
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
// follow see its answer; gives up when the client's own time-out would, and at
// once on a quit signal.
void WaitForRequests(platform::WebClient& web) {
    const auto deadline =
        std::chrono::steady_clock::now() + web.Options().totalTimeout + std::chrono::seconds(1);
    while (web.ActiveCount() > 0 && std::chrono::steady_clock::now() < deadline && QuitSignals::Received() == 0) {
        web.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// A request checked and turned into what the run needs.
struct SimPlan {
    std::int64_t frames = 0;
    std::int64_t start = 0;
    std::optional<platform::ScriptedJoystick> stick;
    GameOptions options;
    bool speedCheck = false;
};

// How the frames went.
struct SimOutcome {
    std::int64_t played = 0;
    bool checkStarted = false;
    int signal = 0;
};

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

namespace {

// Parse: every option checked before anything is opened; the reason and the
// exit code otherwise (2 when the game's data is not there).
std::optional<SimPlan> Parse(const SimRequest& request, std::string& error, int& code) {
    code = 1;
    // The frame count is a 64-bit number; a longer run would round to nonsense.
    if (!(request.seconds * kFramesPerSecond < kMaxFrames)) {
        error = "--seconds: " + core::ToText(request.seconds) + " is more simulated time than a run can count";
        return std::nullopt;
    }
    SimPlan plan;
    plan.frames = std::llround(request.seconds * kFramesPerSecond);
    const auto start = FrameClock::ParseStart(request.startTime, error);
    if (!start) return std::nullopt;
    plan.start = *start;
    if (!request.inputFile.empty()) {
        std::string problem;
        std::vector<platform::ScriptedJoystick::Press> presses;
        auto segments = platform::ScriptedJoystick::Load(request.inputFile, problem, &presses);
        if (!segments) {
            error = "--input: " + problem;
            return std::nullopt;
        }
        plan.stick.emplace(std::move(*segments), std::move(presses));
    }
    GameOptions& options = plan.options;
    options.dataDir = request.dataDir;
    if (options.dataDir.empty()) {
        const auto found = platform::Paths::GameData(error);
        if (!found) {
            code = 2;
            return std::nullopt;
        }
        options.dataDir = *found;
    }
    options.savePath = request.savePath;
    options.configRequired = !request.configPath.empty();
    options.configPath =
        request.configPath.empty() ? platform::Paths::FromEnvironment().configFile : request.configPath;
    options.seed = request.seed;
    plan.speedCheck = request.speedCheck;
    return plan;
}

// Run: the frames, on the fake clock, until the end or a quit signal.
SimOutcome Play(Game& game, SimPlan& plan, FrameClock& clock) {
    SimOutcome outcome;
    for (; outcome.played < plan.frames; ++outcome.played) {
        if (plan.speedCheck && !outcome.checkStarted && platform::Service<core::GameData>::Find()) {
            outcome.checkStarted = true;
            game.OnApplicationFocus(true);
            WaitForRequests(game.Web());
        }
        if (plan.stick) plan.stick->SetTime(static_cast<double>(outcome.played) / kFramesPerSecond);
        game.Frame(platform::Time::kFixedStep);
        clock.FramePlayed();
        if (game.Error()) break;
        if ((outcome.signal = QuitSignals::Received()) != 0) {
            ++outcome.played;
            break;
        }
    }
    return outcome;
}

// Report: the summary of what was played.
nlohmann::json Report(Game& game, const SimPlan& plan, const SimOutcome& outcome, const PlayReport& report,
                      platform::FakeClock& clock) {
    nlohmann::json summary;
    summary["frames"] = outcome.played;
    summary["simulatedSeconds"] = static_cast<double>(outcome.played) / kFramesPerSecond;
    summary["seed"] = plan.options.seed;
    summary["startTime"] = platform::DateText::FormatIso8601(plan.start);
    summary["endTime"] = platform::DateText::FormatIso8601(clock.UtcSeconds());
    nlohmann::json scenes = nlohmann::json::array();
    std::size_t objects = 0;
    for (platform::Scene* scene : game.GetEngine().scenes.LoadedScenes()) {
        scenes.push_back(scene->Name());
        objects += scene->ObjectCount();
    }
    summary["scenes"] = scenes;
    summary["objects"] = objects;
    summary["entities"] = game.GetEngine().world.EntityCount();
    nlohmann::json counters = {{"killedWolfs", 0}, {"choppedTrees", 0}, {"choppedStones", 0}};
    bool validated = false;
    if (auto* data = platform::Service<core::GameData>::Find()) {
        counters = {{"killedWolfs", data->killedWolfs.Value()},
                    {"choppedTrees", data->choppedTrees.Value()},
                    {"choppedStones", data->choppedStones.Value()}};
        validated = data->isValidated.Value();
    }
    summary["counters"] = counters;
    summary["clockCheck"] = {{"performed", outcome.checkStarted}, {"validated", validated}};
    summary["interrupted"] = outcome.signal != 0;
    report.Describe(summary);
    game.Summary().onDescribe.Invoke(summary);
    return summary;
}

}  // namespace

int RunSimCommand(const SimRequest& request, std::ostream& out, std::ostream& err) {
    const QuitSignals signals;
    std::string error;
    int code = 0;
    std::optional<SimPlan> plan = Parse(request, error, code);
    if (!plan) {
        err << (code == 2 ? "zorvic: " : "zorvic sim: ") << error << "\n";
        return code;
    }

    // Boot.
    const auto wallStart = std::chrono::steady_clock::now();
    FrameClock frameClock(plan->start);
    platform::FakeClock& clock = frameClock.Clock();
    plan->options.clock = &clock;
    bool badData = false;
    std::unique_ptr<Game> game = Game::Boot(plan->options, error, &badData);
    if (!game) {
        err << "zorvic: " << error << "\n";
        return badData ? 2 : 1;
    }
    const JoystickService joystick(plan->stick ? &*plan->stick : nullptr);
    // Nobody steering: a simple player plays.
    std::optional<devtools::AutoPlayer> autoPlayer;
    if (!plan->stick) autoPlayer.emplace(game->Loop());
    PlayReport report(game->Loop(), game->GetEngine().world);
    EnemyReport fights(game->Loop(), game->GetEngine().world);

    const SimOutcome outcome = Play(*game, *plan, frameClock);
    if (game->Error()) {
        err << "zorvic: " << game->Error()->what() << "\n";
        return 2;
    }
    game->OnApplicationQuit();
    const std::string unsaved = game->UnsavedChanges();

    nlohmann::json summary = Report(*game, *plan, outcome, report, clock);
    fights.Describe(summary);
    summary["wallSeconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    out << summary.dump(2) << "\n";
    if (!unsaved.empty()) {
        // The summary tells what was played; the save does not hold all of it.
        err << "zorvic: the end of this run is not in the save: " << unsaved << " could not be written ("
            << game->SaveProblem() << ")\n";
        return 1;
    }
    return outcome.signal != 0 ? 128 + outcome.signal : 0;
}

}  // namespace zorvic::app
