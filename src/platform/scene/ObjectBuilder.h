// ObjectBuilder: makes pending scene objects from object descriptions (a scene
// file's entries or a template), reading every behaviour's fields, and then
// resolves the references between them. Nothing runs a hook here; the caller
// completes the creation of the roots once the whole batch is built.
//
// An object description (every key optional):
//   "template": "Hero"             start from data/templates/Hero.json
//   "id": "hero"                   scene files only: target of "#hero" references
//   "name", "tag": strings; "active": bool
//   "position", "rotation" (Euler degrees), "scale": [x, y, z], local to the parent
//   "behaviours": [{"type": "PlayerProvider", "enabled": true, "fields": {...}}]
//   "children": [object descriptions]
// Over a template, scalar keys replace the template's; a behaviour entry whose
// type the template already has (the n-th of that type matching the n-th)
// lays its fields over the template's, field by field, and a new type is
// added; children are added after the template's own.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/FieldReader.h"

namespace zorvic::platform {

class BehaviourRegistry;
class Scene;
class SceneObject;
class TemplateLibrary;
class Transform;

struct PendingReference {
    SceneObject* holder;
    std::string target;  // "#id" or a path from holder
    std::string file;
    std::string object;
    std::string pointer;
    std::function<std::string(SceneObject&)> assign;  // returns a problem, empty when fine
};

class ObjectBuilder {
public:
    // sceneFile: the display name of the scene file being built (ids are
    // allowed there), empty when building templates only.
    ObjectBuilder(Scene& scene, TemplateLibrary& templates, BehaviourRegistry& behaviours,
                  std::string sceneFile);

    SceneObject& BuildEntry(const nlohmann::json& entry, const std::string& file, const std::string& pointer,
                            Transform* parent);
    SceneObject& BuildTemplate(const std::string& name, Transform* parent);
    // Throws DataError for the first reference that does not resolve.
    void ResolveReferences();

    void AddReference(PendingReference reference) { references_.push_back(std::move(reference)); }
    // Empty when the template exists and builds; its own errors are thrown.
    std::string CheckTemplate(const std::string& name);
    std::string CheckScene(const SceneReference& scene) const;

    std::size_t BuiltCount() const { return built_; }

    // Objects inside objects deeper than this are refused: far beyond any
    // authored data, well within the stack.
    static constexpr std::size_t kMaxNesting = 64;
    // Objects one expansion (a scene, a template) may make: about a hundred
    // times the world's, so templates that each hold several of the next stop
    // here with a message instead of filling the memory.
    static constexpr std::size_t kMaxObjects = 100000;
    // Templates one object may be laid over ("template" naming a template
    // that names another...); the authoring commands take the same.
    static constexpr std::size_t kMaxTemplateChain = 64;
    TemplateLibrary& Templates() const { return *templates_; }

private:
    struct Layer {
        const nlohmann::json* description;
        std::string file;
        std::string pointer;
        std::string templateName;  // the template this layer is, empty for an entry
    };
    // An object being built, with the templates it is made of: a child made of
    // one of them again would never end.
    struct Level {
        std::string label;  // its template, or its name
        std::vector<std::string> templates;
    };
    struct Slot {
        std::string type;
        std::string declaredFile;  // where the type was first named
        std::string declaredPointer;
        std::vector<FieldLayer> fields;
        bool enabled = true;
    };

    SceneObject& Build(std::vector<Layer> layers, Transform* parent);
    void Enter(const std::vector<Layer>& layers, const std::string& name);
    std::vector<Layer> Chain(const Layer& top, const std::string& displayName);
    void CheckKeys(const Layer& layer, const std::string& objectName) const;
    void CollectBehaviours(const Layer& layer, const std::string& objectName, std::vector<Slot>& slots) const;
    SceneObject* ResolvePath(SceneObject& from, const std::string& path) const;

    Scene* scene_;
    TemplateLibrary* templates_;
    BehaviourRegistry* behaviours_;
    std::string sceneFile_;
    std::map<std::string, SceneObject*> ids_;
    std::vector<PendingReference> references_;
    std::vector<Level> building_;
    std::size_t built_ = 0;
};

}  // namespace zorvic::platform
