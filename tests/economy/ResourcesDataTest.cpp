#include "economy/ResourcesData.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "economy/ResourceTypes.h"
#include "economy/ResourceView.h"
#include "economy/ResourcesInitializer.h"
#include "platform/Service.h"

namespace zorvic::economy {
namespace {

using enum ResourceType;

TEST(ResourceType, HasTheTwentyThreeNamesInOrder) {
    EXPECT_EQ(kResourceTypeCount, 23u);
    const std::pair<ResourceType, std::string_view> cases[] = {{Gold, "Gold"},
                                                               {Wood, "Wood"},
                                                               {MoonEssence, "MoonEssence"},
                                                               {UltimateSubstance, "UltimateSubstance"},
                                                               {LuckyCoin, "LuckyCoin"},
                                                               {Crystal, "Crystal"},
                                                               {BronzeIgnot, "BronzeIgnot"},
                                                               {SmithWheelTicket, "SmithWheelTicket"},
                                                               {Key6, "Key6"}};
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(ResourceTypeName(type), name);
        EXPECT_EQ(ParseResourceType(name), type);
    }
    EXPECT_EQ(static_cast<int>(Key6), 22);
    EXPECT_EQ(ResourceTypeName(static_cast<ResourceType>(23)), "");
    EXPECT_EQ(ParseResourceType("gold"), std::nullopt);
}

class WalletTest : public testing::GameTest {
protected:
    WalletTest() { ResourcesInitializer(wallet).OnCreate(); }
    ~WalletTest() override { ResourceTypes::strings.clear(); }
    ResourcesData wallet;
};

TEST_F(WalletTest, InitializerBindsEveryKindToItsKeyAndNamesIt) {
    ASSERT_EQ(wallet.resources.size(), 23u);
    for (const ResourceType type : AllResourceTypes()) {
        EXPECT_EQ(wallet.resources.at(type).amount->name, ResourceTypeName(type));
        EXPECT_EQ(ResourceTypes::strings.at(type), ResourceTypeName(type));
    }
    store.SetString("Crystal", "42.5");
    EXPECT_EQ(wallet[Crystal], 42.5f);
    wallet.GetResource(Key3).SetValue(2);
    EXPECT_EQ(store.GetString("Key3", ""), "2");

    // A second start-up neither fails nor keeps the old holders.
    const auto* before = wallet.resources.at(Gold).amount.get();
    ResourcesInitializer(wallet).OnCreate();
    EXPECT_NE(wallet.resources.at(Gold).amount.get(), before);
}

TEST_F(WalletTest, AtLeastAgainstStrictlyMoreAtEqualAmounts) {
    wallet.GetResource(Gold).SetValue(100);
    const Cost hundred{{Gold, 100}};
    EXPECT_TRUE(wallet >= hundred);
    EXPECT_FALSE(wallet > hundred);
    EXPECT_TRUE(wallet > (Cost{{Gold, 99}}));
    EXPECT_FALSE(wallet >= (Cost{{Gold, 100}, {Wood, 1}})) << "every entry must be held";
}

TEST_F(WalletTest, AddingAndTakingWriteThroughAndRaiseEachEntryOnce) {
    int goldChanges = 0;
    int woodChanges = 0;
    int stoneChanges = 0;
    wallet.GetResource(Gold).OnValueChanged.Add([&] { ++goldChanges; });
    wallet.GetResource(Wood).OnValueChanged.Add([&] { ++woodChanges; });
    wallet.GetResource(Stone).OnValueChanged.Add([&] { ++stoneChanges; });

    ResourcesData& result = wallet + Cost{{Gold, 10.5f}, {Wood, 3}};
    EXPECT_EQ(&result, &wallet);
    EXPECT_EQ(goldChanges, 1);
    EXPECT_EQ(woodChanges, 1);
    EXPECT_EQ(stoneChanges, 0);
    EXPECT_EQ(wallet[Gold], 10.5f);
    EXPECT_EQ(store.GetString("Gold", ""), "10.5");

    wallet - Cost{{Wood, 5}};  // taking does not test affordability
    EXPECT_EQ(wallet[Wood], -2.0f);
    EXPECT_EQ(woodChanges, 2);
}

TEST_F(WalletTest, SharedHoldersSeeEveryChange) {
    auto held = wallet.resources.at(Rune).amount;
    wallet + Cost{{Rune, 4}};
    EXPECT_EQ(held->Value(), 4.0f);
    held->SetValue(held->Value() + 1);
    EXPECT_EQ(wallet[Rune], 5.0f);
}

TEST_F(WalletTest, ViewShowsTheAmountAndFollowsItsChanges) {
    wallet.icons[Wood] = "WoodIcon";
    ResourceView view(Wood);
    view.OnFirstFrame();
    EXPECT_FALSE(view.IsBound()) << "no wallet is registered yet";

    platform::Service<ResourcesData>::Set(&wallet);
    wallet.GetResource(Wood).SetValue(1500);
    view.OnFirstFrame();
    EXPECT_TRUE(view.IsBound());
    EXPECT_EQ(view.iconSprite, "WoodIcon");
    EXPECT_EQ(view.text, "1.5K");
    wallet + Cost{{Wood, 0.5f}, {Gold, 7}};
    EXPECT_EQ(view.text, "1.50K");
    wallet - Cost{{Wood, 1499}};
    EXPECT_EQ(view.text, "1.5");

    ResourceView stone(Stone);
    stone.OnFirstFrame();
    EXPECT_EQ(stone.iconSprite, "Stone") << "a kind without an authored icon uses its sprite name";
    EXPECT_EQ(stone.text, "0");
}

TEST_F(WalletTest, ViewGoingAwayUnsubscribes) {
    platform::Service<ResourcesData>::Set(&wallet);
    auto& gold = wallet.GetResource(Gold);
    const auto before = gold.OnValueChanged.Count();
    {
        ResourceView view(Gold);
        view.OnFirstFrame();
        EXPECT_EQ(gold.OnValueChanged.Count(), before + 1);
    }
    EXPECT_EQ(gold.OnValueChanged.Count(), before);
    gold.SetValue(3);  // must not reach the destroyed view
}

}  // namespace
}  // namespace zorvic::economy
