/*
 * Sends every line through one process-wide spdlog logger that fans out to several sinks. A ring
 * buffer sink is always among them and feeds Recent(), whatever the console shows. Init builds a
 * new logger around that same buffer and swaps it in, so lines logged earlier stay readable.
 */
#include "platform/services/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace zorvic::platform {

namespace {

struct LogState {
    // Holds the last 512 lines; a newer one pushes out the oldest.
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> recent =
        std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        recent->set_pattern("%l: %v");
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console->set_level(spdlog::level::warn);
        logger = std::make_shared<spdlog::logger>("zorvic", spdlog::sinks_init_list{recent, console});
        logger->set_level(spdlog::level::info);
    }
};

// Built on first use, so a line logged before Init already finds a working logger.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Init(const std::filesystem::path& stateDir, ConsoleLevel consoleLevel, std::size_t maxFileBytes) {
    LogState& state = State();
    std::vector<spdlog::sink_ptr> sinks{state.recent};
    if (consoleLevel != ConsoleLevel::Off) {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console->set_level(consoleLevel == ConsoleLevel::Info      ? spdlog::level::info
                           : consoleLevel == ConsoleLevel::Warning ? spdlog::level::warn
                                                                   : spdlog::level::err);
        console->set_pattern("%^%l%$: %v");
        sinks.push_back(console);
    }
    if (!stateDir.empty()) {
        try {
            std::filesystem::create_directories(stateDir);
            auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((stateDir / "zorvic.log").string(),
                                                                               maxFileBytes, 1);
            file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
            sinks.push_back(file);
        } catch (const std::exception& e) {
            // A log that cannot be written is no reason to stop the game.
            state.logger->warn("log file not opened: {}", e.what());
        }
    }
    auto logger = std::make_shared<spdlog::logger>("zorvic", sinks.begin(), sinks.end());
    logger->set_level(spdlog::level::info);
    // Info lines may wait in the file's buffer; a warning or an error pushes them out with it.
    logger->flush_on(spdlog::level::warn);
    state.logger = logger;
}

void Log::Info(std::string_view line) {
    // The line is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    State().logger->info("{}", line);
}

void Log::Warning(std::string_view line) {
    State().logger->warn("{}", line);
}

void Log::Error(std::string_view line) {
    State().logger->error("{}", line);
}

std::vector<std::string> Log::Recent() {
    return State().recent->last_formatted();
}

void Log::ClearRecent() {
    LogState& state = State();
    // The buffer is emptied by putting a new one in its place, with the same size and pattern.
    auto fresh = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
    fresh->set_pattern("%l: %v");
    // The logger and state.recent must end up with the same sink, or Recent() would read a buffer
    // that no line reaches.
    auto& sinks = state.logger->sinks();
    for (auto& sink : sinks) {
        if (sink == state.recent) sink = fresh;
    }
    state.recent = fresh;
}

}  // namespace zorvic::platform
