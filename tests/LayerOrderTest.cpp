// The layer order of docs/ARCHITECTURE.md, enforced: every `#include "<folder>/..."`
// under src/ names a folder at or below the including file's own, for the
// feature folders and for the sub-folders of platform/ alike. The order is read
// from the document, so the map and the build cannot drift apart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace zorvic::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = ZORVIC_SOURCE_DIR;

// Layers by rank, lowest first: "core", "hero", ..., and "platform/base", ...
struct LayerOrder {
    std::map<std::string, int> rank;
    std::vector<std::string> problems;
};

// The two orders are the backticked chains on the document's "Layer order:"
// and "Platform order:" lines. Platform's sub-folders rank inside platform.
LayerOrder ReadLayerOrder(const fs::path& document) {
    LayerOrder order;
    std::ifstream in(document);
    if (!in) {
        order.problems.push_back(document.string() + ": cannot be read");
        return order;
    }
    std::optional<std::vector<std::string>> layers;
    std::optional<std::vector<std::string>> platform;
    const std::regex chain(R"(^\*\*(Layer|Platform) order:\*\* `([^`]+)`)");
    std::string line;
    while (std::getline(in, line)) {
        std::smatch match;
        if (!std::regex_search(line, match, chain)) continue;
        std::vector<std::string> names;
        std::istringstream words(match[2].str());
        for (std::string word; words >> word;) {
            if (word != "<") names.push_back(word);
        }
        (match[1] == "Layer" ? layers : platform) = names;
    }
    if (!layers || !platform) {
        order.problems.push_back(document.string() +
                                 ": no \"**Layer order:**\" or \"**Platform order:**\" line");
        return order;
    }
    int next = 0;
    for (const std::string& name : *layers) {
        if (name == "platform") {
            for (const std::string& inner : *platform) order.rank["platform/" + inner] = next++;
        } else {
            order.rank[name] = next++;
        }
    }
    return order;
}

// The layer a path under src/ belongs to: its first folder, or the first two
// for platform; empty for files directly in src/ (the program's entry).
std::string LayerOf(const std::string& relative) {
    const auto slash = relative.find('/');
    if (slash == std::string::npos) return {};
    const std::string top = relative.substr(0, slash);
    if (top != "platform") return top;
    const auto second = relative.find('/', slash + 1);
    return second == std::string::npos ? relative : relative.substr(0, second);
}

// Every problem found under root/src: folders the order does not name, and
// includes of a folder ranked above the including file's.
std::vector<std::string> CheckIncludes(const fs::path& root, const LayerOrder& order) {
    std::vector<std::string> problems = order.problems;
    const fs::path src = root / "src";
    std::vector<std::string> topFolders;
    for (const auto& entry : fs::directory_iterator(src)) {
        if (entry.is_directory()) topFolders.push_back(entry.path().filename().string());
    }
    auto isTopFolder = [&](const std::string& name) {
        return std::find(topFolders.begin(), topFolders.end(), name) != topFolders.end();
    };
    for (const auto& entry : fs::directory_iterator(src / "platform")) {
        const std::string layer = "platform/" + entry.path().filename().string();
        if (entry.is_directory() && !order.rank.contains(layer)) {
            problems.push_back("src/" + layer + ": not in the platform order of docs/ARCHITECTURE.md");
        }
    }
    for (const std::string& folder : topFolders) {
        if (folder != "platform" && !order.rank.contains(folder)) {
            problems.push_back("src/" + folder + ": not in the layer order of docs/ARCHITECTURE.md");
        }
    }

    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string relative = fs::relative(file, src).generic_string();
        const std::string from = LayerOf(relative);
        if (from.empty()) continue;  // the entry point sits above every layer
        if (!order.rank.contains(from)) {
            if (from == relative) {
                problems.push_back("src/" + relative +
                                   ": a platform file belongs in one of platform's sub-folders");
            }
            continue;  // its folder is reported above
        }
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string target = match[1].str();
            const std::string to = LayerOf(target);
            if (to.empty() || !isTopFolder(to.substr(0, to.find('/')))) continue;  // not one of ours
            const std::string where =
                "src/" + relative + ":" + std::to_string(number) + ": #include \"" + target + "\"";
            const auto rank = order.rank.find(to);
            if (rank == order.rank.end()) {
                problems.push_back(where + ": " + to + " is not in the layer order");
            } else if (rank->second > order.rank.at(from)) {
                problems.push_back(where + ": " + from + " may not include " + to + ", which comes after it");
            }
        }
    }
    return problems;
}

std::string Lines(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += problem + "\n";
    return text;
}

TEST(LayerOrder, EveryIncludeUnderSrcFollowsTheOrderOfTheArchitectureDocument) {
    const LayerOrder order = ReadLayerOrder(kSourceRoot / "docs" / "ARCHITECTURE.md");
    ASSERT_TRUE(order.problems.empty()) << Lines(order.problems);
    const std::vector<std::string> problems = CheckIncludes(kSourceRoot, order);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST(LayerOrder, GameCodeIncludesNoWindowLibrary) {
    // SDL, OpenGL and ImGui belong to the client alone.
    const std::regex window(R"(^\s*#\s*include\s*[<"](SDL|GL/|epoxy/|imgui|backends/))");
    std::vector<std::string> problems;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / "src")) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), kSourceRoot / "src").generic_string();
        if (relative.starts_with("client/")) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (std::regex_search(line, window)) {
                problems.push_back("src/" + relative + ":" + std::to_string(number) + ": " + line);
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// The checker itself, on a small tree: it names the file, the line and the
// two layers, for feature folders and platform's sub-folders, and it reports
// folders the document does not place.
TEST(LayerOrder, NamesTheFileAndLineOfAnIncludeAgainstTheOrder) {
    TempDir tree;
    auto write = [&](const std::string& relative, const std::string& text) {
        fs::create_directories((tree.path() / relative).parent_path());
        std::ofstream(tree.path() / relative) << text;
    };
    write("docs/ARCHITECTURE.md",
          "**Layer order:** `platform < core < hero < app`\n"
          "**Platform order:** `base < scene`\n");
    write("src/platform/base/Event.h", "#pragma once\n");
    write("src/platform/scene/SceneObject.h", "#include \"platform/base/Event.h\"\n");
    write("src/platform/base/Bad.h", "// up\n#include \"platform/scene/SceneObject.h\"\n");
    write("src/core/Savable.h", "#include <vector>\n#include \"platform/scene/SceneObject.h\"\n");
    write("src/core/Drawer.h", "#include \"core/Savable.h\"\n\n#include \"hero/Player.h\"\n");
    write("src/hero/Player.h", "#include \"core/Savable.h\"\n#include \"nlohmann/json.hpp\"\n");
    write("src/items/Item.h", "#include \"hero/Player.h\"\n");
    write("src/main.cpp", "#include \"app/Game.h\"\n");

    const LayerOrder order = ReadLayerOrder(tree.path() / "docs" / "ARCHITECTURE.md");
    ASSERT_THAT(order.problems, ::testing::IsEmpty());
    EXPECT_THAT(
        CheckIncludes(tree.path(), order),
        ::testing::ElementsAre(
            "src/items: not in the layer order of docs/ARCHITECTURE.md",
            "src/core/Drawer.h:3: #include \"hero/Player.h\": core may not include hero, which comes after "
            "it",
            "src/platform/base/Bad.h:2: #include \"platform/scene/SceneObject.h\": platform/base may not "
            "include platform/scene, which comes after it"));

    write("docs/ARCHITECTURE.md", "no order here\n");
    EXPECT_THAT(ReadLayerOrder(tree.path() / "docs" / "ARCHITECTURE.md").problems, ::testing::SizeIs(1));
}

}  // namespace
}  // namespace zorvic::testing
