/*
 * Turns authored JSON into typed values and throws a DataError when one does not fit. A read finds
 * the field in the last layer that has it, notes its key in used_ and decodes it; the decoder
 * reports only a pointer suffix, which the reader joins to the layer's own pointer. References are
 * queued on the ObjectBuilder as callbacks. CheckAllUsed belongs after the reads, since it
 * compares the layers with used_. The JSON must outlive the reader, which keeps pointers and key
 * views into it.
 */
#include "platform/scene/FieldReader.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/JsonText.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/Transform.h"

namespace zorvic::platform {

using nlohmann::json;

namespace {

std::optional<DecodeFailure> Expected(const char* what, const json& value) {
    // The suffix is empty because the value itself is at fault; a list or map around it puts its
    // own step in front.
    return DecodeFailure{"", std::string("expected ") + what + ", found " + DescribeJsonType(value)};
}

// out needs room for maxCount floats. A failure part way leaves earlier elements written, so the
// callers pass a local array and touch their own target only on success.
std::optional<DecodeFailure> DecodeFloats(const json& value, float* out, std::size_t minCount,
                                          std::size_t maxCount, const char* what) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return Expected(what, value);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            // Suffixes build up from the inside: in a list of Vector3, [[1, 2, 3], [1, "x", 3]]
            // fails here with "/1", and the list decoder makes it "/1/1".
            return DecodeFailure{"/" + std::to_string(i),
                                 "expected a number, found " + DescribeJsonType(value[i])};
        }
        out[i] = value[i].get<float>();
        if (!std::isfinite(out[i])) return DecodeFailure{"/" + std::to_string(i), "number out of range"};
    }
    return std::nullopt;
}

}  // namespace

std::string DescribeJsonType(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a true/false value";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "a list";
        case json::value_t::object:
            return "an object";
        case json::value_t::number_float:
            return "a number with a fraction";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "a whole number";
        default:
            return "an unreadable value";
    }
}

// The pointers lead into value, so they hold only while it lives unchanged. On failure out keeps
// its old contents.
std::optional<DecodeFailure> ListEntries(const json& value, std::vector<const json*>& out) {
    if (!value.is_array()) return Expected("a list", value);
    out.clear();
    out.reserve(value.size());
    for (const json& entry : value) out.push_back(&entry);
    return std::nullopt;
}

std::optional<DecodeFailure> ObjectEntries(const json& value, std::vector<std::pair<std::string, const json*>>& out) {
    if (!value.is_object()) return Expected("an object", value);
    out.clear();
    out.reserve(value.size());
    for (const auto& [key, entry] : value.items()) out.emplace_back(key, &entry);
    return std::nullopt;
}

// A string is compared with the name exactly, case included. A number must be whole: for an
// enumerator of 2, 2 matches but 2.0 does not.
bool SpellsEnum(const json& value, std::string_view name, long long number) {
    if (value.is_string()) return value.get_ref<const std::string&>() == name;
    return value.is_number_integer() && value.get<long long>() == number;
}

std::string EscapePointerToken(std::string_view token) {
    return JsonText::EscapeToken(token);
}

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the text is copied into name and then
    // released with free. If it fails, the raw type name serves.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Drop the namespaces: the author knows the type by its short name.
    const auto colon = name.rfind("::");
    // For "zorvic::platform::Camera" the last "::" is at 16, so the text from 18 on, "Camera",
    // remains.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::optional<DecodeFailure> Decode(const json& value, bool& out) {
    if (!value.is_boolean()) return Expected("true or false", value);
    out = value.get<bool>();
    return std::nullopt;
}

std::optional<DecodeFailure> Decode(const json& value, int& out) {
    if (!value.is_number_integer()) return Expected("a whole number", value);
    // Unsigned values are compared as unsigned, because one above the long long range would turn
    // negative if read as signed and slip under the upper limit.
    if (value.is_number_unsigned() ? value.get<unsigned long long>() > std::numeric_limits<int>::max()
                                   : value.get<long long>() < std::numeric_limits<int>::min() ||
                                         value.get<long long>() > std::numeric_limits<int>::max()) {
        return DecodeFailure{"", "whole number out of range"};
    }
    out = value.get<int>();
    return std::nullopt;
}

std::optional<DecodeFailure> Decode(const json& value, std::int64_t& out) {
    if (!value.is_number_integer()) return Expected("a whole number", value);
    // Only an unsigned value can exceed this range: 9223372036854775807 passes, one more is
    // refused.
    if (value.is_number_unsigned() &&
        value.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max())) {
        return DecodeFailure{"", "whole number out of range"};
    }
    out = value.get<std::int64_t>();
    return std::nullopt;
}

std::optional<DecodeFailure> Decode(const json& value, float& out) {
    if (!value.is_number()) return Expected("a number", value);
    const double wide = value.get<double>();
    // Tested before narrowing: 1e39 is finite as a double but above the float maximum of about
    // 3.4e38.
    if (!std::isfinite(wide) || std::abs(wide) > std::numeric_limits<float>::max()) {
        return DecodeFailure{"", "number out of range"};
    }
    out = static_cast<float>(wide);
    return std::nullopt;
}

std::optional<DecodeFailure> Decode(const json& value, double& out) {
    if (!value.is_number()) return Expected("a number", value);
    out = value.get<double>();
    return std::nullopt;
}

std::optional<DecodeFailure> Decode(const json& value, std::string& out) {
    if (!value.is_string()) return Expected("a string", value);
    out = value.get<std::string>();
    return std::nullopt;
}

std::optional<DecodeFailure> Decode(const json& value, Vector2& out) {
    float v[2];
    if (auto failure = DecodeFloats(value, v, 2, 2, "a list of 2 numbers")) return failure;
    out = Vector2(v[0], v[1]);
    return std::nullopt;
}

std::optional<DecodeFailure> Decode(const json& value, Vector3& out) {
    float v[3];
    if (auto failure = DecodeFloats(value, v, 3, 3, "a list of 3 numbers")) return failure;
    out = Vector3(v[0], v[1], v[2]);
    return std::nullopt;
}

std::optional<DecodeFailure> Decode(const json& value, Quaternion& out) {
    Vector3 euler;
    // Three numbers are demanded just as for a vector, with the same messages, before they are
    // taken as Euler degrees.
    if (auto failure = Decode(value, euler)) return failure;
    out = Transform::FromEulerAngles(euler);
    return std::nullopt;
}

std::optional<DecodeFailure> Decode(const json& value, Color& out) {
    // The fourth element keeps its 1 when the list has only three numbers, so [0.5, 0, 0] becomes
    // an opaque colour.
    float v[4] = {1, 1, 1, 1};
    if (auto failure = DecodeFloats(value, v, 3, 4, "a colour [r, g, b] or [r, g, b, a]")) return failure;
    out = Color{v[0], v[1], v[2], v[3]};
    return std::nullopt;
}

FieldReader::FieldReader(std::vector<FieldLayer> layers, std::string objectName, SceneObject* holder,
                         ObjectBuilder* context)
    : layers_(std::move(layers)), objectName_(std::move(objectName)), holder_(holder), context_(context) {}

bool FieldReader::Has(std::string_view field) const {
    // Asking does not mark the field as used, so one that is only tested here is still reported by
    // CheckAllUsed.
    for (const FieldLayer& layer : layers_) {
        if (layer.fields->contains(field)) return true;
    }
    return false;
}

std::vector<std::string> FieldReader::Keys() const {
    std::vector<std::string> keys;
    // Goes from the first layer to the last: keys a, b below and a, c above give a, b, c. Listing
    // them does not mark them as used.
    for (const FieldLayer& layer : layers_) {
        for (const auto& [key, value] : layer.fields->items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
    }
    return keys;
}

std::optional<FieldReader::Found> FieldReader::Lookup(std::string_view field) {
    // Searches from the last layer back, so an override wins: with 60 in the template and 75 in
    // the scene entry, 75 is found.
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        const auto it = layer->fields->find(field);
        if (it != layer->fields->end()) {
            if (used_.empty()) used_.reserve(16);
            // Keeps the key stored in the JSON, not the argument, whose text may be gone after the
            // call. Reading a field twice adds it twice, which does no harm to the search in
            // CheckAllUsed.
            used_.push_back(it.key());
            return Found{&*it, &*layer};
        }
    }
    return std::nullopt;
}

void FieldReader::Accept(std::string_view field) {
    // Called only for its mark in used_; an absent field is not an error.
    Lookup(field);
}

FieldReader::Found FieldReader::Require(std::string_view field) {
    if (auto found = Lookup(field)) return *found;
    Fail(field, "missing required field");
}

std::string FieldReader::PointerOf(std::string_view field) const {
    // Names the last layer even if only an earlier one has the field; Fail uses it for fields
    // found in no layer.
    return (layers_.empty() ? std::string() : layers_.back().pointer) + "/" + EscapePointerToken(field);
}

void FieldReader::Fail(std::string_view field, const std::string& problem) const {
    // Where the field is, or (absent) where it belongs: the outermost layer.
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        if (layer->fields->contains(field)) {
            throw DataError(layer->file, objectName_, layer->pointer + "/" + EscapePointerToken(field),
                            problem);
        }
    }
    const std::string file = layers_.empty() ? std::string() : layers_.back().file;
    throw DataError(file, objectName_, PointerOf(field), problem);
}

void FieldReader::FailHere(const std::string& problem) const {
    // Points at the last layer as a whole, with no field step added.
    throw DataError(layers_.empty() ? std::string() : layers_.back().file, objectName_,
                    layers_.empty() ? std::string() : layers_.back().pointer, problem);
}

void FieldReader::FailNotOneOf(const Found& found, std::string_view field, const std::string& accepted) const {
    // dump writes the value as JSON, so a misspelt name appears in quotes and a number without
    // them.
    Fail(found, field, "expected one of " + accepted + ", found " + found.value->dump());
}

void FieldReader::Fail(const Found& found, std::string_view field, const std::string& problem) const {
    // Names the layer the value came from, so the author is sent to the file that really holds it.
    throw DataError(found.layer->file, objectName_, found.layer->pointer + "/" + EscapePointerToken(field),
                    problem);
}

void FieldReader::CheckAllUsed() const {
    for (const FieldLayer& layer : layers_) {
        for (const auto& [key, value] : layer.fields->items()) {
            // Compared by name alone, so one read clears the field in every layer, including
            // template values that an override hides.
            if (std::find(used_.begin(), used_.end(), std::string_view(key)) == used_.end()) {
                throw DataError(layer.file, objectName_, layer.pointer + "/" + EscapePointerToken(key),
                                "unknown field");
            }
        }
    }
    // Each nested reader has its own used_, so it is checked on its own once this reader's fields
    // have passed.
    for (const auto& nested : nested_) nested->CheckAllUsed();
}

FieldReader& FieldReader::Object(std::string_view field) {
    const Found found = Require(field);
    if (!found.value->is_object())
        Fail(found, field, "expected an object, found " + DescribeJsonType(*found.value));
    // Only the winning layer's object goes on, so an override replaces a nested object whole;
    // fields it omits do not fall back to the template's.
    return Nest({found.value, found.layer->file, found.layer->pointer + "/" + EscapePointerToken(field)});
}

FieldReader& FieldReader::Nest(FieldLayer layer) {
    // Built in place: a list written at the call would copy the layer's strings.
    std::vector<FieldLayer> layers;
    layers.push_back(std::move(layer));
    // Held by unique_ptr, so readers handed out earlier stay where they are when nested_ grows.
    // They live as long as this reader.
    return *nested_.emplace_back(std::make_unique<FieldReader>(std::move(layers), objectName_, holder_, context_));
}

std::vector<FieldReader*> FieldReader::Objects(std::string_view field, bool required) {
    const auto found = Lookup(field, required);
    std::vector<FieldReader*> readers;
    if (!found) return readers;
    const json& list = *found->value;
    if (!list.is_array()) Fail(*found, field, "expected a list, found " + DescribeJsonType(list));
    const std::string base = found->layer->pointer + "/" + EscapePointerToken(field);
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string pointer = base + "/" + std::to_string(i);
        if (!list[i].is_object()) {
            // Thrown directly because the pointer must include the entry's index, which Fail would
            // not add.
            throw DataError(found->layer->file, objectName_, pointer,
                            "expected an object, found " + DescribeJsonType(list[i]));
        }
        readers.push_back(&Nest({&list[i], found->layer->file, std::move(pointer)}));
    }
    return readers;
}

void FieldReader::QueueReference(std::string_view field, bool required,
                                 std::function<std::string(SceneObject&)> assign) {
    const auto found = Lookup(field, required);
    if (!found) return;
    const json& value = *found->value;
    // The lookup has already chosen the last layer, so a null there also hides a reference in the
    // template, and the target stays as it was.
    if (value.is_null() && !required) return;
    if (!value.is_string() || value.get<std::string>().empty()) {
        Fail(*found, field, "expected a reference (\"#id\" or a path), found " + DescribeJsonType(value));
    }
    // Resolving needs both the queue and an object for paths to start from.
    if (!context_ || !holder_) Fail(*found, field, "references cannot be resolved here");
    // The callback runs after this call, when the builder resolves the text, so the variable it
    // assigns must still exist then.
    context_->AddReference({holder_, value.get<std::string>(), found->layer->file, objectName_,
                            found->layer->pointer + "/" + EscapePointerToken(field), std::move(assign)});
}

std::size_t FieldReader::QueueReferenceList(std::string_view field, bool required,
                                            std::function<std::string(std::size_t, SceneObject&)> assign) {
    const auto found = Lookup(field, required);
    if (!found) return 0;
    const json& value = *found->value;
    if (!value.is_array()) Fail(*found, field, "expected a list of references, found " + DescribeJsonType(value));
    if (!context_ || !holder_) Fail(*found, field, "references cannot be resolved here");
    for (std::size_t i = 0; i < value.size(); ++i) {
        const json& entry = value[i];
        if (!entry.is_string() || entry.get<std::string>().empty()) {
            throw DataError(found->layer->file, objectName_,
                            found->layer->pointer + "/" + EscapePointerToken(field) + "/" + std::to_string(i),
                            "expected a reference (\"#id\" or a path), found " + DescribeJsonType(entry));
        }
        // Each entry gets its own copy of assign with its index. ReadReferences sizes its vector
        // from the returned count only after this loop, so the callbacks must not run while they
        // are being queued.
        context_->AddReference({holder_, entry.get<std::string>(), found->layer->file, objectName_,
                                found->layer->pointer + "/" + EscapePointerToken(field) + "/" + std::to_string(i),
                                [assign, i](SceneObject& target) { return assign(i, target); }});
    }
    return value.size();
}

void FieldReader::QueueSelfCheck(std::function<std::string(SceneObject&)> assign) {
    // Without a builder or a holder the check is skipped silently, unlike a reference, which
    // fails.
    if (!context_ || !holder_) return;
    // The behaviour's entry: its fields' pointer without the "/fields" ending.
    std::string pointer = layers_.empty() ? std::string() : layers_.back().pointer;
    // "/fields" has 7 characters, so "/behaviours/0/fields" becomes "/behaviours/0".
    if (pointer.ends_with("/fields")) pointer.resize(pointer.size() - 7);
    // The path "." leads to the holder itself, so assign receives the reading object.
    context_->AddReference({holder_, ".", layers_.empty() ? std::string() : layers_.back().file, objectName_,
                            pointer, std::move(assign)});
}

void FieldReader::ReadTemplate(std::string_view field, std::string& out, bool required) {
    const auto found = Lookup(field, required);
    if (!found) return;
    std::string name;
    // Decoded into a local, so out changes only after the template has passed its check. With no
    // builder the name is taken unchecked.
    Apply(field, *found, name);
    if (context_) {
        const std::string problem = context_->CheckTemplate(name);
        if (!problem.empty()) Fail(*found, field, problem);
    }
    out = name;
}

void FieldReader::ReadScene(std::string_view field, SceneReference& out, bool required) {
    const auto found = Lookup(field, required);
    if (!found) return;
    std::string name;
    Apply(field, *found, name);
    // The name "world" gives the file "scenes/world.json".
    SceneReference scene{name, "scenes/" + name + ".json"};
    if (context_) {
        const std::string problem = context_->CheckScene(scene);
        if (!problem.empty()) Fail(*found, field, problem);
    }
    out = scene;
}

void FieldReader::ReadResolved(std::string_view field,
                               std::function<std::string(SceneObject&, const std::string&)> resolve,
                               bool required) {
    const auto found = Lookup(field, required);
    if (!found) return;
    std::string value;
    // The string is decoded now, so a wrong type is reported at once; only resolve waits for the
    // queue.
    Apply(field, *found, value);
    if (!context_ || !holder_) Fail(*found, field, "references cannot be resolved here");
    SceneObject* holder = holder_;
    // The "." serves just to get a turn in the queue: the callback ignores the target it is given
    // and passes the captured holder and string to resolve.
    context_->AddReference(
        {holder_, ".", found->layer->file, objectName_,
         found->layer->pointer + "/" + EscapePointerToken(field),
         [holder, value, resolve = std::move(resolve)](SceneObject&) { return resolve(*holder, value); }});
}

}  // namespace zorvic::platform
