// Scene data: a scene file's objects built with every behaviour of the game
// and the game's own templates, as loading a scene does. Any text either
// builds or is one DataError; nothing else may escape.
#include <memory>
#include <vector>

#include "FuzzInput.h"
#include "app/GameRegistration.h"
#include "platform/base/DataError.h"
#include "platform/base/JsonText.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SystemRegistry.h"
#include "platform/scene/TemplateLibrary.h"

namespace {

struct Game {
    zorvic::platform::BehaviourRegistry behaviours;
    zorvic::platform::SystemRegistry systems;
    zorvic::platform::TemplateLibrary templates{ZORVIC_DATA_DIR};
    Game() { zorvic::app::RegisterGameTypes(behaviours, systems); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    using namespace zorvic::platform;
    JsonFault fault;
    const auto document = JsonText::Parse(zorvic::fuzz::Text(data, size), fault);
    if (!document || !document->is_object()) return 0;
    const auto objects = document->find("objects");
    if (objects == document->end() || !objects->is_array()) return 0;
    Scene scene("fuzz");
    std::vector<SceneObject*> roots;
    try {
        ObjectBuilder builder(scene, game.templates, game.behaviours, "data/scenes/fuzz.json");
        for (std::size_t i = 0; i < objects->size(); ++i) {
            roots.push_back(&builder.BuildEntry((*objects)[i], "data/scenes/fuzz.json", "/objects/" + std::to_string(i),
                                                nullptr));
        }
        builder.ResolveReferences();
    } catch (const DataError& error) {
        zorvic::fuzz::RequireOneLine(error.what());
    }
    for (SceneObject* root : roots) scene.DiscardPending(*root);
    return 0;
}
