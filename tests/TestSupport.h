// Small fixtures shared by the tests: a registered memory store, a registered
// fake clock, and a temporary folder removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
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
