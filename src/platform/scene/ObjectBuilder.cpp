/*
 * Turns JSON descriptions into trees of pending objects, then links them. BuildEntry and
 * BuildTemplate pass a description through Chain, which follows the template names and returns the
 * layers base first; Build merges those layers into one object and recurses into the children. The
 * FieldReaders it makes are given this builder, and references queued through AddReference wait
 * for ResolveReferences, which has to run after the whole batch, as a target may be built later
 * than its holder. ids_, references_ and built_ span calls on one builder, while building_ holds
 * just the path down to the object in progress.
 */
#include "platform/scene/ObjectBuilder.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/base/DataError.h"
#include "platform/base/TextFile.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/Transform.h"

namespace zorvic::platform {

using nlohmann::json;

namespace {

// Static because a slot's field layers keep a pointer to it after CollectBehaviours has returned.
const json& EmptyObject() {
    static const json empty = json::object();
    return empty;
}

// The key has to be present: at() would otherwise throw the JSON library's own exception, without
// the file, object and pointer a DataError carries.
template <class T>
void DecodeKey(const json& description, const std::string& key, const std::string& file,
               const std::string& objectName, const std::string& pointer, T& out) {
    if (auto failure = Decode(description.at(key), out)) {
        throw DataError(file, objectName, pointer + "/" + key + failure->suffix, failure->problem);
    }
}

// The first layer, from the top, that has the key.
template <class Layers>
const auto* TopWith(const Layers& layers, const char* key) {
    // Layers are stored base first, so the reverse walk meets the overriding layer before the ones
    // it covers. The result points into the vector and lasts only as long as that is left
    // unchanged.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if (it->description->contains(key)) return &*it;
    }
    // The cast gives null the same type as the other return, which the deduced return type
    // requires.
    return static_cast<decltype(&layers.front())>(nullptr);
}

}  // namespace

ObjectBuilder::ObjectBuilder(Scene& scene, TemplateLibrary& templates, BehaviourRegistry& behaviours,
                             std::string sceneFile)
    : scene_(&scene), templates_(&templates), behaviours_(&behaviours), sceneFile_(std::move(sceneFile)) {}

SceneObject& ObjectBuilder::BuildEntry(const json& entry, const std::string& file, const std::string& pointer,
                                       Transform* parent) {
    if (!entry.is_object()) {
        throw DataError(file, "", pointer,
                        "expected an object description, found " + DescribeJsonType(entry));
    }
    // The empty templateName marks this layer as an entry, so Chain and Enter leave it out when
    // they count or compare templates.
    return Build(Chain({&entry, file, pointer, ""}, ""), parent);
}

SceneObject& ObjectBuilder::BuildTemplate(const std::string& name, Transform* parent) {
    const TemplateLibrary::Template* found = templates_->Find(name);
    if (!found)
        throw DataError(templates_->DisplayPath("templates/" + name + ".json"), "", "", "no such template");
    // The template is itself the top layer under its own name, so Chain notices when a template
    // further down names it again.
    return Build(Chain({found->description.get(), found->file, "", name}, name), parent);
}

std::vector<ObjectBuilder::Layer> ObjectBuilder::Chain(const Layer& top, const std::string& displayName) {
    // Top first while walking down the templates; returned base first.
    std::vector<Layer> layers{top};
    // Spells out the path for messages: with layers "A" and "B" and last "A" it gives "A" -> "B"
    // -> "A". An entry layer has no template name and is skipped.
    const auto chain = [&layers](const std::string& last) {
        std::string text;
        for (const Layer& layer : layers) {
            if (!layer.templateName.empty()) text += "\"" + layer.templateName + "\" -> ";
        }
        return text + "\"" + last + "\"";
    };
    while (layers.back().description->contains("template")) {
        const Layer& current = layers.back();
        const json& value = current.description->at("template");
        std::string name = displayName;
        // Messages use the name the top description gives. One that is not a string is passed over
        // here and left for Build to decode.
        if (const auto it = top.description->find("name"); it != top.description->end() && it->is_string()) {
            name = it->get<std::string>();
        }
        if (!value.is_string()) {
            throw DataError(current.file, name, current.pointer + "/template",
                            "expected a template name, found " + DescribeJsonType(value));
        }
        const std::string templateName = value.get<std::string>();
        // Stops a loop of templates before the repeated one is added; without it the walk would go
        // on until the length limit and report the wrong problem.
        const bool again = std::any_of(layers.begin(), layers.end(),
                                       [&](const Layer& layer) { return layer.templateName == templateName; });
        if (again) {
            throw DataError(current.file, name, current.pointer + "/template",
                            "template \"" + templateName + "\" uses itself: " + chain(templateName));
        }
        // Counts templates only, so an entry can lie over 64 of them. With 64 already in the list,
        // the 65th is refused before it is looked up.
        const auto templates = std::count_if(layers.begin(), layers.end(),
                                             [](const Layer& layer) { return !layer.templateName.empty(); });
        if (static_cast<std::size_t>(templates) >= kMaxTemplateChain) {
            throw DataError(current.file, name, current.pointer + "/template",
                            "the template chain is longer than " + std::to_string(kMaxTemplateChain) +
                                " templates: " + chain(templateName));
        }
        const TemplateLibrary::Template* found = templates_->Find(templateName);
        if (!found) {
            throw DataError(current.file, name.empty() ? templateName : name, current.pointer + "/template",
                            "unknown template \"" + templateName + "\"");
        }
        layers.push_back({found->description.get(), found->file, "", templateName});
    }
    // Base first is the order Build relies on: later layers go over earlier ones, and back() is
    // the description that was asked for.
    return {layers.rbegin(), layers.rend()};
}

void ObjectBuilder::CheckKeys(const Layer& layer, const std::string& objectName) const {
    static const std::set<std::string> known = {"template", "id",       "name",  "tag",      "active",
                                                "position", "rotation", "scale", "children", "behaviours"};
    // Checked layer by layer, so the message names the file that holds the key. The key is escaped
    // because it may contain characters such as "/" that have a meaning in a JSON pointer.
    for (const auto& [key, value] : layer.description->items()) {
        if (!known.contains(key)) {
            throw DataError(layer.file, objectName, layer.pointer + "/" + EscapePointerToken(key),
                            "unknown key");
        }
    }
    // Children written inside a template carry the template's file in their layer, so this refuses
    // ids at any depth of a template, not just at its root.
    if (layer.description->contains("id") && layer.file != sceneFile_) {
        throw DataError(layer.file, objectName, layer.pointer + "/id",
                        "ids belong in scene files; inside a template refer to parts by path");
    }
}

// Adds one layer to the slots gathered so far, so it must be called base first. Slots keep the
// order in which they were first declared: the base's behaviours, then those that higher layers
// add.
void ObjectBuilder::CollectBehaviours(const Layer& layer, const std::string& objectName,
                                      std::vector<Slot>& slots) const {
    const auto it = layer.description->find("behaviours");
    if (it == layer.description->end()) return;
    const std::string listPointer = layer.pointer + "/behaviours";
    if (!it->is_array()) {
        throw DataError(layer.file, objectName, listPointer,
                        "expected a list, found " + DescribeJsonType(*it));
    }
    // Starts afresh for each layer, so the first entry of a type here matches the first slot of
    // that type again.
    std::map<std::string, std::size_t> seenInLayer;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& entry = (*it)[i];
        const std::string pointer = listPointer + "/" + std::to_string(i);
        if (!entry.is_object()) {
            throw DataError(layer.file, objectName, pointer,
                            "expected an object, found " + DescribeJsonType(entry));
        }
        for (const auto& [key, value] : entry.items()) {
            if (key != "type" && key != "fields" && key != "enabled") {
                throw DataError(layer.file, objectName, pointer + "/" + EscapePointerToken(key),
                                "unknown key");
            }
        }
        std::string type;
        if (!entry.contains("type"))
            throw DataError(layer.file, objectName, pointer + "/type", "missing required field");
        DecodeKey(entry, "type", layer.file, objectName, pointer, type);
        const json* fields = &EmptyObject();
        if (const auto f = entry.find("fields"); f != entry.end()) {
            if (!f->is_object()) {
                throw DataError(layer.file, objectName, pointer + "/fields",
                                "expected an object, found " + DescribeJsonType(*f));
            }
            fields = &*f;
        }
        // The n-th entry of a type in this layer goes over the n-th slot of that type.
        const std::size_t nth = seenInLayer[type]++;
        Slot* slot = nullptr;
        std::size_t count = 0;
        // count advances only on slots of the same type. With slots Light, Sound, Light, this
        // layer's second Light has nth 1: the first slot compares 0 and moves count to 1, Sound is
        // skipped, and the third slot matches.
        for (Slot& candidate : slots) {
            if (candidate.type == type && count++ == nth) {
                slot = &candidate;
                break;
            }
        }
        if (!slot) {
            // Only a new slot needs the lookup, as an existing one passed it when it was declared.
            // Build depends on this and uses the registry entry without a null check.
            if (!behaviours_->Find(type)) {
                throw DataError(layer.file, objectName, pointer + "/type",
                                "unknown behaviour type \"" + type + "\"");
            }
            slots.push_back({type, layer.file, pointer, {}, true});
            slot = &slots.back();
        }
        // Appended even when the entry has no fields. The list runs from base to top, and each
        // part keeps its own file and pointer for messages.
        slot->fields.push_back({fields, layer.file, pointer + "/fields"});
        // An entry that leaves "enabled" out keeps the value from the layers below, or true for a
        // new slot.
        if (entry.contains("enabled"))
            DecodeKey(entry, "enabled", layer.file, objectName, pointer, slot->enabled);
    }
}

// Takes at least one layer, in Chain's order. Key checks and Enter come before CreatePending, so
// an object they refuse is never created, and the recursion at the end adds the children under the
// finished object.
SceneObject& ObjectBuilder::Build(std::vector<Layer> layers, Transform* parent) {
    // The name first: every later message names the object.
    std::string name = "Object";
    if (const Layer* top = TopWith(layers, "name")) {
        DecodeKey(*top->description, "name", top->file, name, top->pointer, name);
    } else if (layers.front().pointer.empty() && layers.front().file != sceneFile_) {
        // Made from a template: named after it.
        name = std::filesystem::path(layers.front().file).stem().string();
    }
    for (const Layer& layer : layers) CheckKeys(layer, name);
    Enter(layers, name);
    // Declared after Enter because Enter throws before it pushes, and then there is nothing to
    // pop. From here on the level is removed on return and on an exception alike.
    struct Leave {
        std::vector<Level>& levels;
        ~Leave() { levels.pop_back(); }
    } leave{building_};

    SceneObject& object = scene_->CreatePending(name, parent);
    ++built_;
    if (const Layer* l = TopWith(layers, "tag"))
        DecodeKey(*l->description, "tag", l->file, name, l->pointer, object.tag);
    // Without the key, the object keeps the active state it was created with.
    if (const Layer* l = TopWith(layers, "active")) {
        bool active = true;
        DecodeKey(*l->description, "active", l->file, name, l->pointer, active);
        object.SetActive(active);
    }
    if (const Layer* l = TopWith(layers, "position")) {
        Vector3 position;
        DecodeKey(*l->description, "position", l->file, name, l->pointer, position);
        object.transform.SetLocalPosition(position);
    }
    if (const Layer* l = TopWith(layers, "rotation")) {
        Quaternion rotation;
        DecodeKey(*l->description, "rotation", l->file, name, l->pointer, rotation);
        object.transform.SetLocalRotation(rotation);
    }
    if (const Layer* l = TopWith(layers, "scale")) {
        Vector3 scale;
        DecodeKey(*l->description, "scale", l->file, name, l->pointer, scale);
        object.transform.SetLocalScale(scale);
    }
    // CheckKeys has already limited ids to the scene file. ids_ covers everything this builder
    // makes, so the same id in two separate entries also collides; emplace keeps the first and
    // reports the second.
    if (const Layer* l = TopWith(layers, "id")) {
        std::string id;
        DecodeKey(*l->description, "id", l->file, name, l->pointer, id);
        if (!ids_.emplace(id, &object).second) {
            throw DataError(l->file, name, l->pointer + "/id", "id \"" + id + "\" is used twice");
        }
    }

    std::vector<Slot> slots;
    for (const Layer& layer : layers) CollectBehaviours(layer, name, slots);
    for (Slot& slot : slots) {
        const BehaviourRegistry::Entry* entry = behaviours_->Find(slot.type);
        std::unique_ptr<Behaviour> behaviour = entry->create();
        // Ownership passes to the object on the next line; the reference is what the reading and
        // enabling below go through.
        Behaviour& ref = *behaviour;
        object.Attach(std::move(behaviour));
        FieldReader reader(std::move(slot.fields), name, &object, this);
        entry->read(ref, reader);
        reader.CheckAllUsed();
        ref.SetEnabled(slot.enabled);
    }

    // Base first again, which puts a template's children ahead of those added over it. Each child
    // keeps the file and pointer of the layer it is written in, which the id rule and the messages
    // depend on.
    for (const Layer& layer : layers) {
        const auto it = layer.description->find("children");
        if (it == layer.description->end()) continue;
        if (!it->is_array()) {
            throw DataError(layer.file, name, layer.pointer + "/children",
                            "expected a list, found " + DescribeJsonType(*it));
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const std::string pointer = layer.pointer + "/children/" + std::to_string(i);
            const json& child = (*it)[i];
            if (!child.is_object()) {
                throw DataError(layer.file, name, pointer,
                                "expected an object description, found " + DescribeJsonType(child));
            }
            Build(Chain({&child, layer.file, pointer, ""}, ""), &object.transform);
        }
    }
    return object;
}

// Admits one object to the path being built. building_ is changed only after every check has
// passed, so a refusal leaves it as it was.
void ObjectBuilder::Enter(const std::vector<Layer>& layers, const std::string& name) {
    const Layer& top = layers.back();
    Level level{name, {}};
    // Walks from the top, so the label is the template nearest the description, or the object's
    // name when it has none.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (layer->templateName.empty()) continue;
        if (level.templates.empty()) level.label = layer->templateName;
        level.templates.push_back(layer->templateName);
    }
    // The size is taken before this object is added: 64 levels are accepted and the 65th is
    // refused.
    if (building_.size() >= kMaxNesting) {
        throw DataError(top.file, name, top.pointer,
                        "objects nested more than " + std::to_string(kMaxNesting) + " levels deep");
    }
    // built_ is not reset between calls, so the limit covers everything made through one builder.
    // The object that finds 99,999 built still passes; the next does not.
    if (built_ >= kMaxObjects) {
        std::string chain;
        for (const Level& outer : building_) chain += (chain.empty() ? "" : " -> child ") + outer.label;
        chain += (chain.empty() ? "" : " -> child ") + level.label;
        throw DataError(top.file, name, top.pointer,
                        "makes more than " + std::to_string(kMaxObjects) + " objects in one load (at " + chain +
                            "); templates holding several of the next multiply");
    }
    // Compares against the full template list of each enclosing object, not just its label, so a
    // shared base counts too. If Hero holds a Bag whose child uses Hero, the match is at level 0
    // and the message reads Hero -> child Bag -> child Hero.
    for (const std::string& used : level.templates) {
        for (std::size_t at = 0; at < building_.size(); ++at) {
            const auto& outer = building_[at].templates;
            if (std::find(outer.begin(), outer.end(), used) == outer.end()) continue;
            std::string chain = building_[at].label;
            for (std::size_t i = at + 1; i < building_.size(); ++i) chain += " -> child " + building_[i].label;
            chain += " -> child " + level.label;
            throw DataError(top.file, name, top.pointer + (top.templateName.empty() ? "/template" : ""),
                            "template \"" + used + "\" contains itself: " + chain);
        }
    }
    building_.push_back(std::move(level));
}

// Walks one part at a time: "../Bow/Tip" goes to the parent, then its child Bow, then Tip. Empty
// parts and "." stay in place, so an empty path gives the start itself. A missing child, or ".."
// above a root, gives null.
SceneObject* ObjectBuilder::ResolvePath(SceneObject& from, const std::string& path) const {
    SceneObject* at = &from;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") {
            Transform* parent = at->transform.Parent();
            at = parent ? &parent->GetSceneObject() : nullptr;
        } else if (!part.empty() && part != ".") {
            Transform* child = at->transform.Find(part);
            at = child ? &child->GetSceneObject() : nullptr;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// Targets must not be empty, as the first character decides between an id and a path. The list is
// cleared only once all have resolved, while ids_ stays, so a later batch can still refer to
// objects built earlier.
void ObjectBuilder::ResolveReferences() {
    for (PendingReference& reference : references_) {
        SceneObject* target = nullptr;
        if (reference.target.front() == '#') {
            const auto it = ids_.find(reference.target.substr(1));
            if (it == ids_.end()) {
                throw DataError(reference.file, reference.object, reference.pointer,
                                "no object with id \"" + reference.target.substr(1) + "\" in this scene");
            }
            target = it->second;
        } else {
            target = ResolvePath(*reference.holder, reference.target);
            if (!target) {
                throw DataError(
                    reference.file, reference.object, reference.pointer,
                    "no object at \"" + reference.target + "\" from \"" + reference.holder->name + "\"");
            }
        }
        // The setter can still refuse an object that was found; its text is worded to follow the
        // object's name.
        const std::string problem = reference.assign(*target);
        if (!problem.empty()) {
            throw DataError(reference.file, reference.object, reference.pointer,
                            "object \"" + target->name + "\" " + problem);
        }
    }
    references_.clear();
}

std::string ObjectBuilder::CheckTemplate(const std::string& name) {
    if (!templates_->Validate(name, *behaviours_)) return "unknown template \"" + name + "\"";
    return {};
}

std::string ObjectBuilder::CheckScene(const SceneReference& scene) const {
    const std::filesystem::path path = templates_->DataDir() / scene.path;
    if (NothingAt(path)) {
        return "unknown scene \"" + scene.name + "\" (no " + templates_->DisplayPath(scene.path) + ")";
    }
    // With an error code the check returns false instead of throwing, so a path that cannot be
    // examined gets the same message as a directory.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return "scene \"" + scene.name + "\": " + templates_->DisplayPath(scene.path) + " is not a regular file";
    }
    return {};
}

}  // namespace zorvic::platform
