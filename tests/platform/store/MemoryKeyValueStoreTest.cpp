#include "platform/store/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

namespace zorvic::platform {
namespace {

// An entry rewritten in place (every frame, for some) must still read back as
// the last write, whatever kind it held before.
TEST(MemoryKeyValueStoreTest, RewritesKeepTheLastValueAcrossKinds) {
    MemoryKeyValueStore store;
    store.SetString("playTime", "1.5");
    store.SetString("playTime", "123456789.123456789 longer than a short text");
    store.SetString("playTime", "2");
    EXPECT_EQ(store.GetString("playTime", "?"), "2");

    store.SetInt("kind", 4);
    store.SetString("kind", "text now");
    EXPECT_EQ(store.GetString("kind", "?"), "text now");
    EXPECT_EQ(store.GetInt("kind", -1), -1);
    store.SetInt("kind", 9);
    store.SetInt("kind", 10);
    EXPECT_EQ(store.GetInt("kind", -1), 10);
    EXPECT_EQ(store.GetString("kind", "?"), "?");

    const std::vector<StoreEntry> expected{{"kind", std::int64_t{10}}, {"playTime", std::string("2")}};
    EXPECT_EQ(store.Entries(), expected);
    EXPECT_EQ(store.writeCount, 7);
}

}  // namespace
}  // namespace zorvic::platform
