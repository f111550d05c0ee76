/*
 * Reads a scene as JSON, edits matching behaviours in memory and then replaces the file with the
 * whole document. RunAuthorCommand sets the order: read, parse, Walk, WriteReplacing, report. Walk
 * wraps each object in an AuthoredBehaviour, which also sees template fields, and passes it to
 * AuthorNode or AuthorSpawner. One Random and one Counts are shared by the entire walk, so what a
 * node draws depends on the objects before it. Problems found during the walk are thrown, and
 * become one error line and exit code 1 before anything is written.
 */
#include "app/AuthorCommand.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <system_error>
#include <vector>

#include "app/AuthoredBehaviour.h"
#include "app/SpawnerAuthor.h"
#include "enemies/SpawnerAuthoring.h"
#include "harvest/ResourceAuthoring.h"
#include "platform/base/AsciiText.h"
#include "platform/base/JsonText.h"
#include "platform/base/TextFile.h"
#include "platform/scene/FieldReader.h"
#include "platform/services/Random.h"

namespace zorvic::app {

namespace {

using economy::ResourceType;
using harvest::ResourceAuthoring;
using harvest::ResourceValues;
using Json = AuthoringJson;

constexpr const char* kNodeBehaviour = "Resource";
constexpr const char* kSpawnerBehaviour = "EnemySpawner";

// The kind may be written as a name or as an integer. An unknown name or an integer outside the
// valid kinds falls through to the same error as a value of the wrong JSON type.
ResourceType NodeType(AuthoredBehaviour& node) {
    const Json* value = node.Lookup("type");
    if (!value) throw AuthoringProblem{node.Name() + ": the node has no \"type\""};
    if (value->is_string()) {
        if (auto type = economy::ParseResourceType(value->get<std::string>())) return *type;
    } else if (value->is_number_integer()) {
        const auto type = static_cast<ResourceType>(value->get<int>());
        if (economy::IsValid(type)) return type;
    }
    throw AuthoringProblem{node.Name() + ": \"type\" is not a resource kind: " + value->dump()};
}

struct Counts {
    int balanced = 0;
    int handBalanced = 0;
    SpawnerCounts spawners;
};

void AuthorNode(AuthoredBehaviour& node, const AuthorRequest& request, platform::Random& random,
                Counts& counts) {
    ResourceValues values;
    values.type = NodeType(node);
    values.zoneId = node.Number<int>("zoneId", 0);
    values.handBalance = node.Flag("handBalance", false);
    values.hardLevel = node.Number<int>("hardLevel", 0);
    values.miningCoef = node.Number<float>("miningCoef", 0);
    values.baseAmount = node.Number<float>("baseAmount", 0);
    values.respawnTime = node.Number<float>("respawnTime", 0);
    values.expReward = node.Number<float>("expReward", 0);
    // The fields above are decoded first, so a malformed one is reported even on a hand-balanced
    // node. Returning before OwnFields keeps a node that only inherits its behaviour from gaining
    // an override of its own.
    if (values.handBalance) {
        ++counts.handBalanced;
        return;
    }
    // The size step comes first so that Balance works on whatever it has set in values.
    if (request.size) ResourceAuthoring::SetSize(values, *request.size, random);
    ResourceAuthoring::Balance(values, request.amountCoef, request.respawnTime);

    Json& fields = node.OwnFields();
    if (request.size) fields["hardLevel"] = values.hardLevel;
    // Only wood and stone get their balance numbers written back and are counted. For another kind
    // the results stay in values, though a requested size is still written.
    const bool balanced = values.type == ResourceType::Wood || values.type == ResourceType::Stone;
    if (balanced) {
        fields["miningCoef"] = FloatJson(values.miningCoef);
        fields["baseAmount"] = FloatJson(values.baseAmount);
        fields["respawnTime"] = FloatJson(values.respawnTime);
        fields["expReward"] = FloatJson(values.expReward);
        ++counts.balanced;
    }
    // Last: a new key may move the object's members, and `fields` with them
    // (found by fuzzing).
    if (request.size) {
        node.Entry()["scale"] =
            Json::array({FloatJson(values.scale), FloatJson(values.scale), FloatJson(values.scale)});
    }
}

// The pointer argument grows into the path shown in messages: the third child of the first object
// is /objects/0/children/2. The walk is depth first, with a parent authored before its children.
void Walk(Json& objects, const std::string& pointer, const AuthorRequest& request,
          const std::filesystem::path& dataDir, platform::Random& random, Counts& counts) {
    if (!objects.is_array()) throw AuthoringProblem{pointer + ": expected a list of objects"};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Json& entry = objects[i];
        const std::string at = pointer + "/" + std::to_string(i);
        if (!entry.is_object()) throw AuthoringProblem{at + ": expected an object"};
        // If the name exists but is not text, value throws a JSON type error, which
        // RunAuthorCommand catches and reports.
        const std::string name = entry.value("name", std::string()) + " (" + at + ")";
        if (request.what == "spawners") {
            AuthoredBehaviour spawner(entry, dataDir, name, kSpawnerBehaviour);
            if (spawner.Present()) AuthorSpawner(spawner, dataDir, random, counts.spawners);
        } else {
            AuthoredBehaviour node(entry, dataDir, name, kNodeBehaviour);
            if (node.Present()) AuthorNode(node, request, random, counts);
        }
        // Indexing a missing key would insert a null, which the nested call would then reject as
        // not being a list.
        if (entry.contains("children"))
            Walk(entry["children"], at + "/children", request, dataDir, random, counts);
    }
}

// The text goes to a sibling file, such as scene.json.authoring for scene.json, which is then
// renamed over the target, so a failed write leaves the old scene whole. The inner block closes
// the stream before the rename.
bool WriteReplacing(const std::filesystem::path& file, const std::string& text, std::string& error) {
    auto temporary = file;
    temporary += ".authoring";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Without the flush, an error on buffered text would show only when the stream closes,
        // after the check.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // Passing ec keeps a failed clean-up from throwing; the rename's result has already been
        // tested by then.
        std::filesystem::remove(temporary, ec);
        error = "cannot replace " + file.string();
        return false;
    }
    return true;
}

}  // namespace

int RunAuthorCommand(const AuthorRequest& request, std::ostream& out, std::ostream& err) {
    // Names from the command line and the file may hold line breaks; every message is one line.
    const std::string fileName = platform::ShowControls(request.file.string());
    if (request.withParams) {
        enemies::SpawnerValues nothing;
        // Called on blank values just to obtain its reason. This path ends with exit code 1 before
        // the scene is read.
        const auto missing = enemies::SpawnerAuthoring::BalanceWithParams(nothing);
        err << "zorvic: " << (missing ? *missing : std::string("cannot balance with parameters"))
            << "; the file was not changed\n";
        return 1;
    }
    std::string problem;
    const auto text = platform::ReadTextFile(request.file, problem);
    if (!text) {
        err << "zorvic: cannot read " << fileName << ": " << problem << "\n";
        return 1;
    }
    platform::JsonFault fault;
    auto parsed = platform::JsonText::Parse<Json>(*text, fault);
    if (!parsed) {
        err << "zorvic: " << platform::JsonText::Describe(fileName, fault) << "; the file was not changed\n";
        return 1;
    }
    Json root = std::move(*parsed);
    if (!root.is_object() || !root.contains("objects")) {
        err << "zorvic: " << fileName
            << ": expected a scene ({\"objects\": [...]}); the file was not changed\n";
        return 1;
    }
    // For data/scenes/a.json the default is data, the folder whose templates subfolder is
    // searched.
    const auto dataDir = request.dataDir.empty() ? request.file.parent_path().parent_path() : request.dataDir;
    platform::Random random(request.seed);
    Counts counts;
    // Edits touch only root, so a throw halfway through also drops the changes already made to
    // earlier objects.
    try {
        Walk(root["objects"], "/objects", request, dataDir, random, counts);
    } catch (const AuthoringProblem& problem) {
        err << "zorvic: " << fileName << ": " << platform::ShowControls(problem.text) << "; the file was not changed\n";
        return 1;
    } catch (const nlohmann::json::exception& e) {
        err << "zorvic: " << fileName << ": " << platform::ShowControls(e.what()) << "; the file was not changed\n";
        return 1;
    }
    std::string error;
    if (!WriteReplacing(request.file, root.dump(2) + "\n", error)) {
        err << "zorvic: " << platform::ShowControls(error) << "; the file was not changed\n";
        return 1;
    }
    if (request.what == "spawners") {
        out << "authored " << counts.spawners.balanced << " spawners in " << fileName;
        if (counts.spawners.inHand > 0)
            out << " (" << counts.spawners.inHand << " set by hand, left alone)";
    } else {
        out << "authored " << counts.balanced << " nodes in " << fileName;
        if (counts.handBalanced > 0) out << " (" << counts.handBalanced << " balanced by hand, left alone)";
    }
    out << "\n";
    return 0;
}

}  // namespace zorvic::app
