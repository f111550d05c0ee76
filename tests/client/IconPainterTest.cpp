/*
 * Paints the resource and stat icons at a fixed size and checks that they are visible, leave their
 * corners clear and can be told apart. Coverage measures how much of an icon is painted, and
 * Difference compares two icons pixel by pixel. The last test walks the game's JSON data, collects
 * the picture names it uses and requires the icon atlas to know them.
 */
#include "client/IconPainter.h"
#include "client/StatIconPainter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "ClientTestSupport.h"
#include "client/IconAtlas.h"

namespace zorvic::client {
namespace {

using test_support::Coverage;
using test_support::kIconSize;

// Averages over the whole icon how far apart two pictures are. Colour is weighted by alpha, so
// whatever colour a fully transparent pixel holds does not count, and the gap in alpha is added on
// top. An opaque white pixel against a clear one adds about 1.73 + 1 = 2.73 to the sum.
float Difference(const IconCanvas& a, const IconCanvas& b) {
    float sum = 0;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const glm::vec4 p = a.At(x, y), q = b.At(x, y);
            sum += glm::length(glm::vec3(p) * p.a - glm::vec3(q) * q.a) + std::abs(p.a - q.a);
        }
    }
    return sum / (kIconSize * kIconSize);
}

TEST(IconPainterTest, ResourceNamesAreTheSpriteNamesInValueOrder) {
    const auto& names = IconPainter::ResourceNames();
    // The order matters as much as the names, so positions at both ends and in the middle are
    // pinned; the set's size gives away any duplicate.
    EXPECT_EQ(names.front(), "Gold");
    EXPECT_EQ(names[12], "Crystal");
    EXPECT_EQ(names[13], "BronzeIgnot");
    EXPECT_EQ(names.back(), "Key6");
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
}

TEST(IconPainterTest, EveryIconIsPaintedInsideATransparentFrame) {
    for (std::string_view name : IconPainter::AllNames()) {
        SCOPED_TRACE(std::string(name));
        const auto icon = IconPainter::Paint(name, kIconSize);
        ASSERT_TRUE(icon);
        EXPECT_GT(Coverage(*icon), 0.12f);
        // Two opposite corners stand for the clear frame: paint reaching either of them fails the
        // test.
        EXPECT_EQ(icon->At(0, 0).a, 0.0f);
        EXPECT_EQ(icon->At(kIconSize - 1, kIconSize - 1).a, 0.0f);
    }
    // An unknown name gives no icon at all, not an empty one.
    EXPECT_FALSE(IconPainter::Paint("Dragon", kIconSize));
}

TEST(IconPainterTest, NoTwoResourceIconsLookAlike) {
    std::vector<IconCanvas> icons;
    for (std::string_view name : IconPainter::ResourceNames())
        icons.push_back(*IconPainter::Paint(name, kIconSize));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Starting at i + 1 compares each pair once and never an icon with itself, whose
        // difference would be 0.
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            EXPECT_GT(Difference(icons[i], icons[j]), 0.02f)
                << IconPainter::ResourceNames()[i] << " vs " << IconPainter::ResourceNames()[j];
        }
    }
}

// The training and mine rows show these; each must be there and tell its stat apart.
TEST(IconPainterTest, EveryListedStatHasItsOwnIcon) {
    std::vector<IconCanvas> icons;
    for (std::string_view name : StatIconPainter::kNames) {
        SCOPED_TRACE(std::string(name));
        const auto icon = StatIconPainter::Paint(name, kIconSize);
        // A missing icon ends the test here, which keeps icons[i] in step with kNames[i] for the
        // comparison below.
        ASSERT_TRUE(icon);
        EXPECT_GT(Coverage(*icon), 0.08f);
        EXPECT_EQ(icon->At(0, 0).a, 0.0f);
        icons.push_back(*icon);
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        for (std::size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_GT(Difference(icons[i], icons[j]), 0.02f)
                << StatIconPainter::kNames[i] << " vs " << StatIconPainter::kNames[j];
    }
    EXPECT_FALSE(StatIconPainter::Paint("StatDragon", kIconSize));
}

// Every "sprite" of a picture anywhere in the data, and every "icon" of the
// stat and item tables (elsewhere an "icon" field names a widget).
void CollectPictureNames(const nlohmann::json& node, bool icons, std::set<std::string>& names) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if ((key == "sprite" || (icons && key == "icon")) && value.is_string())
                names.insert(value.get<std::string>());
            // The search goes on into each value whether or not its key matched; strings and
            // numbers are neither objects nor arrays, so it ends there.
            CollectPictureNames(value, icons, names);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) CollectPictureNames(value, icons, names);
    }
}

// A name the atlas cannot paint is drawn as a plain white square: every
// picture the data names must have its icon, but for the panels drawn as
// rounded shapes on purpose and the hero's 3-D view.
TEST(IconPainterTest, EveryPictureTheDataNamesIsPainted) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZORVIC_DATA_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, a malformed file comes back as a discarded value, and the
        // assertion can then say which file it was.
        const auto data = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(data.is_discarded()) << entry.path();
        const std::string file = entry.path().filename().string();
        CollectPictureNames(data, file == "stats.json" || file == "items.json", names);
    }
    // One known name from each table proves that its "icon" fields were collected. Without this, a
    // renamed file would silently shrink the list and the test would still pass.
    ASSERT_TRUE(names.contains("StatEvasion")) << "the stat table was not read";
    ASSERT_TRUE(names.contains("Hatchet1")) << "the item table was not read";
    const std::set<std::string> panels = {"Panel", "Slot", "Button", "Badge", "InventoryCamera"};
    const std::vector<std::string_view> atlas = IconAtlas::Names();
    for (const std::string& name : names) {
        if (name.empty() || panels.contains(name)) continue;
        // Both checks are needed: a name must be paintable, and it must also be in the list of
        // names the atlas gives out.
        EXPECT_TRUE(IconAtlas::Paint(name)) << name << " has no icon";
        EXPECT_NE(std::find(atlas.begin(), atlas.end(), name), atlas.end()) << name << " is not in the atlas";
    }
}

}  // namespace
}  // namespace zorvic::client
