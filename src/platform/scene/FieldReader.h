// FieldReader: how a behaviour or a system reads its authored fields, typed,
// with every problem reported as a DataError naming the file, the object and
// the field's JSON pointer.
//
// A behaviour's fields come in layers: the template's, then each override
// over it (a scene entry, a nested template use). A field is taken whole from
// the last layer that has it. Read demands the field in some layer; ReadOptional
// leaves the target alone when no layer has it. Fields no read asked for are
// typos and are reported too, once the behaviour's reader has run.
//
// Types: bool, int, std::int64_t, float, double, std::string, Vector2, Vector3
// ([x, y, z]), Quaternion (Euler degrees [x, y, z]), Color ([r, g, b] or
// [r, g, b, a] in 0..1), and std::vector / std::map<std::string, ...> of them.
// References to other objects are strings: "#id" for the object with that id in
// the same scene file, otherwise a path from the reading object ("." itself,
// "Bar/Fill" a descendant, "../Sibling"); they are resolved once every object
// of the scene or template exists, before any OnCreate.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/DataError.h"
#include "platform/base/Math.h"
#include "platform/scene/SceneReference.h"

namespace zorvic::platform {

class SceneObject;
class ObjectBuilder;

// A scene named in data: its name and its file under the data folder.
struct FieldLayer {
    const nlohmann::json* fields;  // an object
    std::string file;
    std::string pointer;  // where `fields` sits in file
};

// Turns one JSON value into T; on failure returns why, with a pointer suffix
// for the element at fault ("/2") when inside a list or map.
struct DecodeFailure {
    std::string suffix;
    std::string problem;
};
std::optional<DecodeFailure> Decode(const nlohmann::json& value, bool& out);
std::optional<DecodeFailure> Decode(const nlohmann::json& value, int& out);
std::optional<DecodeFailure> Decode(const nlohmann::json& value, std::int64_t& out);
std::optional<DecodeFailure> Decode(const nlohmann::json& value, float& out);
std::optional<DecodeFailure> Decode(const nlohmann::json& value, double& out);
std::optional<DecodeFailure> Decode(const nlohmann::json& value, std::string& out);
std::optional<DecodeFailure> Decode(const nlohmann::json& value, Vector2& out);
std::optional<DecodeFailure> Decode(const nlohmann::json& value, Vector3& out);
std::optional<DecodeFailure> Decode(const nlohmann::json& value, Quaternion& out);
std::optional<DecodeFailure> Decode(const nlohmann::json& value, Color& out);
std::string DescribeJsonType(const nlohmann::json& value);
std::string EscapePointerToken(std::string_view token);

// The entries of a list or an object, so the containers below decode without
// the JSON library in this header.
std::optional<DecodeFailure> ListEntries(const nlohmann::json& value, std::vector<const nlohmann::json*>& out);
std::optional<DecodeFailure> ObjectEntries(const nlohmann::json& value,
                                           std::vector<std::pair<std::string, const nlohmann::json*>>& out);

template <class T>
std::optional<DecodeFailure> Decode(const nlohmann::json& value, std::vector<T>& out) {
    std::vector<const nlohmann::json*> entries;
    if (auto failure = ListEntries(value, entries)) return failure;
    std::vector<T> items(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (auto failure = Decode(*entries[i], items[i])) {
            failure->suffix = "/" + std::to_string(i) + failure->suffix;
            return failure;
        }
    }
    out = std::move(items);
    return std::nullopt;
}

template <class T>
std::optional<DecodeFailure> Decode(const nlohmann::json& value, std::map<std::string, T>& out) {
    std::vector<std::pair<std::string, const nlohmann::json*>> entries;
    if (auto failure = ObjectEntries(value, entries)) return failure;
    std::map<std::string, T> items;
    for (const auto& [key, item] : entries) {
        if (auto failure = Decode(*item, items[key])) {
            failure->suffix = "/" + EscapePointerToken(key) + failure->suffix;
            return failure;
        }
    }
    out = std::move(items);
    return std::nullopt;
}

// Whether value spells the enumeration value by its name or its number.
bool SpellsEnum(const nlohmann::json& value, std::string_view name, long long number);

std::string ReadableTypeName(const std::type_info& type);

class FieldReader {
public:
    FieldReader(std::vector<FieldLayer> layers, std::string objectName, SceneObject* holder,
                ObjectBuilder* context);

    bool Has(std::string_view field) const;
    // Every field name in any layer, in order, each once (for maps of objects).
    std::vector<std::string> Keys() const;

    template <class T>
    void Read(std::string_view field, T& out) {
        const Found found = Require(field);
        Apply(field, found, out);
    }

    template <class T>
    bool ReadOptional(std::string_view field, T& out) {
        const auto found = Lookup(field);
        if (!found) return false;
        Apply(field, *found, out);
        return true;
    }

    template <class T>
    T Get(std::string_view field) {
        T value{};
        Read(field, value);
        return value;
    }

    template <class T>
    T GetOr(std::string_view field, T fallback) {
        ReadOptional(field, fallback);
        return fallback;
    }

    // An enumeration by name (or by its number); names lists every accepted value.
    template <class E>
    bool ReadEnum(std::string_view field, E& out, const std::vector<std::pair<std::string, E>>& names,
                  bool required = true) {
        return ReadEnumFrom(field, out, names, required);
    }
    // The same from a list written at the call, which builds no strings.
    template <class E>
    bool ReadEnum(std::string_view field, E& out, std::initializer_list<std::pair<std::string_view, E>> names,
                  bool required = true) {
        return ReadEnumFrom(field, out, names, required);
    }

    // A scene object or a behaviour of the referenced object. With required
    // false, an absent field or a null value leaves out as it is.
    template <class T>
    void ReadReference(std::string_view field, T*& out, bool required = true) {
        QueueReference(field, required, [&out](SceneObject& target) -> std::string {
            if constexpr (std::is_same_v<T, SceneObject>) {
                out = &target;
                return {};
            } else {
                out = FindBehaviour<T>(target);
                return out ? std::string() : "has no " + ReadableTypeName(typeid(T));
            }
        });
    }

    // A list of references, each as ReadReference takes one; every entry
    // must resolve. An absent optional list leaves out empty.
    template <class T>
    void ReadReferences(std::string_view field, std::vector<T*>& out, bool required = true) {
        const std::size_t count = QueueReferenceList(field, required, [&out](std::size_t index, SceneObject& target) {
            if constexpr (std::is_same_v<T, SceneObject>) {
                out[index] = &target;
                return std::string();
            } else {
                out[index] = FindBehaviour<T>(target);
                return out[index] ? std::string() : "has no " + ReadableTypeName(typeid(T));
            }
        });
        out.assign(count, nullptr);
    }

    // Demands that the reading object also carries a T (checked once the batch
    // is built); the message points at this behaviour. Gives it to out.
    template <class T>
    void RequireOnObject(T*& out) {
        QueueSelfCheck([&out](SceneObject& self) -> std::string {
            out = FindBehaviour<T>(self);
            return out ? std::string() : "has no " + ReadableTypeName(typeid(T));
        });
    }

    // The name of a template that exists and builds cleanly.
    void ReadTemplate(std::string_view field, std::string& out, bool required = true);
    // A scene by name ("world" for scenes/world.json); the file must exist.
    void ReadScene(std::string_view field, SceneReference& out, bool required = true);
    // A string resolved once every object of the batch exists, like a
    // reference, by the caller's own rule (a path into a widget tree, say):
    // resolve gets the reading object and the string and answers a problem,
    // empty when fine. An absent optional field leaves resolve uncalled.
    void ReadResolved(std::string_view field,
                      std::function<std::string(SceneObject& holder, const std::string& value)> resolve,
                      bool required = true);

    // A nested object field, read with its own reader (also checked for unread fields).
    FieldReader& Object(std::string_view field);
    // A list of objects, one reader each; an absent optional list gives none.
    std::vector<FieldReader*> Objects(std::string_view field, bool required = true);

    // Marks a field as understood without reading it (a discriminator like "type").
    void Accept(std::string_view field);
    // The field as it is written, for a field of more than one form; nothing when absent.
    const nlohmann::json* Peek(std::string_view field) {
        const auto found = Lookup(field);
        return found ? found->value : nullptr;
    }

    [[noreturn]] void Fail(std::string_view field, const std::string& problem) const;
    // A problem with what this reader reads as a whole (a list entry, say).
    [[noreturn]] void FailHere(const std::string& problem) const;

    // Reports the first field no read asked for, here or in nested readers.
    void CheckAllUsed() const;

    const std::string& ObjectName() const { return objectName_; }
    std::string PointerOf(std::string_view field) const;
    ObjectBuilder* Context() const { return context_; }

private:
    struct Found {
        const nlohmann::json* value;
        const FieldLayer* layer;
    };

    std::optional<Found> Lookup(std::string_view field);
    Found Require(std::string_view field);
    // Require when required, else Lookup.
    std::optional<Found> Lookup(std::string_view field, bool required) {
        return required ? std::optional<Found>(Require(field)) : Lookup(field);
    }
    [[noreturn]] void Fail(const Found& found, std::string_view field, const std::string& problem) const;
    // A nested reader of one layer, kept with this one.
    FieldReader& Nest(FieldLayer layer);
    [[noreturn]] void FailNotOneOf(const Found& found, std::string_view field, const std::string& accepted) const;

    template <class E, class Names>
    bool ReadEnumFrom(std::string_view field, E& out, const Names& names, bool required) {
        const auto found = Lookup(field, required);
        if (!found) return false;
        for (const auto& [name, e] : names) {
            if (SpellsEnum(*found->value, name, static_cast<long long>(e))) {
                out = e;
                return true;
            }
        }
        std::string accepted;
        for (const auto& entry : names) (accepted += accepted.empty() ? "" : ", ") += entry.first;
        FailNotOneOf(*found, field, accepted);
    }

    template <class T>
    void Apply(std::string_view field, const Found& found, T& out) {
        if (auto failure = Decode(*found.value, out)) {
            throw DataError(found.layer->file, objectName_,
                            found.layer->pointer + "/" + EscapePointerToken(field) + failure->suffix,
                            failure->problem);
        }
    }

    template <class T>
    static T* FindBehaviour(SceneObject& target);

    void QueueReference(std::string_view field, bool required,
                        std::function<std::string(SceneObject&)> assign);
    void QueueSelfCheck(std::function<std::string(SceneObject&)> assign);
    // Queues one reference per entry of a list; returns the list's length.
    std::size_t QueueReferenceList(std::string_view field, bool required,
                                   std::function<std::string(std::size_t, SceneObject&)> assign);

    std::vector<FieldLayer> layers_;
    std::string objectName_;
    SceneObject* holder_;
    ObjectBuilder* context_;
    // The fields read, as the keys of the layers spell them: a handful per reader.
    std::vector<std::string_view> used_;
    std::vector<std::unique_ptr<FieldReader>> nested_;
};

}  // namespace zorvic::platform

#include "platform/scene/SceneObject.h"

namespace zorvic::platform {

template <class T>
T* FieldReader::FindBehaviour(SceneObject& target) {
    return target.GetBehaviour<T>();
}

}  // namespace zorvic::platform
