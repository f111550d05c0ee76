// A test fixture with the whole game booted from the game's own data on a
// fake clock (and a save in memory unless savePath names a file): Boot runs
// frames until the world is up and the hero and its bag are there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "app/Game.h"
#include "hero/Player.h"
#include "items/Inventory.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"

namespace zorvic::testing {

class BootedGameTest : public ::testing::Test {
protected:
    // ready: what must have run its first frame besides the hero.
    void Boot(const std::function<bool()>& ready = {}) {
        app::GameOptions options;
        options.dataDir = ZORVIC_DATA_DIR;
        options.clock = &clock;
        options.savePath = savePath;
        std::string error;
        game = app::Game::Boot(options, error);
        ASSERT_TRUE(game) << error;
        const auto hero = [] { return platform::Service<hero::Player>::Find(); };
        for (int i = 0; i < 600 && !(hero() && hero()->HasRunFirstFrame() && (!ready || ready())); ++i) Frames(1);
        Frames(2);
        ASSERT_TRUE(platform::Service<items::Inventory>::Find());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game->Frame(platform::Time::kFixedStep);
    }
    hero::Player& Hero() { return *platform::Service<hero::Player>::Find(); }
    items::Inventory& Bag() { return *platform::Service<items::Inventory>::Find(); }

    platform::FakeClock clock{1'767'225'600};
    std::filesystem::path savePath;  // empty: a save in memory
    std::unique_ptr<app::Game> game;
};

}  // namespace zorvic::testing
