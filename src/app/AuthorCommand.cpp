#include "app/AuthorCommand.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <system_error>
#include <vector>

#include "harvest/ResourceAuthoring.h"
#include "platform/base/TextFile.h"
#include "platform/scene/FieldReader.h"
#include "platform/services/Random.h"

namespace zorvic::app {

namespace {

using economy::ResourceType;
using harvest::ResourceAuthoring;
using harvest::ResourceValues;
using Json = nlohmann::ordered_json;

constexpr const char* kNodeBehaviour = "Resource";

struct Problem {
    std::string text;
};

// A float as the shortest decimal that reads back to it (0.16666667, not
// 0.1666666716337204), so rewritten files stay readable.
Json FloatJson(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    std::from_chars(buffer, result.ptr, shortest);
    return shortest;
}

// The Resource behaviour entries that describe one node, the object's own
// first and then those of its template chain.
class NodeDescription {
public:
    NodeDescription(Json& entry, const std::filesystem::path& dataDir, std::string name)
        : entry_(entry), dataDir_(dataDir), name_(std::move(name)) {
        Json* own = FindBehaviour(entry_);
        if (own) ownFields_ = &(*own)["fields"];
        std::string templateName = entry_.value("template", std::string());
        for (int depth = 0; !templateName.empty() && depth < 16; ++depth) {
            const auto file = dataDir_ / "templates" / (templateName + ".json");
            const auto text = platform::ReadTextFile(file);
            if (!text)
                throw Problem{name_ + ": template \"" + templateName + "\" not found at " + file.string()};
            Json description = Json::parse(*text, nullptr, false);
            if (description.is_discarded() || !description.is_object()) {
                throw Problem{file.string() + ": not a valid template (not a JSON object)"};
            }
            templates_.push_back(std::move(description));
            templateName = templates_.back().value("template", std::string());
        }
    }

    bool IsNode() {
        if (ownFields_) return true;
        for (auto& description : templates_) {
            if (FindBehaviour(description)) return true;
        }
        return false;
    }

    const Json* Lookup(const char* field) {
        if (ownFields_ && ownFields_->is_object() && ownFields_->contains(field))
            return &(*ownFields_)[field];
        for (auto& description : templates_) {
            Json* behaviour = FindBehaviour(description);
            if (!behaviour || !behaviour->contains("fields")) continue;
            Json& fields = (*behaviour)["fields"];
            if (fields.is_object() && fields.contains(field)) return &fields[field];
        }
        return nullptr;
    }

    template <class T>
    T Number(const char* field, T fallback) {
        const Json* value = Lookup(field);
        if (!value) return fallback;
        if (!value->is_number()) throw Problem{name_ + ": field \"" + field + "\" must be a number"};
        // The scene loader's own reading: a value the field cannot hold is refused.
        T number{};
        if (const auto failure = platform::Decode(nlohmann::json(*value), number))
            throw Problem{name_ + ": field \"" + field + "\": " + failure->problem};
        return number;
    }

    bool Flag(const char* field, bool fallback) {
        const Json* value = Lookup(field);
        if (!value) return fallback;
        if (!value->is_boolean()) throw Problem{name_ + ": field \"" + field + "\" must be true or false"};
        return value->get<bool>();
    }

    ResourceType Type() {
        const Json* value = Lookup("type");
        if (!value) throw Problem{name_ + ": the node has no \"type\""};
        if (value->is_string()) {
            if (auto type = economy::ParseResourceType(value->get<std::string>())) return *type;
        } else if (value->is_number_integer()) {
            const auto type = static_cast<ResourceType>(value->get<int>());
            if (economy::IsValid(type)) return type;
        }
        throw Problem{name_ + ": \"type\" is not a resource kind: " + value->dump()};
    }

    // The object's own field set, made when the object had none.
    Json& OwnFields() {
        if (!ownFields_) {
            if (!entry_.contains("behaviours")) entry_["behaviours"] = Json::array();
            Json& behaviours = entry_["behaviours"];
            behaviours.push_back(Json{{"type", kNodeBehaviour}, {"fields", Json::object()}});
            ownFields_ = &behaviours.back()["fields"];
        }
        if (ownFields_->is_null()) *ownFields_ = Json::object();
        return *ownFields_;
    }
    Json& Entry() { return entry_; }

private:
    static Json* FindBehaviour(Json& description) {
        if (!description.is_object() || !description.contains("behaviours")) return nullptr;
        Json& behaviours = description["behaviours"];
        if (!behaviours.is_array()) return nullptr;
        for (auto& behaviour : behaviours) {
            if (behaviour.is_object() && behaviour.value("type", std::string()) == kNodeBehaviour) {
                if (!behaviour.contains("fields")) behaviour["fields"] = Json::object();
                if (!behaviour["fields"].is_object()) return nullptr;
                return &behaviour;
            }
        }
        return nullptr;
    }

    Json& entry_;
    const std::filesystem::path& dataDir_;
    std::string name_;
    Json* ownFields_ = nullptr;
    std::vector<Json> templates_;
};

struct Counts {
    int balanced = 0;
    int handBalanced = 0;
};

void AuthorNode(NodeDescription& node, const AuthorRequest& request, platform::Random& random,
                Counts& counts) {
    ResourceValues values;
    values.type = node.Type();
    values.zoneId = node.Number<int>("zoneId", 0);
    values.handBalance = node.Flag("handBalance", false);
    values.hardLevel = node.Number<int>("hardLevel", 0);
    values.miningCoef = node.Number<float>("miningCoef", 0);
    values.baseAmount = node.Number<float>("baseAmount", 0);
    values.respawnTime = node.Number<float>("respawnTime", 0);
    values.expReward = node.Number<float>("expReward", 0);
    if (values.handBalance) {
        ++counts.handBalanced;
        return;
    }
    if (request.size) ResourceAuthoring::SetSize(values, *request.size, random);
    ResourceAuthoring::Balance(values, request.amountCoef, request.respawnTime);

    Json& fields = node.OwnFields();
    if (request.size) {
        fields["hardLevel"] = values.hardLevel;
        node.Entry()["scale"] =
            Json::array({FloatJson(values.scale), FloatJson(values.scale), FloatJson(values.scale)});
    }
    const bool balanced = values.type == ResourceType::Wood || values.type == ResourceType::Stone;
    if (balanced) {
        fields["miningCoef"] = FloatJson(values.miningCoef);
        fields["baseAmount"] = FloatJson(values.baseAmount);
        fields["respawnTime"] = FloatJson(values.respawnTime);
        fields["expReward"] = FloatJson(values.expReward);
        ++counts.balanced;
    }
}

void Walk(Json& objects, const std::string& pointer, const AuthorRequest& request,
          const std::filesystem::path& dataDir, platform::Random& random, Counts& counts) {
    if (!objects.is_array()) throw Problem{pointer + ": expected a list of objects"};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Json& entry = objects[i];
        const std::string at = pointer + "/" + std::to_string(i);
        if (!entry.is_object()) throw Problem{at + ": expected an object"};
        const std::string name = entry.value("name", std::string()) + " (" + at + ")";
        NodeDescription node(entry, dataDir, name);
        if (node.IsNode()) AuthorNode(node, request, random, counts);
        if (entry.contains("children"))
            Walk(entry["children"], at + "/children", request, dataDir, random, counts);
    }
}

bool WriteReplacing(const std::filesystem::path& file, const std::string& text, std::string& error) {
    auto temporary = file;
    temporary += ".authoring";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        error = "cannot replace " + file.string();
        return false;
    }
    return true;
}

}  // namespace

CLI::App* AddAuthorCommand(CLI::App& cli, AuthorRequest& request) {
    auto* sub = cli.add_subcommand("author", "apply the authoring formulas to a data file");
    sub->add_option("WHAT", request.what, "what to author: nodes")
        ->required()
        ->check(CLI::IsMember({"nodes"}));
    sub->add_option("FILE", request.file, "scene file, e.g. data/scenes/world.json")->required();
    sub->add_option("--data", request.dataDir,
                    "data folder with templates/ (default: the scene's data folder)");
    sub->add_option("--amount-coef", request.amountCoef, "amount factor of the balance (default 1)");
    sub->add_option("--respawn-time", request.respawnTime, "respawn seconds; 0 uses the zone's (default 0)");
    sub->add_option("--size", request.size, "size class for every node; negative picks one at random");
    sub->add_option("--seed", request.seed, "seed of the random size classes (default 1)");
    return sub;
}

int RunAuthorCommand(const AuthorRequest& request, std::ostream& out, std::ostream& err) {
    const std::string fileName = request.file.string();
    const auto text = platform::ReadTextFile(request.file);
    if (!text) {
        err << "zorvic: cannot read " << fileName << "\n";
        return 1;
    }
    Json root = Json::parse(*text, nullptr, false);
    if (root.is_discarded()) {
        err << "zorvic: " << fileName << ": not valid JSON; the file was not changed\n";
        return 1;
    }
    if (!root.is_object() || !root.contains("objects")) {
        err << "zorvic: " << fileName
            << ": expected a scene ({\"objects\": [...]}); the file was not changed\n";
        return 1;
    }
    const auto dataDir = request.dataDir.empty() ? request.file.parent_path().parent_path() : request.dataDir;
    platform::Random random(request.seed);
    Counts counts;
    try {
        Walk(root["objects"], "/objects", request, dataDir, random, counts);
    } catch (const Problem& problem) {
        err << "zorvic: " << fileName << ": " << problem.text << "; the file was not changed\n";
        return 1;
    } catch (const nlohmann::json::exception& e) {
        err << "zorvic: " << fileName << ": " << e.what() << "; the file was not changed\n";
        return 1;
    }
    std::string error;
    if (!WriteReplacing(request.file, root.dump(2) + "\n", error)) {
        err << "zorvic: " << error << "; the file was not changed\n";
        return 1;
    }
    out << "authored " << counts.balanced << " nodes in " << fileName;
    if (counts.handBalanced > 0) out << " (" << counts.handBalanced << " balanced by hand, left alone)";
    out << "\n";
    return 0;
}

}  // namespace zorvic::app
