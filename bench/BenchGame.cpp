/*
 * Turns a failed boot into a skipped benchmark that carries the boot's own message, so a caller
 * only has to return on null.
 */
#include "BenchGame.h"

#include <string>

namespace zorvic::bench {

std::unique_ptr<app::Game> BootGame(const std::filesystem::path& dataDir, platform::FakeClock& clock,
                                    benchmark::State& state) {
    app::GameOptions options;
    options.dataDir = dataDir;
    options.clock = &clock;
    std::string error;
    auto game = app::Game::Boot(options, error);
    if (!game) state.SkipWithError(error.c_str());
    return game;
}

}  // namespace zorvic::bench
