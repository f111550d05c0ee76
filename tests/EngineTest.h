// A test fixture with the whole engine over a temporary data folder: write
// scenes and templates into it, load them, run frames. The engine's own types
// are registered (core/CoreEngineTest.h adds the game frame's); the store and
// clock are GameTest's.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "platform/frame/Engine.h"

namespace zorvic::testing {

class EngineTest : public GameTest {
protected:
    EngineTest() {
        std::filesystem::create_directories(data / "scenes");
        std::filesystem::create_directories(data / "templates");
        engine = std::make_unique<platform::Engine>(data);
    }
    ~EngineTest() override { engine.reset(); }

    void Write(const std::string& relative, const std::string& text) {
        const auto path = data / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // A scene loaded at once, asserting it loads.
    platform::Scene& LoadNow(const std::string& name) {
        platform::Scene* scene = engine->scenes.LoadScene(platform::SceneManager::ReferenceTo(name));
        if (!scene) {
            ADD_FAILURE() << (engine->scenes.Error() ? engine->scenes.Error()->what() : "not loaded");
            throw std::runtime_error("scene did not load");
        }
        return *scene;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Frame();
    }

    TempDir dir;
    std::filesystem::path data = dir.path() / "data";
    std::unique_ptr<platform::Engine> engine;
};

}  // namespace zorvic::testing
