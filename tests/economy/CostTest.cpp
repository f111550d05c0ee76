/*
 * Checks prices as ordered lists of resource amounts: how entries are set and added, and how a
 * price is turned into sprite text. Entry order counts because the texts follow it. The coloured
 * form also needs a wallet, against which each entry is compared on its own. Loot is covered
 * through its conversion into a price and its own text.
 */
#include "economy/Cost.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "economy/CostExtensions.h"
#include "economy/LootResourcesExtension.h"
#include "economy/ResourceSpriteNames.h"
#include "economy/ResourcesData.h"

namespace zorvic::economy {
namespace {

using enum ResourceType;

TEST(Cost, KeepsTheOrderEntriesWereFirstSet) {
    Cost cost;
    cost.Set(Wood, 5);
    cost.Set(Gold, 7);
    cost.Set(Wood, 9);  // replaced in place, not moved to the end
    ASSERT_EQ(cost.GetResources().size(), 2u);
    EXPECT_EQ(cost.GetResources()[0], Cost::Entry(Wood, 9.0f));
    EXPECT_EQ(cost.GetResources()[1], Cost::Entry(Gold, 7.0f));
    EXPECT_EQ(cost[Gold], 7.0f);
    EXPECT_EQ(cost[Rune], 0.0f);
    EXPECT_EQ(cost.GetResources().size(), 2u) << "reading an absent kind adds no entry";
}

TEST(Cost, PlusChangesTheLeftPriceItself) {
    Cost price{{Gold, 100}};
    const Cost extra{{Wood, 20}, {Gold, 50}};
    // The binary `+` returns its left operand, not a new price: Gold becomes 100 + 50 = 150 in
    // place, and Wood is appended after it.
    Cost& sum = price + extra;
    EXPECT_EQ(&sum, &price);
    EXPECT_EQ(price, (Cost{{Gold, 150}, {Wood, 20}}));
    EXPECT_EQ(extra, (Cost{{Wood, 20}, {Gold, 50}}));

    Cost copy = price;  // a caller that needs the unchanged price copies it first
    copy + extra;
    EXPECT_EQ(price[Gold], 150.0f);
    EXPECT_EQ(copy[Gold], 200.0f);

    Cost twice{{Rune, 3}};
    // Both sides are the same object here, so the sum must read each amount before changing it: 3
    // + 3 = 6.
    twice += twice;
    EXPECT_EQ(twice[Rune], 6.0f);
}

class CostTextTest : public testing::GameTest {
protected:
    ResourcesData wallet;
};

// With no entries there is nothing the wallet could fail, so even the strict comparison holds for
// an empty wallet.
TEST_F(CostTextTest, EmptyPriceIsAffordableAndHasEmptyTexts) {
    const Cost empty;
    EXPECT_TRUE(wallet >= empty);
    EXPECT_TRUE(wallet > empty);
    EXPECT_EQ(empty.ToString(), "");
    EXPECT_EQ(CostExtensions::ToStringCost(empty, true), "");
    EXPECT_EQ(CostExtensions::ToColoredCost(empty, wallet, true, true), "");
}

// `ToString` puts nothing between entries, while `ToStringCost` ends each one, including the last,
// with a space and, on request, a line break.
TEST_F(CostTextTest, PlainTextsFollowEntryOrder) {
    const Cost cost{{MoonEssence, 12}, {Gold, 1234}};
    EXPECT_EQ(cost.ToString(), "<sprite=\"MoonEssence\" index=0> 12<sprite=\"Gold\" index=0> 1.23K");
    EXPECT_EQ(CostExtensions::ToStringCost(cost, false),
              "<sprite=\"MoonEssence\" index=0> 12 <sprite=\"Gold\" index=0> 1.23K ");
    EXPECT_EQ(CostExtensions::ToStringCost(cost, true),
              "<sprite=\"MoonEssence\" index=0> 12 \n<sprite=\"Gold\" index=0> 1.23K \n");
}

// The first flag adds the held amount, as in 100/150, and the second a line break. Holding exactly
// the price, 20 of 20 Wood, counts as payable and stays white.
TEST_F(CostTextTest, ColouredTextMarksWhatTheWalletCannotPay) {
    wallet.GetResource(Gold).SetValue(100);
    wallet.GetResource(Wood).SetValue(20);
    const Cost gold{{Gold, 150}};
    EXPECT_EQ(CostExtensions::ToColoredCost(gold, wallet, true, false),
              "<sprite=\"Gold\" index=0> <color=#FF4444>100/150</color> ");
    const Cost mixed{{Wood, 20}, {Gold, 150}};
    EXPECT_EQ(CostExtensions::ToColoredCost(mixed, wallet, false, true),
              "<sprite=\"Wood\" index=0> <color=white>20</color> \n"
              "<sprite=\"Gold\" index=0> <color=#FF4444>150</color> \n");
}

TEST(LootResources, BecomesAPriceAndALootLine) {
    // The name table is static; clearing it keeps names left by an earlier test from deciding the
    // sprite names expected here.
    ResourceTypes::strings.clear();
    const LootResources loot{{{Stone, 3}, {Gold, 1500}}};
    EXPECT_EQ(LootResourcesExtension::ToCost(loot), (Cost{{Stone, 3}, {Gold, 1500}}));
    EXPECT_EQ(LootResourcesExtension::ToStringCost(loot),
              "<sprite=\"Stone\" index=0> 3<sprite=\"Gold\" index=0> 1.5K");
    EXPECT_EQ(LootResourcesExtension::ToStringCost({}), "");
}

}  // namespace
}  // namespace zorvic::economy
