/*
 * Gives the author commands a single view of a behaviour whose fields may be spread over a scene
 * entry and its chain of templates. The constructor finds the entry's own block and loads the
 * chain. Lookup then searches the entry first and the templates from nearest to farthest, and
 * Number, Flag and Text decode what it finds. Writes go through OwnFields into the entry, never
 * into a template file. Bad data is thrown as AuthoringProblem.
 */
#include "app/AuthoredBehaviour.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/base/JsonText.h"
#include "platform/base/TextFile.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/ObjectBuilder.h"

namespace zorvic::app {

// Goes through the shortest decimal text that reads back to the same float. So 0.1f becomes the
// double 0.1 and is written that way, where a plain widening would be written as
// 0.10000000149011612.
AuthoringJson FloatJson(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    std::from_chars(buffer, result.ptr, shortest);
    return shortest;
}

AuthoringJson LoadTemplate(const std::filesystem::path& dataDir, const std::string& name,
                           const std::string& wanting) {
    const auto file = dataDir / "templates" / (name + ".json");
    std::string problem;
    const auto text = platform::ReadTextFile(file, problem);
    if (!text) throw AuthoringProblem{wanting + ": template \"" + name + "\" not found at " + file.string()};
    platform::JsonFault fault;
    auto description = platform::JsonText::Parse<AuthoringJson>(*text, fault);
    if (!description) throw AuthoringProblem{platform::JsonText::Describe(file.string(), fault)};
    if (!description->is_object())
        throw AuthoringProblem{file.string() + ": not a valid template (not a JSON object)"};
    return std::move(*description);
}

// The nearest template comes first, and each later one is named by the "template" key of the one
// before. An empty name ends the chain without an error, so an entry with no template gets an
// empty list.
std::vector<AuthoringJson> LoadTemplateChain(const std::filesystem::path& dataDir, const std::string& first,
                                             const std::string& wanting) {
    std::vector<AuthoringJson> chain;
    std::vector<std::string> names;
    const auto shown = [&names](const std::string& last) {
        std::string text;
        for (const std::string& name : names) text += "\"" + name + "\" -> ";
        return text + "\"" + last + "\"";
    };
    for (std::string name = first; !name.empty();) {
        // Checked before loading, so a chain a, b, a stops at the second a and the message shows
        // all three names.
        if (std::find(names.begin(), names.end(), name) != names.end())
            throw AuthoringProblem{wanting + ": the template chain is a cycle: " + shown(name)};
        if (names.size() == platform::ObjectBuilder::kMaxTemplateChain) {
            throw AuthoringProblem{wanting + ": the template chain is longer than " +
                                   std::to_string(platform::ObjectBuilder::kMaxTemplateChain) +
                                   " templates: " + shown(name)};
        }
        chain.push_back(LoadTemplate(dataDir, name, wanting));
        names.push_back(name);
        const auto next = chain.back().find("template");
        if (next == chain.back().end()) break;
        if (!next->is_string())
            throw AuthoringProblem{wanting + ": template \"" + name + "\": \"template\" must be a template name"};
        name = next->get<std::string>();
    }
    return chain;
}

AuthoredBehaviour::AuthoredBehaviour(AuthoringJson& entry, const std::filesystem::path& dataDir, std::string name,
                                     std::string behaviourType)
    : entry_(entry), name_(std::move(name)), type_(std::move(behaviourType)) {
    if (AuthoringJson* own = FindBehaviour(entry_, type_)) ownFields_ = &(*own)["fields"];
    templates_ = LoadTemplateChain(dataDir, entry_.value("template", std::string()), name_);
}

// Returns the first block of the given type and adds an empty fields object if it has none, so
// callers can index it. This may therefore change the description it searches. A first match whose
// fields is not an object gives null and ends the search.
AuthoringJson* AuthoredBehaviour::FindBehaviour(AuthoringJson& description, const std::string& type) {
    if (!description.is_object() || !description.contains("behaviours")) return nullptr;
    AuthoringJson& behaviours = description["behaviours"];
    if (!behaviours.is_array()) return nullptr;
    for (auto& behaviour : behaviours) {
        if (behaviour.is_object() && behaviour.value("type", std::string()) == type) {
            if (!behaviour.contains("fields")) behaviour["fields"] = AuthoringJson::object();
            if (!behaviour["fields"].is_object()) return nullptr;
            return &behaviour;
        }
    }
    return nullptr;
}

// True also when only a template carries the behaviour, so objects that merely inherit it are
// authored too.
bool AuthoredBehaviour::Present() {
    if (ownFields_) return true;
    for (auto& description : templates_) {
        if (FindBehaviour(description, type_)) return true;
    }
    return false;
}

// The nearest definition wins outright, with no merging: a zoneId in the entry hides one in a
// template. A field that is present but null counts as found, so the typed readers reject it
// instead of using their fallback.
const AuthoringJson* AuthoredBehaviour::Lookup(const char* field) {
    if (ownFields_ && ownFields_->is_object() && ownFields_->contains(field)) return &(*ownFields_)[field];
    for (auto& description : templates_) {
        AuthoringJson* behaviour = FindBehaviour(description, type_);
        if (!behaviour || !behaviour->contains("fields")) continue;
        AuthoringJson& fields = (*behaviour)["fields"];
        if (fields.is_object() && fields.contains(field)) return &fields[field];
    }
    return nullptr;
}

template <class T>
T DecodeNumber(const AuthoringJson& value, const std::string& what) {
    if (!value.is_number()) throw AuthoringProblem{what + " must be a number"};
    T number{};
    // Decode may still refuse a number that does not suit T; the message then carries the caller's
    // object and field name.
    if (const auto failure = platform::Decode(nlohmann::json(value), number))
        throw AuthoringProblem{what + ": " + failure->problem};
    return number;
}

// The template bodies are in this source file, so other files can link only to the types
// instantiated here; a new number type needs its own line.
template float DecodeNumber<float>(const AuthoringJson&, const std::string&);
template int DecodeNumber<int>(const AuthoringJson&, const std::string&);
template std::int64_t DecodeNumber<std::int64_t>(const AuthoringJson&, const std::string&);

template <class T>
T AuthoredBehaviour::Number(const char* field, T fallback) {
    const AuthoringJson* value = Lookup(field);
    if (!value) return fallback;
    return DecodeNumber<T>(*value, name_ + ": field \"" + field + "\"");
}

template float AuthoredBehaviour::Number<float>(const char*, float);
template int AuthoredBehaviour::Number<int>(const char*, int);
template std::int64_t AuthoredBehaviour::Number<std::int64_t>(const char*, std::int64_t);

// The fallback covers only a missing field. A value such as 0 or "true" is an error, not a
// converted flag.
bool AuthoredBehaviour::Flag(const char* field, bool fallback) {
    const AuthoringJson* value = Lookup(field);
    if (!value) return fallback;
    if (!value->is_boolean()) throw AuthoringProblem{name_ + ": field \"" + field + "\" must be true or false"};
    return value->get<bool>();
}

std::string AuthoredBehaviour::Text(const char* field, const std::string& fallback) {
    const AuthoringJson* value = Lookup(field);
    if (!value) return fallback;
    if (!value->is_string()) throw AuthoringProblem{name_ + ": field \"" + field + "\" must be a text"};
    return value->get<std::string>();
}

// If the entry only inherits the behaviour, this adds a block holding just the type and empty
// fields, so the template's values still show through Lookup. Call it only when a write is meant.
// The reference points into the entry and may stop being valid once the entry gains a key.
AuthoringJson& AuthoredBehaviour::OwnFields() {
    if (!ownFields_) {
        if (!entry_.contains("behaviours")) entry_["behaviours"] = AuthoringJson::array();
        AuthoringJson& behaviours = entry_["behaviours"];
        behaviours.push_back(AuthoringJson{{"type", type_}, {"fields", AuthoringJson::object()}});
        // Taken from the stored element, since the pointer must refer to the block inside the
        // entry and not to the temporary passed to push_back.
        ownFields_ = &behaviours.back()["fields"];
    }
    if (ownFields_->is_null()) *ownFields_ = AuthoringJson::object();
    return *ownFields_;
}

}  // namespace zorvic::app
