// A whole game over a data folder of the test's own: the game's templates,
// animators and main and start scenes, with a world scene (and, when given, a
// navigation grid) written by the test. The game runs on a fake clock the
// test moves; with a save file it can be shut down and started again later.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "TestSupport.h"
#include "app/Game.h"
#include "buildings/ABuilding.h"
#include "buildings/BuildingComponent.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/services/IJoystick.h"
#include "ui/OpenedMarker.h"
#include "ui/WindowComponent.h"
#include "ui/WindowType.h"

namespace zorvic::testing {

// The stick as the test holds it.
class HeldStick : public platform::IJoystick {
public:
    float Horizontal() const override { return x; }
    float Vertical() const override { return y; }
    float x = 0;
    float y = 0;
};

class BuildingWorld : public ::testing::Test {
protected:
    static constexpr std::int64_t kStart = 1'767'225'600;  // 2026-01-01T00:00:00Z

    BuildingWorld() {
        const std::filesystem::path real = ZORVIC_DATA_DIR;
        std::filesystem::create_directories(data / "scenes");
        for (const char* shared : {"templates", "animators", "stats.json"})
            std::filesystem::create_symlink(real / shared, data / shared);
        for (const char* scene : {"start.json", "main.json"})
            std::filesystem::copy_file(real / "scenes" / scene, data / "scenes" / scene);
        std::ofstream(data / "scenes" / "ladderDungeon.json") << R"({"objects": []})";
        platform::Service<platform::IJoystick>::Set(&stick);
    }
    ~BuildingWorld() override {
        Shutdown();
        platform::Service<platform::IJoystick>::Unset(&stick);
    }

    // The world scene: the given objects on open ground.
    void WriteWorld(const std::vector<nlohmann::json>& objects) {
        nlohmann::json scene = {{"objects", nlohmann::json::array()}};
        for (const nlohmann::json& object : objects) scene["objects"].push_back(object);
        std::ofstream(data / "scenes" / "world.json") << scene.dump(2);
    }
    void WriteNavigation(const nlohmann::json& grid) {
        std::filesystem::create_directories(data / "navigation");
        std::ofstream(data / "navigation" / "world.json") << grid.dump(2);
    }

    // Starts the game (on the save file when persistent) and plays until the
    // world is up; false when it did not come up.
    bool Boot(bool persistent = false) {
        app::GameOptions options;
        options.dataDir = data;
        options.clock = &clock;
        if (persistent) options.savePath = dir / "save.db";
        std::string error;
        game = app::Game::Boot(options, error);
        if (!game) {
            ADD_FAILURE() << error;
            return false;
        }
        for (int i = 0; i < 600; ++i) {
            Frame();
            if (const platform::DataError* problem = game->Error()) {
                ADD_FAILURE() << problem->what();
                return false;
            }
            if (platform::Service<hero::Player>::Find() && !Buildings().empty()) {
                Frame();  // the buildings' first frame
                return true;
            }
        }
        ADD_FAILURE() << "the world did not come up";
        return false;
    }
    // Quits as the player does; the save keeps everything.
    void Shutdown() {
        if (!game) return;
        game->OnApplicationQuit();
        game.reset();
    }

    // One frame of 1/60 s, the wall clock moving with it.
    void Frame() {
        game->Frame(platform::Time::kFixedStep);
        clock.Advance(platform::Time::kFixedStep);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    platform::World& World() { return game->GetEngine().world; }
    hero::Player& Hero() { return platform::Service<hero::Player>::Get(); }
    economy::ResourcesData& Wallet() { return Hero().resourcesData; }
    void Give(economy::ResourceType type, float amount) {
        Wallet().GetResource(type).SetValue(Wallet()[type] + amount);
    }

    std::vector<buildings::ABuilding*> Buildings() {
        std::vector<buildings::ABuilding*> all;
        auto& filter = World().GetFilter<platform::With<buildings::BuildingComponent>>();
        for (int i = 0; i < filter.Count(); ++i)
            all.push_back(filter.Get<buildings::BuildingComponent>(i).building);
        return all;
    }
    template <class T = buildings::ABuilding>
    T& Building(const std::string& name) {
        for (buildings::ABuilding* building : Buildings()) {
            if (building->buildingData.name == name) {
                if (auto* typed = dynamic_cast<T*>(building)) return *typed;
            }
        }
        throw std::runtime_error("no building " + name);
    }

    // Puts the hero there and lets the trigger zones see it.
    void PutHero(platform::Vector3 at) {
        Hero().navMeshAgent->Warp(at);
        Frame();
    }

    platform::Entity WindowEntity(ui::WindowType type) {
        auto& windows = World().GetFilter<platform::With<ui::WindowComponent>>();
        for (int i = 0; i < windows.Count(); ++i) {
            if (windows.Get<ui::WindowComponent>(i).type == type) return windows.GetEntity(i);
        }
        return {};
    }
    bool IsOpen(ui::WindowType type) { return World().Has<ui::OpenedMarker>(WindowEntity(type)); }

    HeldStick stick;
    TempDir dir;
    std::filesystem::path data = dir.path() / "data";
    platform::FakeClock clock{kStart};
    std::unique_ptr<app::Game> game;
};

// A scene entry for a building made from its template.
inline nlohmann::json BuildingEntry(const std::string& templateName, const std::string& name,
                                    platform::Vector3 at, nlohmann::json fields = nlohmann::json::object()) {
    nlohmann::json entry = {
        {"template", "buildings/" + templateName}, {"name", name}, {"position", {at.x, at.y, at.z}}};
    if (!fields.empty()) {
        const std::string kind = templateName.ends_with("Mine") ? "Mine"
                                 : templateName == "MergeHouse" ? "Merge"
                                 : templateName == "ChestHouse" ? "ChestBuilding"
                                 : templateName == "House"      ? "OpenWindowHouse"
                                                                : templateName;
        entry["behaviours"] = {{{"type", kind}, {"fields", fields}}};
    }
    return entry;
}

}  // namespace zorvic::testing
