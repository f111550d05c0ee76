/*
 * Gathers the icon names used by the item table and the main scene and checks that ItemIconPainter
 * lists them. Its listed icons are also painted, to see that they are visible, that most differ
 * from one another and that no name is shared with IconPainter. Names of the wrong form must be
 * refused.
 */
#include "client/ItemIconPainter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "ClientTestSupport.h"
#include "client/IconPainter.h"
#include "items/ItemConfig.h"

namespace zorvic::client {
namespace {

using test_support::Coverage;
using test_support::kIconSize;

TEST(ItemIconPainterTest, EveryIconTheItemDataNamesIsPaintedAndTheyDiffer) {
    std::string error;
    const auto config = items::ItemConfig::Load(std::filesystem::path(ZORVIC_DATA_DIR) / "items.json", error);
    ASSERT_TRUE(config) << error;
    // Three icons stand alone in the config; the loops add one for each class of an item type and
    // one for each tier of a tool.
    std::vector<std::string> named = {config->ringIcon, config->chestIcon, config->randomIcon};
    for (const auto& [type, data] : config->itemData) {
        for (const auto& [itemClass, icon] : data.icons) named.push_back(icon);
    }
    for (const auto& [type, tiers] : config->toolsData) {
        for (const auto& [tier, data] : tiers) named.push_back(data.icon);
    }
    const auto& names = ItemIconPainter::Names();
    for (const std::string& name : named) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    // Holds the pixels of the icons painted so far, so each new one is compared with those before
    // it. Only an exact match counts as looking alike.
    std::vector<std::vector<std::uint8_t>> seen;
    for (const std::string& name : names) {
        const auto icon = ItemIconPainter::Paint(name, kIconSize, {0.9f, 0.3f, 0.3f, 1});
        ASSERT_TRUE(icon) << name;
        EXPECT_GT(Coverage(*icon), 0.12f) << name;
        // The two painters must not share a name, or which picture a name means would depend on
        // which of them is asked first.
        EXPECT_FALSE(IconPainter::Paint(name, kIconSize)) << name << " is also a resource or symbol name";
        // All icons are painted in one tint here, so tiers of a tool, which are told apart by
        // tint, are left out of the comparison, as is "Rays".
        if (!name.starts_with("Hatchet") && !name.starts_with("PickAxe") && name != "Rays") {
            EXPECT_EQ(std::find(seen.begin(), seen.end(), icon->Pixels()), seen.end()) << name << " looks like another";
            seen.push_back(icon->Pixels());
        }
    }
    // Tool tiers differ by their colour.
    EXPECT_NE(ItemIconPainter::Paint("Hatchet3", kIconSize, {1, 0, 0, 1})->Pixels(),
              ItemIconPainter::Paint("Hatchet3", kIconSize, {0, 0, 1, 1})->Pixels());
    // Near misses must fail as well: tier numbers 0 and 16, a letter after the number, and item
    // names that are incomplete or not known.
    for (const char* unknown : {"ItemSword", "ItemSwordIce", "Hatchet0", "Hatchet16", "PickAxe1x", "Ring"}) {
        EXPECT_FALSE(ItemIconPainter::Paint(unknown, kIconSize)) << unknown;
    }
}

// The marks the interface data names (each element's icon, the one for items
// without an element, the lock) and the bag button are painted, so no item
// view shows a blank.
TEST(ItemIconPainterTest, TheMarksTheInterfaceNamesArePainted) {
    std::ifstream in(std::filesystem::path(ZORVIC_DATA_DIR) / "scenes" / "main.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::vector<std::string> named;
    // The search calls itself, so it is held in a std::function that the lambda captures by
    // reference.
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (node.contains("classData")) {
                // A node with "classData" must also have the two sprite fields read below, since
                // looking up a missing key on a const node is not allowed.
                for (const auto& [itemClass, data] : node["classData"].items()) named.push_back(data["icon"]);
                named.push_back(node["noClassSprite"]);
                named.push_back(node["lockedSprite"]);
            }
            for (const auto& [key, value] : node.items()) find(value);
        } else if (node.is_array()) {
            for (const auto& value : node) find(value);
        }
    };
    find(scene);
    // Each matching node adds its class icons and two more marks, so a single node with three
    // classes gives 5. The count also catches a search that found nothing.
    ASSERT_EQ(named.size(), 5u);
    named.push_back("Bag");  // the main screen's bag button
    const auto& names = ItemIconPainter::Names();
    for (const std::string& name : named)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

}  // namespace
}  // namespace zorvic::client
