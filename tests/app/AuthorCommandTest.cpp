/*
 * Checks the command that fills in the values of resource nodes in a scene file. The tests write
 * small scenes and templates into a temporary folder, run the command in process through the
 * fixture's Run, then parse the rewritten scene or compare its text. They cover which nodes are
 * rewritten and which are left alone, the size option, how template chains are followed, and that
 * a refused file stays as it was. The last test starts the built program instead, so the command
 * line is covered too.
 */
#include "app/AuthorCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RunProgram.h"
#include "TestSupport.h"

namespace zorvic::app {
namespace {

using Json = nlohmann::ordered_json;

class AuthorCommandTest : public ::testing::Test {
protected:
    // Two templates each test can build on: Tree holds the Resource behaviour, and BigTree holds
    // nothing but a link to Tree, so a node made from it must look one template further. The
    // folders come first because Write does not create them.
    AuthorCommandTest() {
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "templates");
        Write("templates/Tree.json", R"({"name": "Tree", "behaviours": [
            {"type": "Resource", "fields": {"type": "Wood", "zoneId": 0, "maxCount": 0}}]})");
        Write("templates/BigTree.json", R"({"template": "Tree"})");
    }

    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(dir / relative) << text;
    }
    // A file that cannot be opened reads as an empty string, so a missing scene shows up as a
    // failed comparison or parse.
    std::string Read(const std::string& relative) {
        std::ifstream in(dir / relative);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Takes the request by value to fill it in: what is always set to "nodes", and an empty file
    // means scenes/world.json, so Run({}) is the plain case. Both streams are emptied first, so a
    // test that runs the command several times sees the text of the latest run alone.
    int Run(AuthorRequest request) {
        request.what = "nodes";
        if (request.file.empty()) request.file = dir / "scenes/world.json";
        out.str("");
        err.str("");
        return RunAuthorCommand(request, out, err);
    }

    testing::TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
};

// The scene mixes five cases: an object with another behaviour, a node with its template's type, a
// nested node, one that names its own type, and one marked handBalance. Three nodes are authored
// and one is counted as balanced by hand; Ground is in neither count.
TEST_F(AuthorCommandTest, RewritesNodeValuesAndKeepsTheRest) {
    Write("scenes/world.json", R"({"objects": [
        {"name": "Ground", "position": [0, 0, 0], "behaviours": [{"type": "Custom", "fields": {"z": 1, "a": 2}}]},
        {"template": "Tree", "name": "Tree1", "position": [3, 0, 4],
         "behaviours": [{"type": "Resource", "fields": {"positionText": "3_0_4", "hardLevel": 2, "baseAmount": 1}}]},
        {"name": "Zone2", "children": [
            {"template": "BigTree", "name": "Tree2", "behaviours": [{"type": "Resource", "fields": {"zoneId": 2, "hardLevel": 1}}]},
            {"name": "Stone1", "behaviours": [{"type": "Resource", "fields": {"type": "Stone", "zoneId": -1}}]},
            {"name": "Hand", "behaviours": [{"type": "Resource", "fields": {"type": "Stone", "zoneId": 3, "handBalance": true, "baseAmount": 77}}]}
        ]}],
      "after": {"keep": [1, 2]}})");
    ASSERT_EQ(Run({}), 0) << err.str();
    EXPECT_NE(out.str().find("authored 3 nodes"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("1 balanced by hand"), std::string::npos) << out.str();

    const Json root = Json::parse(Read("scenes/world.json"));
    // Order and foreign content unchanged.
    std::vector<std::string> keys;
    // Json is the ordered variant, which keeps keys as the file has them; the plain nlohmann type
    // would sort "after" before "objects" and hide a change of order.
    for (const auto& [key, value] : root.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"objects", "after"}));
    EXPECT_EQ(root["after"], Json::parse(R"({"keep": [1, 2]})"));
    // Compared as text because key order matters here: "z" must still come before "a".
    EXPECT_EQ(root["objects"][0]["behaviours"][0].dump(), R"({"type":"Custom","fields":{"z":1,"a":2}})");

    const Json& tree1 = root["objects"][1]["behaviours"][0]["fields"];
    EXPECT_EQ(tree1["positionText"], "3_0_4");
    EXPECT_EQ(tree1["hardLevel"], 2);  // size classes are kept without --size
    EXPECT_EQ(tree1["baseAmount"], 10.0);
    EXPECT_EQ(tree1["miningCoef"].dump(), "0.16666667");  // short float text
    EXPECT_EQ(tree1["respawnTime"], 150.0);
    EXPECT_EQ(tree1["expReward"], 0.0);

    // BigTree has no behaviours, so the type Wood comes from Tree; the object's own zoneId 2 wins
    // over the 0 there.
    const Json& tree2 = root["objects"][2]["children"][0]["behaviours"][0]["fields"];
    EXPECT_NEAR(tree2["baseAmount"].get<double>(), 49.005,
                1e-3);  // zone from the object, type from the template chain
    EXPECT_EQ(tree2["respawnTime"], 250.0);
    const Json& stone = root["objects"][2]["children"][1]["behaviours"][0]["fields"];
    EXPECT_EQ(stone["baseAmount"], 5.0);
    EXPECT_EQ(stone["miningCoef"], 0.125);
    const Json& hand = root["objects"][2]["children"][2]["behaviours"][0]["fields"];
    // The amount set by hand survives, and no computed field is added beside it.
    EXPECT_EQ(hand["baseAmount"], 77);
    EXPECT_FALSE(hand.contains("miningCoef"));

    // A second run changes nothing.
    const std::string once = Read("scenes/world.json");
    // The second run reads the first one's output, so values already authored must give the same
    // values again, down to the same bytes.
    ASSERT_EQ(Run({}), 0) << err.str();
    EXPECT_EQ(Read("scenes/world.json"), once);
}

TEST_F(AuthorCommandTest, SizeOptionSetsClassAndScale) {
    // The three nodes differ in what they start with: T has its own zoneId 1, StartZone has no
    // behaviours and takes zone 0 from Tree, and Full already has four keys.
    Write("scenes/world.json", R"({"objects": [
        {"template": "Tree", "name": "T", "behaviours": [{"type": "Resource", "fields": {"zoneId": 1}}]},
        {"template": "Tree", "name": "StartZone"},
        {"template": "Tree", "name": "Full", "position": [1, 0, 1], "behaviours": [{"type": "Resource", "fields": {"zoneId": 1}}]}]})");
    AuthorRequest request;
    request.size = 2;
    ASSERT_EQ(Run(request), 0) << err.str();
    const Json root = Json::parse(Read("scenes/world.json"));
    // Its scale is a fifth key: adding it used to move the fields still being written (found by fuzzing).
    EXPECT_EQ(root["objects"][2]["behaviours"][0]["fields"]["miningCoef"], root["objects"][0]["behaviours"][0]["fields"]["miningCoef"]);
    EXPECT_EQ(root["objects"][2]["scale"], Json::parse("[1.5, 1.5, 1.5]"));
    EXPECT_EQ(root["objects"][0]["behaviours"][0]["fields"]["hardLevel"], 2);
    EXPECT_EQ(root["objects"][0]["scale"], Json::parse("[1.5, 1.5, 1.5]"));
    // A node described only by its template gets its own fields; the start zone stays small.
    EXPECT_EQ(root["objects"][1]["behaviours"][0]["type"], "Resource");
    // Size 2 was asked for, yet a node in zone 0 gets class 0, and with it the scale 0.65 in place
    // of 1.5.
    EXPECT_EQ(root["objects"][1]["behaviours"][0]["fields"]["hardLevel"], 0);
    EXPECT_EQ(root["objects"][1]["scale"][0], 0.65);
}

// Each bad scene must give exit code 1, a message that names the trouble, and a file with its old
// text. When adding a case, give it one fault only, or another message may come first.
TEST_F(AuthorCommandTest, BadFilesAreReportedAndNotOverwritten) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Chains used to be followed for 16 templates and then taken as ending there.
    Write("templates/Tic.json", R"({"template": "Tac"})");
    Write("templates/Tac.json", R"({"template": "Tic"})");
    // Link0 to Link69 each name the next and Link70 ends the chain, 71 templates in all. With a
    // real end and no repeat, only the length limit of 64 can refuse it.
    for (int i = 0; i < 70; ++i)
        Write("templates/Link" + std::to_string(i) + ".json", R"({"template": "Link)" + std::to_string(i + 1) + R"("})");
    Write("templates/Link70.json", "{}");
    // The scenes are raw strings, so the \n in "Mis\nsing" is a JSON escape that parses to a real
    // line break; the expected message has it as a backslash and an n again.
    for (
        const Case& c :
        {Case{R"({"objects": [)", "not valid JSON"}, Case{R"([1, 2])", "expected a scene"},
         Case{R"({"objects": {"a": 1}})", "expected a list of objects"},
         Case{
             R"({"objects": [{"name": "N", "behaviours": [{"type": "Resource", "fields": {"zoneId": 1}}]}]})",
             "the node has no \"type\""},
         Case{
             R"({"objects": [{"name": "N", "behaviours": [{"type": "Resource", "fields": {"type": "Wod"}}]}]})",
             "not a resource kind"},
         Case{
             R"({"objects": [{"template": "Tree", "behaviours": [{"type": "Resource", "fields": {"zoneId": "one"}}]}]})",
             "\"zoneId\" must be a number"},
         Case{R"({"objects": [{"template": "Missing"}]})", "template \"Missing\" not found"},
         Case{R"({"objects": [{"template": "Tic"}]})", R"(the template chain is a cycle: "Tic" -> "Tac" -> "Tic")"},
         Case{R"({"objects": [{"template": "Link0"}]})",
              R"(the template chain is longer than 64 templates: "Link0" -> "Link1" -> )"},
         // A name with a line break stays on the message's one line (found by fuzzing).
         Case{R"({"objects": [{"template": "Mis\nsing"}]})", R"(template "Mis\nsing" not found)"},
         // Numbers a field's type cannot hold are refused, not cut down.
         Case{
             R"({"objects": [{"template": "Tree", "behaviours": [{"type": "Resource", "fields": {"zoneId": 1e20}}]}]})",
             "\"zoneId\": expected a whole number"},
         Case{
             R"({"objects": [{"template": "Tree", "behaviours": [{"type": "Resource", "fields": {"hardLevel": 99999999999}}]}]})",
             "\"hardLevel\": whole number out of range"},
         Case{
             R"({"objects": [{"template": "Tree", "behaviours": [{"type": "Resource", "fields": {"baseAmount": 1e300}}]}]})",
             "\"baseAmount\": number out of range"}}) {
        Write("scenes/world.json", c.text);
        EXPECT_EQ(Run({}), 1) << c.text;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.text << " -> " << err.str();
        EXPECT_NE(err.str().find("was not changed"), std::string::npos) << err.str();
        EXPECT_EQ(Read("scenes/world.json"), c.text);
    }
    // Run fills in only an empty path, so this one reaches the command and fails at reading.
    AuthorRequest missing;
    missing.file = dir / "scenes/none.json";
    EXPECT_EQ(Run(missing), 1);
    EXPECT_NE(err.str().find("cannot read"), std::string::npos);
}

TEST_F(AuthorCommandTest, LongTemplateChainsAreFollowedToTheirEnd) {
    // Deep0 -> ... -> Deep19 -> Tree: the node's behaviour is 21 templates down.
    for (int i = 0; i < 20; ++i) {
        // The last link, i = 19, leads to Tree; any other leads to its successor, as Deep5 to
        // Deep6.
        const std::string next = i == 19 ? "Tree" : "Deep" + std::to_string(i + 1);
        Write("templates/Deep" + std::to_string(i) + ".json", R"({"template": ")" + next + R"("})");
    }
    Write("scenes/world.json", R"({"objects": [{"template": "Deep0", "name": "D"}]})");
    EXPECT_EQ(Run({}), 0) << err.str();
    // Only Tree has a Resource behaviour, so a count of 1 shows that the search reached the end of
    // the chain.
    EXPECT_NE(out.str().find("authored 1 nodes"), std::string::npos) << out.str();
}

// Runs the built executable, so argument parsing and the exit code are tested as a user meets
// them.
TEST_F(AuthorCommandTest, TheProgramRunsIt) {
    Write("scenes/world.json", R"({"objects": [{"template": "Tree", "name": "T"}]})");
    const auto result = testing::RunZorvic({"author", "nodes", (dir / "scenes/world.json").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("authored 1 nodes"), std::string::npos) << result.out;
    // Run overwrites what with "nodes", so an unknown word can only be tried through the program.
    // Any nonzero exit code will do.
    const auto bad = testing::RunZorvic({"author", "stones", (dir / "scenes/world.json").string()});
    EXPECT_NE(bad.exitCode, 0);
}

}  // namespace
}  // namespace zorvic::app
