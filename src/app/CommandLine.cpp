/*
 * Declares the program's options and subcommands, parses argv and runs the one command that was
 * asked for. RunCommandLine binds each option to a local variable or a field of a request struct;
 * parsing fills them and the dispatch after it reads them. Validators run during parsing on the
 * raw text, so a refused value ends as a usage error before a command starts. Export, import and
 * restore are carried out here, while balance, author, sim and the window get their filled
 * requests handed over. Problems found here go to standard error with exit code 1.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>

#include "app/AuthorCommand.h"
#include "app/BalanceCommand.h"
#include "app/FrameClock.h"
#include "app/ImageFormat.h"
#include "app/SaveProblem.h"
#include "app/SaveTransfer.h"
#include "app/SimCommand.h"
#include "core/NumberText.h"
#include "platform/base/AsciiText.h"
#include "platform/base/TextFile.h"
#include "platform/services/Log.h"
#include "platform/services/Paths.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveSnapshot.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace zorvic::app {

namespace {

// Every option of the program is declared here, so the command-line library
// is compiled in this one file.

// The game time of a timed run, window or sim alike: above zero, and few
// enough frames for a run to count.
CLI::Validator SecondsCheck() {
    // The library reads an empty return value as accepted and other text as the message to show;
    // the other checks here follow the same rule.
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const auto value = core::ParseDouble(text);
            if (!value || !std::isfinite(*value)) return "\"" + text + "\" is not a number";
            if (*value <= 0) return "must be above 0, not " + text;
            std::string error;
            // Only whether FramesIn can give a count matters here; the count is dropped, and the
            // text it may leave in error gives way to this message.
            if (!FrameClock::FramesIn(*value, error)) return text + " is more simulated time than a run can count";
            return {};
        },
        "SECONDS");
}

// A whole number of frames a run can count, neither rounded nor clamped.
CLI::Validator FramesCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // The text is read twice: as a double to tell words, negative numbers and fractions
            // apart, and as an integer for the exact count. "2.5" is a number above 0, but
            // from_chars stops at the point, so it is refused as not whole; "99999999999999999999"
            // overflows int64 and is refused as too many.
            const auto value = core::ParseDouble(text);
            if (!value || !std::isfinite(*value)) return "\"" + text + "\" is not a number";
            if (*value <= 0) return "must be above 0, not " + text;
            std::int64_t frames = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frames);
            const bool whole = ec == std::errc() && end == text.data() + text.size();
            // The last test is for texts such as 1e30, of which from_chars reads only the 1: the
            // double shows that the number is too large, which tells more than that it is not
            // whole.
            if (ec == std::errc::result_out_of_range || (whole && frames > FrameClock::kMaxFrames) ||
                (!whole && *value > static_cast<double>(FrameClock::kMaxFrames)))
                return text + " is more frames than a run can count";
            if (!whole) return "\"" + text + "\" is not a whole number of frames";
            return {};
        },
        "FRAMES");
}

// A whole number from 0 to 2^64 - 1, neither clamped nor wrapped ("-1" is refused).
CLI::Validator UnsignedCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::uint64_t value = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // Tested before the general failure, so that 18446744073709551616, a whole number just
            // one too large, is told the limit instead of being called no whole number.
            if (ec == std::errc::result_out_of_range) return text + " is more than 18446744073709551615";
            if (ec != std::errc() || end != text.data() + text.size())
                return "\"" + text + "\" is not a whole number from 0 to 18446744073709551615";
            return {};
        },
        "UINT");
}

// A factor or a time the authoring formulas write into a scene: a number a
// float holds (1e400 or inf used to be written as null, breaking the scene),
// above 0 or, when zero means something, at least 0.
CLI::Validator AuthoringNumberCheck(bool zeroAllowed) {
    return CLI::Validator(
        [zeroAllowed](std::string& text) -> std::string {
            const auto value = core::ParseDouble(text);
            if (!value || !std::isfinite(*value)) return "\"" + text + "\" is not a number";
            // 1e39 is a finite double but lies above the largest float, about 3.4e38, so the
            // isfinite test alone would let it through. std::abs covers numbers as far below zero.
            if (std::abs(*value) > std::numeric_limits<float>::max()) return text + " is more than a field can hold";
            if (zeroAllowed ? *value < 0 : *value <= 0)
                return std::string(zeroAllowed ? "must be 0 or more" : "must be above 0") + ", not " + text;
            return {};
        },
        "NUMBER");
}

// A path given empty (an unset variable in a script) would fall back to the
// player's own save or settings, or to none; it names no file, so refuse it.
CLI::Validator PathGiven() {
    return CLI::Validator(
        [](std::string& text) -> std::string { return text.empty() ? "an empty path names no file" : ""; },
        "PATH");
}

// A file name whose ending names a picture format a screenshot can be written in.
CLI::Validator ImageFileCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (ImageFormatOf(text)) return {};
            return "\"" + text + "\": " + kImageFormatsText;
        },
        "FILE");
}

// The options write into request, which therefore has to live until parsing is done; the returned
// pointer lets RunCommandLine ask whether the command was given. Names and numbers are not checked
// here, because Parse in the balance command answers a bad one with the valid choices. An option
// that is not given leaves its std::optional empty, which is how Parse notices a missing one.
CLI::App* AddBalanceCommand(CLI::App& cli, BalanceRequest& request) {
    auto* sub = cli.add_subcommand("balance", "print a balance formula as CSV, one row per level");
    sub->add_option(
           "GROUP", request.group,
           "formula group: " + BalanceGroupsText())
        ->required();
    sub->add_option("FUNCTION", request.function, "function of the group")->required();
    sub->add_option("--stat", request.stat, "stat kind, e.g. Crit");
    sub->add_option("--resource", request.resource, "resource kind, e.g. Wood");
    sub->add_option("--rarity", request.rarity, "item rarity, e.g. Epic");
    sub->add_option("--medal", request.medal, "medal tier: Bronze, Silver or Gold");
    sub->add_option("--levels", request.levels, "levels A..B (default 0..10)");
    sub->add_option("--tier", request.tier, "item tier (default 0)");
    sub->add_option("--power", request.power, "ring power, for Items GetRingUpgradeCost");
    sub->footer(BalanceFunctionList());
    return sub;
}

// The defaults in these help texts are plain words, not read from AuthorRequest, so a default
// changed there has to be changed here too.
CLI::App* AddAuthorCommand(CLI::App& cli, AuthorRequest& request) {
    auto* sub = cli.add_subcommand("author", "apply the authoring formulas to a data file");
    sub->add_option("WHAT", request.what, "what to author: nodes (trees and stones) or spawners (enemy groups)")
        ->required()
        ->check(CLI::IsMember({"nodes", "spawners"}));
    sub->add_option("FILE", request.file, "scene file, e.g. data/scenes/world.json")->required()->check(PathGiven());
    sub->add_option("--data", request.dataDir,
                    "data folder with templates/ (default: the scene's data folder)");
    // A factor of 0 is refused, while --respawn-time takes 0, which stands for the zone's own
    // time.
    sub->add_option("--amount-coef", request.amountCoef, "amount factor of the balance (default 1)")
        ->check(AuthoringNumberCheck(false));
    sub->add_option("--respawn-time", request.respawnTime, "respawn seconds; 0 uses the zone's (default 0)")
        ->check(AuthoringNumberCheck(true));
    sub->add_option("--size", request.size, "size class for every node; negative picks one at random");
    sub->add_option("--seed", request.seed, "seed of the random size classes and group shapes (default 1)");
    sub->add_flag("--with-params", request.withParams,
                  "spawners: balance against the balancing bot's timing data (not in this build yet)");
    return sub;
}

// --save and --config have the same names as the program's own options but fill request's fields;
// RunCommandLine copies the program's values in where these stay empty.
CLI::App* AddSimCommand(CLI::App& cli, SimRequest& request) {
    auto* sim = cli.add_subcommand("sim", "run the game headless for a while and print a JSON summary");
    sim->add_option("--seconds", request.seconds, "simulated seconds to run")
        ->required()
        ->check(SecondsCheck());
    sim->add_option("--seed", request.seed, "seed of the random source (default 0)")->check(UnsignedCheck());
    sim->add_option("--save", request.savePath, "save file to play on (default: an empty save in memory)")
        ->check(PathGiven());
    sim->add_option("--config", request.configPath, "settings file to use")->check(PathGiven());
    sim->add_option(
        "--start-time", request.startTime,
        std::string("ISO-8601 date-time the fake wall clock starts at (default ") + FrameClock::kDefaultStart +
            ")");
    sim->add_option(
        "--input", request.inputFile,
        "steer with the joystick segments of FILE (default: nobody steers, the hero plays by itself)")
        ->check(PathGiven());
    sim->add_flag("--speed-check", request.speedCheck,
                  "run the device clock check against the settings' server once the game is up");
    sim->add_option("--data", request.dataDir, "data folder to load scenes and templates from")
        ->check(CLI::ExistingDirectory);
    return sim;
}

// A command that takes a subcommand names the one it did not know and the
// ones it does; other problems are the library's own words.
std::string UsageProblem(const CLI::ParseError& error, const CLI::App& command, const std::string& name) {
    // With a filter that accepts everything this returns each declared subcommand; called without
    // an argument, as below, get_subcommands returns only those met while parsing.
    const auto subcommands = command.get_subcommands([](const CLI::App*) { return true; });
    // Keeps the library's message unless the command demands a subcommand and got none. Of the
    // commands declared here only save demands one; the program itself does not, since the window
    // is its default.
    if (subcommands.empty() || command.get_require_subcommand_min() == 0 || !command.get_subcommands().empty())
        return error.what();
    std::string known;
    for (std::size_t i = 0; i < subcommands.size(); ++i) {
        // Joins the names in order of declaration, with "or" before the last: "export, import or
        // restore".
        known += (i == 0 ? "" : i + 1 == subcommands.size() ? " or " : ", ") + subcommands[i]->get_name();
    }
    // Words the parser could not place: "zorvic save frob" leaves frob, while a bare "zorvic save"
    // leaves nothing and is told that a subcommand is needed.
    const auto extra = command.remaining();
    if (extra.empty()) return name + " needs a subcommand: " + known;
    return "unknown subcommand \"" + platform::ShowControls(extra.front()) + "\" of " + name + "; it takes " + known;
}

// An empty path means that --save was not given, since PathGiven refuses an empty one on the
// command line.
std::filesystem::path SavePath(const CommonOptions& options) {
    return options.savePath.empty() ? platform::Paths::FromEnvironment().saveFile : options.savePath;
}

int ExportCommand(const CommonOptions& options) {
    const auto path = SavePath(options);
    std::error_code ec;
    // A file that is simply absent gives false with ec clear. ec is set when the lookup itself
    // failed, for instance for lack of permission, and that must not be reported as "no save".
    const bool found = std::filesystem::exists(path, ec);
    if (ec) {
        std::cerr << "zorvic: cannot look for the save at " << path.string() << ": " << ec.message() << "\n";
        return 1;
    }
    if (!found) {
        std::cerr << "zorvic: no save at " << path.string() << "\n";
        return 1;
    }
    try {
        // Read as one snapshot, without writing: a game playing on the save goes on.
        SaveExportWriter writer(std::cout);
        platform::SaveSnapshot::Read(path, [&writer](const platform::StoreEntry& entry) { writer.Add(entry); });
        writer.Finish();
        // The warnings go to standard error, so standard output carries nothing but the JSON and
        // can be redirected to a file. They do not change the exit code.
        for (const auto& key : writer.NotUtf8()) {
            std::cerr << "zorvic: warning: entry \"" << key
                      << "\" is not UTF-8 text; the export shows it with replacement characters\n";
        }
        return 0;
    } catch (const platform::SaveError& e) {
        std::cerr << "zorvic: " << SaveProblem(platform::SaveBackups::Explain(e, path), path) << "\n";
        return 1;
    }
}

// The file is read, within kSaveExportLimit, and parsed completely before the store is opened, so
// an unreadable or malformed export ends the command without touching the save.
int ImportCommand(const CommonOptions& options, const std::filesystem::path& file, bool force) {
    std::string problem;
    const auto text = platform::ReadTextFile(file, problem, platform::kSaveExportLimit);
    if (!text) {
        std::cerr << "zorvic: cannot read " << file.string() << ": " << problem << "; the save was not changed\n";
        return 1;
    }
    ParsedSave parsed = ParseSaveExport(*text);
    if (!parsed.ok) {
        std::cerr << "zorvic: " << file.string() << ": " << parsed.error << "; the save was not changed\n";
        return 1;
    }
    try {
        auto store = platform::SqliteKeyValueStore::Open(SavePath(options));
        // An empty store is filled without asking; one with entries is replaced only with --force.
        if (store->Size() > 0 && !force) {
            std::cerr << "zorvic: the save at " << store->Path().string()
                      << " is not empty; add --force to replace it\n";
            return 1;
        }
        // The save it replaces stays at hand as the newest backup.
        if (store->Size() > 0) platform::SaveBackups::Make(store->Database(), store->Path());
        // Must come after the backup, which would otherwise copy the new entries. If making the
        // backup throws a SaveError, control goes to the catch below and the old entries are not
        // replaced.
        store->ReplaceAll(parsed.entries);
        std::cout << "imported " << parsed.entries.size() << " entries into " << store->Path().string() << "\n";
        return 0;
    } catch (const platform::SaveError& e) {
        // The path is worked out again because store is out of scope here, and Open itself may
        // have thrown.
        std::cerr << "zorvic: " << SaveProblem(e, SavePath(options)) << "; the save was not changed\n";
        return 1;
    }
}

int RestoreCommand(const CommonOptions& options, bool force) {
    const auto path = SavePath(options);
    try {
        // Restore returns the path of the backup it used, which the message names. force is passed
        // on, so the decision about a healthy save is made there, and a refusal that arrives as a
        // SaveError is printed in its own words.
        const auto copy = platform::SaveBackups::Restore(path, force);
        std::cout << "restored " << path.string() << " from " << copy.string() << "; the save it replaced is "
                  << path.string() << ".damaged\n";
        return 0;
    } catch (const platform::SaveError& e) {
        std::cerr << "zorvic: " << e.what() << "; the save was not changed\n";
        return 1;
    }
}

}  // namespace

int RunCommandLine(int argc, char** argv, const Frontends& frontends) {
    CLI::App cli{"Zorvic: a 3D action role-playing game with idle-game economics.", "zorvic"};
    // The library keeps references to the variables bound to options, so they are locals of this
    // function and stay alive through parsing and dispatch.
    CommonOptions options;
    cli.add_option("--save", options.savePath, "save file to use instead of the default one")->check(PathGiven());
    cli.add_option("--config", options.configPath, "settings file to use instead of the default one")
        ->check(PathGiven());

    // The window's options are declared on the program, not on play. Fallthrough hands an option
    // play does not know up to the program, so "zorvic play --frames 10" and "zorvic --frames 10"
    // fill the same variable.
    auto* play = cli.add_subcommand("play", "open the game window (the default)");
    play->fallthrough();  // the window's options work with and without "play"
    PlayOptions playOptions;
    std::string screenshot, inputFile, startTime, size;
    std::int64_t frames = 0;
    double seconds = 0;
    cli.add_option("--screenshot", screenshot, "play, write a PNG or JPEG of the window to FILE and exit")
        ->check(ImageFileCheck())
        ->type_name("FILE");
    auto* framesOption =
        cli.add_option("--frames", frames, "play this many frames, then exit")->check(FramesCheck());
    // Giving both --seconds and --frames is a usage error, so a timed run has a single length.
    cli.add_option("--seconds", seconds, "play this many seconds of game time, then exit")
        ->check(SecondsCheck())
        ->excludes(framesOption);
    // The checks run in the order they are added, so an empty path gets PathGiven's message rather
    // than the one about a file that does not exist.
    cli.add_option("--input", inputFile, "steer with the joystick segments of FILE instead of the player")
        ->check(PathGiven())
        ->check(CLI::ExistingFile)
        ->type_name("FILE");
    cli.add_option("--start-time", startTime,
                   "a timed run's wall clock starts at this ISO-8601 date-time, as in sim")
        ->type_name("TIME");
    cli.add_option("--size", size, "window (and screenshot) size in points (default 1280x720)")
        ->type_name("WxH");

    auto* save = cli.add_subcommand("save", "export or import the whole save as JSON");
    // Exactly one subcommand has to follow. UsageProblem recognises save by this minimum, and the
    // dispatch below relies on it.
    save->require_subcommand(1);
    auto* exportCommand = save->add_subcommand("export", "print the whole save as JSON");
    auto* importCommand = save->add_subcommand("import", "replace the save with a JSON export");
    auto* restoreCommand =
        save->add_subcommand("restore", "put back the newest healthy backup of a damaged save");
    bool restoreForce = false;
    restoreCommand->add_flag("--force", restoreForce, "replace a save that is healthy too");
    std::filesystem::path importFile;
    bool force = false;
    importCommand->add_option("FILE", importFile, "a file written by `zorvic save export`")
        ->required()
        ->check(PathGiven());
    importCommand->add_flag("--force", force, "replace a save that is not empty");
    // Binds to the same variable as the program's --save, so "zorvic --save F save export" and
    // "zorvic save export --save F" both work on F.
    for (auto* sub : {exportCommand, importCommand, restoreCommand}) {
        sub->add_option("--save", options.savePath, "save file to use instead of the default one")->check(PathGiven());
    }

    BalanceRequest balanceRequest;
    auto* balance = AddBalanceCommand(cli, balanceRequest);
    AuthorRequest authorRequest;
    auto* author = AddAuthorCommand(cli, authorRequest);
    SimRequest simRequest;
    auto* sim = AddSimCommand(cli, simRequest);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return cli.exit(e);  // --help: the help text, and success
        // A usage error: one line, with where to read about the command it concerns.
        std::string command = "zorvic";
        const CLI::App* deepest = &cli;
        // Walks down the commands that were parsed, to name the innermost one. For "zorvic save
        // frob" it goes from the program to save and stops, so command is "zorvic save" and the
        // user is sent to "zorvic save --help".
        for (const CLI::App* at = &cli; at;) {
            const auto parsed = at->get_subcommands();
            at = parsed.empty() ? nullptr : parsed.front();
            if (at) {
                command += " " + at->get_name();
                deepest = at;
            }
        }
        std::cerr << "zorvic: " << UsageProblem(e, *deepest, command) << " (see " << command << " --help)\n";
        return 1;
    }

    // The console tells what to act on; routine lines (the window's run keeps
    // them in its log file) stay off it.
    platform::Log::Init({}, platform::Log::ConsoleLevel::Error);
    // A command converts to true once it was parsed. save itself is not tested, because it passes
    // parsing only together with one of these three.
    if (*exportCommand) return ExportCommand(options);
    if (*importCommand) return ImportCommand(options, importFile, force);
    if (*restoreCommand) return RestoreCommand(options, restoreForce);
    if (*balance) return RunBalanceCommand(balanceRequest, std::cout, std::cerr);
    if (*author) return RunAuthorCommand(authorRequest, std::cout, std::cerr);
    if (*sim) {
        // A --save or --config written after sim wins; one written before it is used only when sim
        // got none of its own.
        if (simRequest.savePath.empty()) simRequest.savePath = options.savePath;
        if (simRequest.configPath.empty()) simRequest.configPath = options.configPath;
        return RunSimCommand(simRequest, std::cout, std::cerr);
    }
    // No subcommand at all means play, which makes the window the default.
    if (*play || cli.get_subcommands().empty()) {
        if (!screenshot.empty()) playOptions.screenshot = screenshot;
        // frames and seconds start at 0 and cannot tell by their value that they were left out, so
        // count asks whether the option was given. Options not given leave their field in
        // playOptions untouched.
        if (cli.count("--frames")) playOptions.frames = frames;
        if (cli.count("--seconds")) playOptions.seconds = seconds;
        if (!inputFile.empty()) playOptions.inputFile = inputFile;
        if (cli.count("--start-time")) playOptions.startTime = startTime;
        if (cli.count("--size")) playOptions.size = size;
        // The window comes from the caller through frontends; without one, the command fails with
        // a message instead of doing nothing.
        if (frontends.play) return frontends.play(options, playOptions);
        std::cerr << "zorvic: the game window is not part of this build yet.\n";
        return 1;
    }
    return 0;
}

}  // namespace zorvic::app
