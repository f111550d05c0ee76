/*
 * Fills the global service registry with its own routines, tweens and loop, and registers the
 * behaviour types before a scene is loaded, so one host should live at a time.
 */
#include "SceneHost.h"

#include "platform/Camera.h"
#include "platform/CanvasHost.h"
#include "platform/ModelView.h"
#include "platform/Service.h"

namespace zorvic::client::demo {

SceneHost::SceneHost(const std::filesystem::path& dataDir)
    : scenes(dataDir, behaviours), loop(scenes, routines, tweens) {
    platform::ServiceRegistry::ResetAll();
    platform::Service<platform::Routines>::Set(&routines);
    platform::Service<platform::TweenRunner>::Set(&tweens);
    platform::Service<platform::GameLoop>::Set(&loop);
    behaviours.Register<platform::ModelView>("ModelView");
    behaviours.Register<platform::Camera>("Camera");
    behaviours.Register<platform::CanvasHost>("CanvasHost");
}

SceneHost::~SceneHost() {
    // Scenes go first, while the services are still registered; the reset then drops pointers to
    // members about to be destroyed.
    scenes.UnloadAll();
    platform::ServiceRegistry::ResetAll();
}

bool SceneHost::Load(const std::string& scene, std::string& error) {
    if (scenes.LoadScene(platform::SceneManager::ReferenceTo(scene))) return true;
    error = scenes.Error() ? scenes.Error()->what() : "cannot load " + scene;
    return false;
}

}  // namespace zorvic::client::demo
