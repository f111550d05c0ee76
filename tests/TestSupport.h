// Small fixtures shared by the tests: a registered memory store, a registered
// fake clock, and a temporary folder removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/base/Service.h"
#include "platform/services/IClock.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace zorvic::testing {

class TempDir {
public:
    TempDir() {
        std::random_device device;
        path_ = std::filesystem::temp_directory_path() /
                ("zorvic-test-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Every test program, and every program it starts, has folders of its own for
// settings, saves and logs: never those of whoever runs the tests (which may
// hold anything, and must not be written to).
inline const TempDir& IsolatedHome() {
    static const TempDir home;
    return home;
}
inline const bool kHomeIsolated = [] {
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        setenv(variable, (IsolatedHome() / variable).c_str(), 1);
    // A window gaining focus checks the clock: never against a server on the internet.
    std::filesystem::create_directories(IsolatedHome() / "XDG_CONFIG_HOME" / "zorvic");
    std::ofstream(IsolatedHome() / "XDG_CONFIG_HOME" / "zorvic" / "config.json")
        << R"({"clockCheckUrl": "http://127.0.0.1:9/"})";
    return true;
}();

// Registers a fresh memory store and fake clock for the test and clears every
// service slot afterwards, so no test sees another's state.
class GameTest : public ::testing::Test {
protected:
    GameTest() {
        platform::ServiceRegistry::ResetAll();
        platform::Service<platform::IKeyValueStore>::Set(&store);
        platform::Service<platform::IClock>::Set(&clock);
    }
    ~GameTest() override { platform::ServiceRegistry::ResetAll(); }

    platform::MemoryKeyValueStore store;
    platform::FakeClock clock{1'700'000'000};
};

}  // namespace zorvic::testing
