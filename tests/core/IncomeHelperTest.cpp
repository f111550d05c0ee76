/*
 * Checks when the play time kept by IncomeHelper reaches the save file, and that it goes on from a
 * stored value. The fixture puts an SQLite store in place of the usual one and loads a scene whose
 * ProcessSystem drives the helper. Tests run frames, flush or destroy the engine, then compare the
 * stored text with FloatCodec's text for the last value.
 */
#include "core/IncomeHelper.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/CoreEngineTest.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace zorvic::core {
namespace {

// The play time changes every frame but reaches the save file only when it
// is flushed and when the game goes; a real SQLite file shows what a restart
// would read.
class IncomeHelperTest : public testing::CoreEngineTest {
protected:
    IncomeHelperTest() {
        save = platform::SqliteKeyValueStore::Open(dir / "save.db");
        platform::Service<platform::IKeyValueStore>::Set(save.get());
        Write("scenes/main.json", R"({"objects": [
            {"name": "IncomeHelper", "behaviours": [{"type": "IncomeHelper"}, {"type": "ProcessableProvider"}]},
            {"name": "Systems", "behaviours": [{"type": "WorldSystems", "fields": {"update": [{"type": "ProcessSystem"}]}}]}
        ]})");
    }
    ~IncomeHelperTest() override {
        // The scenes write their last play time as they go, so the engine must be destroyed while
        // the store is still set and open.
        engine.reset();
        platform::Service<platform::IKeyValueStore>::Unset(save.get());
    }

    std::string Reopened() {
        // Closes the store before opening the file again, so the value read comes from disk and
        // not from pending writes.
        save.reset();
        return platform::SqliteKeyValueStore::Open(dir / "save.db")->GetString("playTime", "absent");
    }

    std::unique_ptr<platform::SqliteKeyValueStore> save;
};

TEST_F(IncomeHelperTest, ThePlayTimeIsSavedByEachFlushAndWhenTheGameGoes) {
    LoadNow("main");
    Frames(120);
    auto* helper = platform::Service<IncomeHelper>::Find();
    ASSERT_NE(helper, nullptr);
    const float flushed = helper->playTime.Value();
    // 120 frames make about two seconds; 1.9 leaves room for rounding.
    EXPECT_GT(flushed, 1.9f);
    EXPECT_FALSE(save->HasKey("playTime")) << "nothing is written frame by frame";
    save->Flush();
    EXPECT_EQ(save->GetString("playTime", ""), FloatCodec::ToText(flushed));
    EXPECT_EQ(save->PendingWrites(), 0u);

    Frames(90);
    const float last = helper->playTime.Value();
    EXPECT_GT(last, flushed);
    EXPECT_EQ(save->GetString("playTime", ""), FloatCodec::ToText(flushed)) << "held until the next flush";
    engine.reset();  // the scenes go first, as when the game quits
    EXPECT_EQ(Reopened(), FloatCodec::ToText(last));
}

TEST_F(IncomeHelperTest, ASavedPlayTimeGoesOnFromWhereItWas) {
    save->SetString("playTime", "3600.5");
    LoadNow("main");
    Frames(60);
    auto* helper = platform::Service<IncomeHelper>::Find();
    ASSERT_NE(helper, nullptr);
    EXPECT_GT(helper->playTime.Value(), 3601.0f);
    // 3600.5 s plus about one second is some 3601.5 s, which is 60 whole minutes.
    EXPECT_EQ(helper->GetCountMinit(), 60);
    const float last = helper->playTime.Value();
    engine.reset();
    EXPECT_EQ(Reopened(), FloatCodec::ToText(last));
}

}  // namespace
}  // namespace zorvic::core
