/*
 * Turns template names into parsed JSON and test-builds them. Find checks the name, reads the file
 * through ReadJson and keeps the answer in cache_, absence included. Validate starts from Find,
 * then builds the template in a scene of its own, with validating_ marking builds under way and
 * validated_ those that succeeded.
 */
#include "platform/scene/TemplateLibrary.h"

#include "platform/base/DataError.h"
#include "platform/base/JsonText.h"
#include "platform/base/TextFile.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/Scene.h"

namespace zorvic::platform {

namespace {

// Lets through ASCII letters, digits, '_', '-', '/' and spaces, with no empty path segment:
// "ui/Hero" passes, while "/Hero", "ui//Hero" and "Hero.json" fail.
bool IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '/' || c == ' ';
        if (!ok) return false;
    }
    return name.find("//") == std::string::npos;
}

}  // namespace

TemplateLibrary::TemplateLibrary(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

std::string TemplateLibrary::DisplayPath(const std::string& relative) const {
    return DataFileName(dataDir_, relative);
}

std::optional<nlohmann::json> TemplateLibrary::ReadJson(const std::string& relative) const {
    const std::filesystem::path path = dataDir_ / relative;
    if (NothingAt(path)) return std::nullopt;
    JsonFault fault;
    std::optional<nlohmann::json> document = JsonText::ReadFile(path, fault, kTextFileLimit);
    if (!document) throw DataError(DisplayPath(relative), "", fault.pointer, fault.problem);
    return document;
}

const TemplateLibrary::Template* TemplateLibrary::Find(const std::string& name) {
    if (const auto it = cache_.find(name); it != cache_.end()) return it->second ? &*it->second : nullptr;
    if (!IsSafeName(name) || name.find("..") != std::string::npos) {
        cache_[name] = std::nullopt;
        return nullptr;
    }
    const std::string relative = "templates/" + name + ".json";
    std::optional<nlohmann::json> description = ReadJson(relative);
    if (description && !description->is_object()) {
        throw DataError(DisplayPath(relative), "", "",
                        "a template holds one object, found " + DescribeJsonType(*description));
    }
    // The entry is made only after the throws above, so a malformed file is read again on the next
    // call, while a missing one stays remembered as missing. Entries are never erased, so returned
    // pointers last as long as the library.
    auto& slot = cache_[name];
    if (description) {
        slot = Template{name, DisplayPath(relative),
                        std::make_shared<const nlohmann::json>(std::move(*description))};
    }
    return slot ? &*slot : nullptr;
}

bool TemplateLibrary::Validate(const std::string& name, BehaviourRegistry& behaviours) {
    if (validated_.contains(name) || validating_.contains(name)) return true;  // cycles are fine
    if (!Find(name)) return false;
    validating_.insert(name);
    try {
        Scene scratch("template check");
        ObjectBuilder builder(scratch, *this, behaviours, "");
        SceneObject& root = builder.BuildTemplate(name, nullptr);
        builder.ResolveReferences();
        scratch.DiscardPending(root);
    } catch (...) {
        // A name left in validating_ would make the next call answer true for a template that
        // failed to build.
        validating_.erase(name);
        throw;
    }
    validating_.erase(name);
    validated_.insert(name);
    return true;
}

}  // namespace zorvic::platform
