// RunProgram: runs a program (normally the built zorvic, ZORVIC_BINARY) with
// arguments and collects its exit code, standard output and standard error.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

// POSIX leaves this declaration to the program. Passing it on gives the child this process's
// environment, with the private folders that TestSupport.h sets through setenv.
extern char** environ;

namespace zorvic::testing {

struct ProgramResult {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Input and output go through files in a temporary folder, not pipes, so a child that prints a lot
// cannot block on a full pipe while we wait for it. The program is given by path, since
// posix_spawn does not search PATH; empty input reads as end of file at once.
inline ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                                const std::string& input = "") {
    TempDir dir;
    const std::string inPath = (dir / "stdin").string();
    const std::string outPath = (dir / "stdout").string();
    const std::string errPath = (dir / "stderr").string();
    // The temporary stream closes at the end of this statement, so the input is written out before
    // the child opens it.
    std::ofstream(inPath) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These point into the strings of all, which must not change until the spawn.
    for (auto& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);

    ProgramResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.err = "could not start " + program;
        return result;
    }
    int status = 0;
    // A signal can interrupt the wait; only that error is retried.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal keeps the -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    auto slurp = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    result.out = slurp(outPath);
    result.err = slurp(errPath);
    return result;
}

#ifdef ZORVIC_BINARY
inline ProgramResult RunZorvic(const std::vector<std::string>& arguments, const std::string& input = "") {
    return RunProgram(ZORVIC_BINARY, arguments, input);
}
#endif

}  // namespace zorvic::testing
