#include "items/DropRandomStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ItemsTestSupport.h"
#include "platform/base/DateText.h"

namespace zorvic::items {
namespace {

using testing::ItemsTest;

class DropStreamTest : public ItemsTest {
protected:
    DropRandomStream& Stream(int n) { return *inventory->listDrops[static_cast<std::size_t>(n - 1)]; }

    // Successes in `kills` tests with the count held at `count`: each test then
    // has the same chance, so the total is binomial.
    int DropsAtCount(DropRandomStream& stream, int count, float hp, float coef, int kills) {
        int drops = 0;
        for (int i = 0; i < kills; ++i) {
            stream.countDropped.SetValue(count);
            drops += stream.TestDropOnKill(hp, coef) ? 1 : 0;
        }
        return drops;
    }
};

TEST_F(DropStreamTest, TheFirstCommonDropOfADayComesOnceInTwentyKillsOfABaselineEnemy) {
    DropRandomStream& stream = Stream(1);
    EXPECT_FLOAT_EQ(stream.Chance(200, 1), 1.0f / 20);
    stream.countDropped.SetValue(1);
    EXPECT_NEAR(stream.getCountMob(1), 25.01f, 0.01f);
    EXPECT_FLOAT_EQ(stream.Chance(200, 1), 1.0f / stream.getCountMob(1));
}

// A seeded run of many kills against the rate the rule gives. The bounds are
// five standard deviations: a fair run misses them about once in two million,
// and a rule off by a tenth of its rate lands outside them.
TEST_F(DropStreamTest, SeededRunsDropAtTheExpectedRate) {
    struct Case {
        int stream;
        int count;
        float hp;
        float coef;
        double chance;
    };
    const Case cases[] = {
        {1, 0, 200, 1, 1.0 / 20},                              // baseline enemy
        {1, 0, 100, 1, 0.5 / 20},                              // half the baseline weighs half
        {1, 3, 5000, 1.5f, 1.5 / (std::pow(30.0, 0.7) + 20)},  // luck 50, later in the day
        {2, 0, 150, 1, std::pow(0.25, 1.5) / 50},              // weak enemy, stream 2
        {3, 1, 2000, 10, 10.0 / 700},                          // a boss kill
        {4, 0, 20000, 10, 10.0 / 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stream " + std::to_string(c.stream) + ", hp " + std::to_string(c.hp));
        // Enough kills that five deviations stay within a tenth of the expected count.
        const int kills = static_cast<int>(std::max(200000.0, 2600 / c.chance));
        const int drops = DropsAtCount(Stream(c.stream), c.count, c.hp, c.coef, kills);
        const double expected = kills * c.chance;
        const double sd = std::sqrt(kills * c.chance * (1 - c.chance));
        EXPECT_NEAR(drops, expected, 5 * sd);
        ASSERT_LT(5 * sd, 0.1 * expected);  // the bound itself is tight enough to tell
    }
}

TEST_F(DropStreamTest, WeakEnemiesWeighLessByStream) {
    EXPECT_FLOAT_EQ(Stream(1).Chance(100, 20), 0.5f);
    EXPECT_FLOAT_EQ(Stream(3).Chance(100, 300), 0.0025f);
    EXPECT_FLOAT_EQ(Stream(2).Chance(600, 50), 1.0f);
    EXPECT_FLOAT_EQ(Stream(4).Chance(1e6f, 2000), 1.0f);
}

TEST_F(DropStreamTest, EachDropIsCountedAndSaved) {
    DropRandomStream& stream = Stream(1);
    int drops = 0;
    for (int i = 0; i < 2000; ++i) drops += stream.TestDropOnKill(200, 1) ? 1 : 0;
    EXPECT_GT(drops, 0);
    EXPECT_EQ(stream.countDropped.Value(), drops);
    EXPECT_EQ(store.GetInt("DropRandomStream_Stream1", -1), drops);
    ResetInventory();
    EXPECT_EQ(Stream(1).countDropped.Value(), drops);
    Stream(1).Refresh();
    EXPECT_EQ(store.GetInt("DropRandomStream_Stream1", -1), 0);
}

TEST_F(DropStreamTest, PeriodsResetAtTheFirstKillAfterUtcMidnight) {
    const auto at = [](const char* text) { return *platform::DateText::ParseIso8601(text); };
    // 2026-01-01 is a boundary of the one-, two- and three-day periods counted from 1970.
    clock.Set(at("2026-01-01T23:59:00Z"));
    for (int n = 1; n <= 4; ++n) {
        Stream(n).Chance(1, 1);  // a stream never used before resets on its first test
        EXPECT_EQ(Stream(n).lastRefresh.Value(), at("2026-01-01T23:59:00Z"));
        Stream(n).countDropped.SetValue(5);
    }
    clock.Set(at("2026-01-01T23:59:59Z"));
    Stream(1).Chance(1, 1);
    EXPECT_EQ(Stream(1).countDropped.Value(), 5);

    clock.Set(at("2026-01-02T00:00:00Z"));
    EXPECT_EQ(Stream(1).countDropped.Value(), 5);  // nothing happens at midnight itself
    for (int n = 1; n <= 4; ++n) Stream(n).Chance(1, 1);
    EXPECT_EQ(Stream(1).countDropped.Value(), 0);
    EXPECT_EQ(Stream(2).countDropped.Value(), 0);
    EXPECT_EQ(Stream(1).lastRefresh.Value(), at("2026-01-02T00:00:00Z"));
    EXPECT_EQ(Stream(3).countDropped.Value(), 5);
    EXPECT_EQ(Stream(4).countDropped.Value(), 5);

    clock.Set(at("2026-01-03T08:00:00Z"));
    for (int n = 1; n <= 4; ++n) Stream(n).Chance(1, 1);
    EXPECT_EQ(Stream(3).countDropped.Value(), 0);  // every second midnight
    EXPECT_EQ(Stream(4).countDropped.Value(), 5);
    clock.Set(at("2026-01-04T00:00:01Z"));
    Stream(4).Chance(1, 1);
    EXPECT_EQ(Stream(4).countDropped.Value(), 0);  // every third
}

}  // namespace
}  // namespace zorvic::items
