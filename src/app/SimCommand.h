// `zorvic sim`: runs the game headless for a stretch of simulated time and
// prints a JSON summary. Frames step a fixed 1/60 s; the wall clock the game
// sees is a fake one that starts at --start-time (2026-01-01T00:00:00Z when not
// given) and advances with the frames, so a run with the same seed, save and
// start time gives the same summary (the wall seconds aside). Without --save
// the run plays on an empty save kept in memory.
//
// --input FILE steers the hero with the joystick segments of FILE (a JSON
// list, see ScriptedJoystick) over the run's game time; without it the
// autoplayer plays as a simple player would (devtools::AutoPlayer).
//
// --speed-check runs the device clock check once the main scene is up: the
// game is told it gained focus and asks the clock-check server of the
// settings; the summary says whether the fake clock passed (within 300 s of
// the server's). It is the only part of a run that uses the network.
//
// Exit codes: 0 done; 1 bad options, settings or save; 2 bad scene data;
// 128 + the signal number when SIGINT or SIGTERM ended the run early (the game
// still quits properly and the summary is printed).
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace zorvic::app {

struct SimRequest {
    double seconds = 0;
    std::uint64_t seed = 0;
    std::filesystem::path savePath;
    std::filesystem::path configPath;
    std::filesystem::path dataDir;
    std::filesystem::path inputFile;
    std::string startTime;
    bool speedCheck = false;
};

int RunSimCommand(const SimRequest& request, std::ostream& out, std::ostream& err);

}  // namespace zorvic::app
