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
#include "platform/base/AsciiText.h"
#include "platform/base/DateText.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/services/Paths.h"
#include "platform/services/ScriptedJoystick.h"

namespace zorvic::app {

namespace {

constexpr double kFramesPerSecond = FrameClock::kFramesPerSecond;

// Lets a request started by the game finish in real time, so the frames that
// follow see its answer; gives up when the client's own time-out would, and at
// once on a quit signal. What cut the wait short, empty when nothing did.
std::string WaitForRequests(platform::WebClient& web) {
    const auto deadline =
        std::chrono::steady_clock::now() + web.Options().totalTimeout + std::chrono::seconds(1);
    while (web.ActiveCount() > 0) {
        if (QuitSignals::Received() != 0) return "interrupted";
        if (std::chrono::steady_clock::now() >= deadline) return "timed out";
        web.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return {};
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
    std::string checkCut;  // what ended the wait for the clock server before its end
    bool pressesChecked = false;
    std::string scriptProblem;  // a press the game has no action for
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

// A booted game and what plays and watches it; members end in reverse order,
// the watchers before the game, the game before its clock.
struct SimSession {
    explicit SimSession(std::int64_t start) : frameClock(start) {}

    FrameClock frameClock;
    std::unique_ptr<Game> game;
    std::optional<JoystickService> joystick;
    std::optional<devtools::AutoPlayer> autoPlayer;
    std::optional<PlayReport> report;
    std::optional<EnemyReport> fights;
};

}  // namespace

namespace {

// Parse: every option checked before anything is opened; the reason and the
// exit code otherwise (2 when the game's data is not there).
std::optional<SimPlan> Parse(const SimRequest& request, std::string& error, int& code) {
    code = 1;
    const auto frames = FrameClock::FramesIn(request.seconds, error);
    if (!frames) return std::nullopt;
    SimPlan plan;
    plan.frames = *frames;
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

// Boot: the game on the plan's fake clock, steered by the script or, with
// nobody steering, by a simple player; nothing, with the reason and the exit
// code (2 for bad game data), when it does not start.
std::unique_ptr<SimSession> Boot(SimPlan& plan, std::string& error, int& code) {
    auto session = std::make_unique<SimSession>(plan.start);
    plan.options.clock = &session->frameClock.Clock();
    bool badData = false;
    session->game = Game::Boot(plan.options, error, &badData);
    if (!session->game) {
        code = badData ? 2 : 1;
        return nullptr;
    }
    Game& game = *session->game;
    session->joystick.emplace(plan.stick ? &*plan.stick : nullptr);
    if (!plan.stick) session->autoPlayer.emplace(game.Loop());
    session->report.emplace(game.Loop(), game.GetEngine().world);
    session->fights.emplace(game.Loop(), game.GetEngine().world);
    return session;
}

// Run: the frames, on the fake clock, until the end or a quit signal.
SimOutcome Play(SimSession& session, SimPlan& plan) {
    Game& game = *session.game;
    FrameClock& clock = session.frameClock;
    SimOutcome outcome;
    for (; outcome.played < plan.frames; ++outcome.played) {
        if (plan.speedCheck && !outcome.checkStarted && platform::Service<core::GameData>::Find()) {
            outcome.checkStarted = true;
            game.OnApplicationFocus(true);
            outcome.checkCut = WaitForRequests(game.Web());
        }
        if (plan.stick && !outcome.pressesChecked && game.Loaded()) {
            outcome.pressesChecked = true;
            if (auto problem = plan.stick->CheckPresses(game.Console())) {
                outcome.scriptProblem = *problem;
                break;
            }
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
nlohmann::json Report(SimSession& session, const SimPlan& plan, const SimOutcome& outcome) {
    Game& game = *session.game;
    nlohmann::json summary;
    summary["frames"] = outcome.played;
    summary["simulatedSeconds"] = static_cast<double>(outcome.played) / kFramesPerSecond;
    summary["seed"] = plan.options.seed;
    summary["startTime"] = platform::DateText::FormatIso8601(plan.start);
    summary["endTime"] = platform::DateText::FormatIso8601(session.frameClock.Clock().UtcSeconds());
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
    core::ClockCheckState check = core::ClockCheckState::NotAsked;
    if (auto* data = platform::Service<core::GameData>::Find()) {
        counters = {{"killedWolfs", data->killedWolfs.Value()},
                    {"choppedTrees", data->choppedTrees.Value()},
                    {"choppedStones", data->choppedStones.Value()}};
        validated = data->isValidated.Value();
        check = data->ClockCheck();
    }
    summary["counters"] = counters;
    // Only an answer makes a check: a cut-off or failed one says how it ended.
    std::string checkOutcome = std::string(core::ClockCheckStateName(check));
    if (!plan.speedCheck) {
        checkOutcome = "not asked";
    } else if (!outcome.checkCut.empty() && check == core::ClockCheckState::Waiting) {
        checkOutcome = outcome.checkCut;
    }
    summary["clockCheck"] = {{"performed", checkOutcome == "answered"},
                             {"validated", validated},
                             {"outcome", checkOutcome}};
    summary["interrupted"] = outcome.signal != 0;
    session.report->Describe(summary);
    game.Summary().onDescribe.Invoke(summary);
    session.fights->Describe(summary);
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

    const auto wallStart = std::chrono::steady_clock::now();
    const std::unique_ptr<SimSession> session = Boot(*plan, error, code);
    if (!session) {
        err << "zorvic: " << error << "\n";
        return code;
    }
    Game& game = *session->game;

    const SimOutcome outcome = Play(*session, *plan);
    if (game.Error()) {
        err << "zorvic: " << game.Error()->what() << "\n";
        return 2;
    }
    if (!outcome.scriptProblem.empty()) {
        err << "zorvic sim: --input: " << platform::ShowControls(request.inputFile.string()) << ": "
            << outcome.scriptProblem << "\n";
        return 1;
    }
    game.OnApplicationQuit();
    const std::string unsaved = game.UnsavedChanges();

    nlohmann::json summary = Report(*session, *plan, outcome);
    summary["wallSeconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    out << summary.dump(2) << "\n";
    if (!unsaved.empty()) {
        // The summary tells what was played; the save does not hold all of it.
        err << "zorvic: the end of this run is not in the save: " << unsaved << " could not be written ("
            << game.SaveProblem() << ")\n";
        return 1;
    }
    return outcome.signal != 0 ? 128 + outcome.signal : 0;
}

}  // namespace zorvic::app
