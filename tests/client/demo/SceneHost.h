// SceneHost: just enough engine to show a scene file through the game's own
// view (GameView): the view behaviours (ModelView, Camera, CanvasHost), scenes
// from a data folder, routines, tweens and the frame loop. For looking at
// authored scenes and views in the window without the rest of the game.
#pragma once

#include <filesystem>
#include <string>

#include "platform/BehaviourRegistry.h"
#include "platform/GameLoop.h"
#include "platform/Routines.h"
#include "platform/SceneManager.h"
#include "platform/TweenRunner.h"

namespace zorvic::client::demo {

class SceneHost {
public:
    explicit SceneHost(const std::filesystem::path& dataDir);
    ~SceneHost();
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;

    bool Load(const std::string& scene, std::string& error);

    platform::BehaviourRegistry behaviours;
    platform::Routines routines;
    platform::TweenRunner tweens;
    platform::SceneManager scenes;
    platform::GameLoop loop;
};

}  // namespace zorvic::client::demo
