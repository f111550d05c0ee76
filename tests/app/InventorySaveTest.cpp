// The inventory in a real SQLite save, through the binary: a list with one
// damaged item text loads everything else, says so, and keeps the original.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunProgram.h"
#include "TestSupport.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace zorvic::testing {
namespace {

// The texts after the run are compared byte for byte, so the key order and number form here must
// be the ones the save ends up holding.
constexpr const char* kShield =
    R"({"itemType":1,"itemClassType":3,"rarity":2,"isEquiped":true,"level":3,"maxLevel":60,"configType":1,"wrappers":[]})";
constexpr const char* kBoots =
    R"({"itemType":5,"itemClassType":0,"rarity":0,"isEquiped":false,"level":1,"maxLevel":10,"configType":5,"wrappers":[]})";
constexpr const char* kRing =
    R"({"ringCost":2000.0,"ringPower":10.0,"rarity":0,"isEquiped":true,"level":1,"maxLevel":18,"configType":0,"wrappers":[{"statType":0,"statModType":0,"suffix":"","baseValue":7.25}]})";

TEST(InventorySaveTest, ADamagedItemTextLosesNothingInARealSave) {
    TempDir dir;
    const auto save = dir / "save.db";
    // Pieces are joined by "/". The middle one breaks off inside a key, so the list splits into
    // shield, fragment and boots, and the fragment is "piece 2 of 3".
    const std::string damaged = std::string(kShield) + "/{\"itemType\":2,\"rar" + "/" + kBoots;
    {
        // The block closes this store before the separate process opens the same file.
        auto store = platform::SqliteKeyValueStore::Open(save);
        store->SetString("inventory_equipables", damaged);
        store->SetString("inventory_rings", kRing);
        store->Flush();
    }
    const ProgramResult run = RunZorvic({"sim", "--seconds", "2", "--save", save.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("piece 2 of 3 in \"inventory_equipables\" does not read"), std::string::npos)
        << run.err;
    const auto summary = nlohmann::json::parse(run.out);
    EXPECT_EQ(summary["inventory"]["equipables"], 2);
    EXPECT_EQ(summary["inventory"]["rings"], 1);
    // The shield and the ring carry isEquiped true and the boots false, so two of the three loaded
    // items are worn.
    EXPECT_EQ(summary["inventory"]["equipped"].size(), 2u);

    {
        auto store = platform::SqliteKeyValueStore::Open(save);
        // The backup is the whole old list, good pieces included, while the main key keeps just
        // the pieces that read.
        EXPECT_EQ(store->GetString("inventory_equipables.unreadable", ""), damaged);
        EXPECT_EQ(store->GetString("inventory_equipables", ""), std::string(kShield) + "/" + kBoots);
        EXPECT_EQ(store->GetString("inventory_rings", ""), kRing);
        // A list that reads in full gets no backup key.
        EXPECT_FALSE(store->HasKey("inventory_rings.unreadable"));
    }
    // A second run reads the mended list cleanly and keeps the first original.
    const ProgramResult again = RunZorvic({"sim", "--seconds", "2", "--save", save.string()});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.err.find("does not read"), std::string::npos) << again.err;
    auto store = platform::SqliteKeyValueStore::Open(save);
    EXPECT_EQ(store->GetString("inventory_equipables.unreadable", ""), damaged);
}

}  // namespace
}  // namespace zorvic::testing
