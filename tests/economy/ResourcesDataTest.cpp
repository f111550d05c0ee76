/*
 * Checks the wallet, the initializer that fills it and the view that shows one amount of it. The
 * initializer gives each kind a saved holder and a name, the wallet's operators change those
 * holders, and their events carry a change on to the view's label. The initializer has to run
 * before a view's first frame, since the view looks up the registered wallet then. The name table
 * is static, so the fixtures clear it when they go.
 */
#include "economy/ResourcesData.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "economy/ResourceSpriteNames.h"
#include "economy/ResourceView.h"
#include "economy/ResourcesInitializer.h"
#include "platform/base/Service.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace zorvic::economy {
namespace {

using enum ResourceType;

// The values run from 0 to 22, so 23 is the first one out of range and gets an empty name. Parsing
// is case-sensitive: "gold" is no kind at all.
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
    // Calls the static `Fill` directly, so these tests need neither a scene nor a registered
    // wallet.
    WalletTest() { ResourcesInitializer::Fill(wallet); }
    ~WalletTest() override { ResourceTypes::strings.clear(); }
    ResourcesData wallet;
};

TEST_F(WalletTest, InitializerBindsEveryKindToItsKeyAndNamesIt) {
    ASSERT_EQ(wallet.resources.size(), 23u);
    for (const ResourceType type : AllResourceTypes()) {
        EXPECT_EQ(wallet.resources.at(type).amount->name, ResourceTypeName(type));
        EXPECT_EQ(ResourceTypes::strings.at(type), ResourceTypeName(type));
    }
    // This works because nothing has read Crystal yet: a holder loads its entry on the first read
    // and answers from its cache afterwards.
    store.SetString("Crystal", "42.5");
    EXPECT_EQ(wallet[Crystal], 42.5f);
    wallet.GetResource(Key3).SetValue(2);
    EXPECT_EQ(store.GetString("Key3", ""), "2");

    // A second start-up neither fails nor keeps the old holders.
    const auto* before = wallet.resources.at(Gold).amount.get();
    ResourcesInitializer::Fill(wallet);
    EXPECT_NE(wallet.resources.at(Gold).amount.get(), before);
}

// At 100 held against 100 asked, `>=` passes and `>` does not. A kind that is short fails the
// whole comparison: the missing Wood outweighs the sufficient Gold.
TEST_F(WalletTest, AtLeastAgainstStrictlyMoreAtEqualAmounts) {
    wallet.GetResource(Gold).SetValue(100);
    const Cost hundred{{Gold, 100}};
    EXPECT_TRUE(wallet >= hundred);
    EXPECT_FALSE(wallet > hundred);
    EXPECT_TRUE(wallet > (Cost{{Gold, 99}}));
    EXPECT_FALSE(wallet >= (Cost{{Gold, 100}, {Wood, 1}})) << "every entry must be held";
}

// The operators go through the holders, so a change is saved and announced like a direct
// assignment. Kinds that are not in the price raise nothing.
TEST_F(WalletTest, AddingAndTakingWriteThroughAndRaiseEachEntryOnce) {
    int goldChanges = 0;
    int woodChanges = 0;
    int stoneChanges = 0;
    wallet.GetResource(Gold).OnValueChanged.Add([&] { ++goldChanges; });
    wallet.GetResource(Wood).OnValueChanged.Add([&] { ++woodChanges; });
    wallet.GetResource(Stone).OnValueChanged.Add([&] { ++stoneChanges; });

    // As with prices, the operator changes its left operand and returns a reference to it.
    ResourcesData& result = wallet + Cost{{Gold, 10.5f}, {Wood, 3}};
    EXPECT_EQ(&result, &wallet);
    EXPECT_EQ(goldChanges, 1);
    EXPECT_EQ(woodChanges, 1);
    EXPECT_EQ(stoneChanges, 0);
    EXPECT_EQ(wallet[Gold], 10.5f);
    EXPECT_EQ(store.GetString("Gold", ""), "10.5");

    wallet - Cost{{Wood, 5}};  // taking does not test affordability
    // 3 - 5 leaves -2: the amount is not clamped at zero, so callers have to compare the wallet
    // with the price before they take.
    EXPECT_EQ(wallet[Wood], -2.0f);
    EXPECT_EQ(woodChanges, 2);
}

TEST_F(WalletTest, SharedHoldersSeeEveryChange) {
    // Copies the shared pointer, not the amount, so the wallet and `held` keep working on one
    // holder: 0 + 4 through the wallet, then + 1 through `held`, gives 5 on both sides.
    auto held = wallet.resources.at(Rune).amount;
    wallet + Cost{{Rune, 4}};
    EXPECT_EQ(held->Value(), 4.0f);
    held->SetValue(held->Value() + 1);
    EXPECT_EQ(wallet[Rune], 5.0f);
}

class ResourceViewTest : public testing::GameTest {
protected:
    ~ResourceViewTest() override { ResourceTypes::strings.clear(); }

    ResourceView& AddView(ResourceType type, platform::Image* image, platform::Text* label) {
        return scene.CreateObject("View").AddBehaviour<ResourceView>(type, image, label);
    }

    platform::Scene scene{"hud"};
    ResourcesData wallet;
    platform::Image icon;
    platform::Text text;
};

// The wallet can be found through `Service` only while the initializer's object lives. `Destroy`
// is followed by a flush, after which the registration is gone.
TEST_F(ResourceViewTest, InitializerFillsAndRegistersTheWalletWhenCreated) {
    auto& holder = scene.CreateObject("Wallet");
    holder.AddBehaviour<ResourcesInitializer>(wallet);
    EXPECT_EQ(platform::Service<ResourcesData>::Find(), &wallet);
    EXPECT_EQ(wallet.resources.size(), 23u);
    holder.Destroy();
    scene.FlushDestroyed();
    EXPECT_EQ(platform::Service<ResourcesData>::Find(), nullptr);
}

TEST_F(ResourceViewTest, ShowsTheAmountOnItsFirstFrameAndFollowsItsChanges) {
    scene.CreateObject("Wallet").AddBehaviour<ResourcesInitializer>(wallet);
    wallet.icons[Wood] = "WoodIcon";
    wallet.GetResource(Wood).SetValue(1500);
    // The view is created after the amount is set, and its label must still be empty: binding and
    // the first text wait for the first frame.
    auto& view = AddView(Wood, &icon, &text);
    EXPECT_EQ(text.GetText(), "") << "nothing before the first frame";

    scene.RunFirstFrames();
    EXPECT_TRUE(view.IsBound());
    EXPECT_EQ(icon.sprite, "WoodIcon");
    EXPECT_EQ(text.GetText(), "1.5K");
    // 1500 + 0.5 changes the label from "1.5K" to "1.50K", which shows that it was redrawn. Taking
    // 1499 then leaves 1.5, below the point where amounts are shortened to K.
    wallet + Cost{{Wood, 0.5f}, {Gold, 7}};
    EXPECT_EQ(text.GetText(), "1.50K");
    wallet - Cost{{Wood, 1499}};
    EXPECT_EQ(text.GetText(), "1.5");

    platform::Image stoneIcon;
    platform::Text stoneText;
    AddView(Stone, &stoneIcon, &stoneText);
    scene.RunFirstFrames();
    EXPECT_EQ(stoneIcon.sprite, "Stone") << "a kind without an authored icon uses its sprite name";
    EXPECT_EQ(stoneText.GetText(), "0");
}

TEST_F(ResourceViewTest, WithoutAWalletTheLabelStaysEmptyAndSaysWhy) {
    platform::Log::ClearRecent();
    auto& view = AddView(Gold, &icon, &text);
    scene.RunFirstFrames();
    EXPECT_FALSE(view.IsBound());
    EXPECT_EQ(text.GetText(), "");
    // Guards the `back()` below, which must not be called on an empty list.
    ASSERT_FALSE(platform::Log::Recent().empty());
    EXPECT_EQ(platform::Log::Recent().back(),
              "warning: ResourceView: no wallet is registered; the label stays empty\n");
}

TEST_F(ResourceViewTest, ADestroyedViewNoLongerListens) {
    scene.CreateObject("Wallet").AddBehaviour<ResourcesInitializer>(wallet);
    auto& gold = wallet.GetResource(Gold);
    // Listeners are counted relative to this number, so the test does not depend on how many a
    // fresh holder has.
    const auto before = gold.OnValueChanged.Count();
    auto& object = scene.CreateObject("View");
    object.AddBehaviour<ResourceView>(Gold, &icon, &text);
    scene.RunFirstFrames();
    EXPECT_EQ(gold.OnValueChanged.Count(), before + 1);
    object.Destroy();
    scene.FlushDestroyed();
    EXPECT_EQ(gold.OnValueChanged.Count(), before);
    gold.SetValue(3);  // must not reach the destroyed view
    // The label still shows the 0 from its first frame, not the 3.
    EXPECT_EQ(text.GetText(), "0");
}

}  // namespace
}  // namespace zorvic::economy
