// TemplateLibrary: the object templates under data/templates/, read on first
// use and kept. A template file holds one object description (see
// ObjectBuilder for the format); its name is its path under templates/
// without ".json" ("Hero", "ui/LoadLevelWindow").
//
// Validate builds a template once into a scratch scene and throws it away, so
// a template named by a field is known to build cleanly before play depends
// on it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>

namespace zorvic::platform {

class BehaviourRegistry;

class TemplateLibrary {
public:
    struct Template {
        std::string name;
        std::string file;  // as shown in messages: "data/templates/Hero.json"
        // Shared so that this header needs only the JSON library's declarations.
        std::shared_ptr<const nlohmann::json> description;
    };

    explicit TemplateLibrary(std::filesystem::path dataDir);

    // nullptr when no such template exists; throws DataError when its file is
    // not valid JSON or not one object.
    const Template* Find(const std::string& name);
    // Throws the DataError of the first problem; unknown names are a DataError
    // of the asking site, so this answers false for them instead.
    bool Validate(const std::string& name, BehaviourRegistry& behaviours);

    const std::filesystem::path& DataDir() const { return dataDir_; }
    // The file name used in messages for a path under the data folder.
    std::string DisplayPath(const std::string& relative) const;
    // Reads and parses a JSON file under the data folder; nullopt when absent,
    // DataError when unreadable or malformed.
    std::optional<nlohmann::json> ReadJson(const std::string& relative) const;

private:
    std::filesystem::path dataDir_;
    std::map<std::string, std::optional<Template>, std::less<>> cache_;
    std::set<std::string, std::less<>> validated_;
    std::set<std::string, std::less<>> validating_;
};

}  // namespace zorvic::platform
