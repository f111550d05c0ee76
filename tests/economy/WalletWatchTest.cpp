// A wallet watch hears the amounts of its price's kinds, and nothing once it goes.
#include "economy/WalletWatch.h"

#include <gtest/gtest.h>

#include <optional>

#include "TestSupport.h"
#include "economy/ResourceSpriteNames.h"
#include "economy/ResourcesInitializer.h"

namespace zorvic::economy {
namespace {

using enum ResourceType;

// Fills the wallet first, because a watch can only listen to kinds that already have a holder.
class WalletWatchTest : public testing::GameTest {
protected:
    WalletWatchTest() { ResourcesInitializer::Fill(wallet); }
    ~WalletWatchTest() override { ResourceTypes::strings.clear(); }
    // Reads the amount and assigns the sum, so one call raises one event.
    void Add(ResourceType type, float amount) { wallet.GetResource(type).SetValue(wallet[type] + amount); }
    ResourcesData wallet;
};

TEST_F(WalletWatchTest, HearsThePricesKindsUntilResetOrGone) {
    int heard = 0;
    // Held in an `optional` so that the watch can be destroyed midway. `watch->Reset()` stops the
    // listening, while `watch.reset()` ends the watch itself.
    std::optional<WalletWatch> watch(std::in_place);
    ASSERT_TRUE(watch->Watch(wallet, Cost{{Gold, 10}, {Wood, 5}}, [&] { ++heard; }));
    Add(Gold, 1);
    Add(Wood, 1);
    EXPECT_EQ(heard, 2);
    Add(Stone, 1);
    EXPECT_EQ(heard, 2) << "not a kind of the price";
    // Three kinds change but Stone is not watched, so the count goes from 2 to 4.
    wallet -= Cost{{Gold, 1}, {Wood, 1}, {Stone, 1}};
    EXPECT_EQ(heard, 4) << "one change of each kind of the price";

    // Watching another price forgets the first.
    ASSERT_TRUE(watch->Watch(wallet, Cost{{Stone, 3}}, [&] { ++heard; }));
    Add(Gold, 1);
    Add(Stone, 1);
    // Gold is no longer heard and Stone is: 4 + 1 = 5.
    EXPECT_EQ(heard, 5);
    watch->Reset();
    Add(Stone, 1);
    EXPECT_EQ(heard, 5);
    ASSERT_TRUE(watch->Watch(wallet, Cost{{Stone, 3}}, [&] { ++heard; }));
    watch.reset();
    Add(Stone, 1);
    EXPECT_EQ(heard, 5) << "gone with the watch";
}

TEST_F(WalletWatchTest, AKindWithoutAHolderWatchesNothing) {
    ResourcesData bare;
    // Asking for Gold creates its holder; Wood stays without one.
    bare.GetResource(Gold);
    int heard = 0;
    WalletWatch watch;
    // Watching is all or nothing: the missing Wood makes the call fail, and no listener may stay
    // behind on Gold.
    EXPECT_FALSE(watch.Watch(bare, Cost{{Gold, 1}, {Wood, 1}}, [&] { ++heard; }));
    bare.GetResource(Gold).SetValue(5);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(watch.Watch(bare, Cost{}, [&] { ++heard; })) << "an empty price has nothing to miss";
}

}  // namespace
}  // namespace zorvic::economy
