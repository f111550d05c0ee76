// The loot kinds paid to the hero: what they pay, the texts they show, the
// colour their views take, and a resource lying on the ground as a pickup.
#include <gtest/gtest.h>

#include <memory>

#include "EnemyWorldTest.h"
#include "economy/ResourcesData.h"
#include "enemies/loot/SingleResource.h"
#include "items/Inventory.h"
#include "items/ItemHelper.h"
#include "items/Loot.h"
#include "platform/scene/ModelView.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::enemies {
namespace {

using economy::ResourceType;
using platform::Vector3;

class LootTest : public testing::EnemyWorldTest {
protected:
    // The scene has no PlayerSystem, so the hero stays where a test puts him. The pickup tests
    // fetch ItemHelper as a service, which is why an object carries that behaviour here.
    void Boot(Vector3 hero = Vector3(0)) {
        Start(Scene(Json::array({Json{{"name", "ItemHelper"}, {"behaviours", {{{"type", "ItemHelper"}}}}}}), hero));
        Frames(3);
    }
    float Held(ResourceType type) { return Hero().resourcesData[type]; }
};

TEST_F(LootTest, EachKindPaysAndNamesItsAmountTheIncomeScaleOnlyForASingleResource) {
    Boot();
    struct Case {
        std::shared_ptr<items::ILootable> loot;
        ResourceType type;
        float paid;
        const char* text;
        const char* shown;
        platform::Color color;
    };
    const platform::Color white{1, 1, 1, 1};
    // The 1500 row shows that shortening touches only the strings: both read 1.5K, while the
    // balance still grows by the full 1500.
    const Case cases[] = {
        {std::make_shared<ResourcesLoot>(ResourceType::Gold, 12), ResourceType::Gold, 12,
         "+12 <sprite=\"Gold\" index=0>", "12", white},
        {std::make_shared<SingleResource>(ResourceType::Wood, 12, 0.3f), ResourceType::Wood, 12,
         "+12 <sprite=\"Wood\" index=0>", "12", SingleResource::kColor},
        // The game running twice as fast pays twice; the view shows the authored amount.
        {std::make_shared<SingleResource>(ResourceType::Stone, 12, 0.3f, 2), ResourceType::Stone, 24,
         "+24 <sprite=\"Stone\" index=0>", "12", SingleResource::kColor},
        {std::make_shared<SingleResource>(ResourceType::Crystal, 1500, 1, 1), ResourceType::Crystal, 1500,
         "+1.5K <sprite=\"Crystal\" index=0>", "1.5K", SingleResource::kColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases pay one and the same hero, so each is judged by the change in his balance and
        // not by its total.
        const float before = Held(c.type);
        c.loot->Collect(Hero());
        EXPECT_FLOAT_EQ(Held(c.type), before + c.paid);
        EXPECT_EQ(c.loot->ToString(), c.text);
        EXPECT_EQ(c.loot->GetData(Hero()).first, c.shown);
        EXPECT_EQ(c.loot->GetColor(), c.color);
    }
}

TEST_F(LootTest, AResourceOnTheGroundIsPaidOnceWhenWalkedOntoAndAddsNoItem) {
    Boot();
    auto& helper = platform::Service<items::ItemHelper>::Get();
    // Drop takes over the resource and returns a bare pointer to the pickup, which the test no
    // longer uses once the hero has walked onto it.
    items::Loot* loot = helper.Drop(std::make_unique<SingleResource>(ResourceType::Wood, 30, 0.5f), Vector3(3, 0, 0));
    ASSERT_TRUE(loot);
    EXPECT_EQ(loot->HeldItem(), nullptr);
    EXPECT_EQ(loot->GetSceneObject().GetBehaviour<platform::ModelView>()->tint, SingleResource::kColor);
    // The hero is still at the origin during these 42 frames, so a payment made by the drop itself
    // or by mere waiting would show.
    Seconds(0.7);
    EXPECT_FALSE(loot->IsCollected());
    EXPECT_FLOAT_EQ(Held(ResourceType::Wood), 0);
    // The position is read back, so the test holds wherever the pickup has come to rest.
    const Vector3 at = loot->GetTransform().Position();
    PlaceHero(Vector3(at.x, 0, at.z));
    Frames(3);
    EXPECT_FLOAT_EQ(Held(ResourceType::Wood), 30);
    EXPECT_TRUE(platform::Service<items::Inventory>::Get().eItems.empty());
    // If the pickup could pay twice, this extra second would raise the balance to 60.
    Seconds(1);
    EXPECT_FLOAT_EQ(Held(ResourceType::Wood), 30);
}

TEST_F(LootTest, AResourceLeftBehindFliesToTheHeroAndIsPaid) {
    Boot();
    auto& helper = platform::Service<items::ItemHelper>::Get();
    // The hero stays 20 units away, so the payment needs the pickup to reach him. It is 8 times
    // the scale 3, which gives 24.
    ASSERT_TRUE(helper.Drop(std::make_unique<SingleResource>(ResourceType::Stone, 8, 0.5f, 3), Vector3(20, 0, 0)));
    Seconds(1.5);
    EXPECT_FLOAT_EQ(Held(ResourceType::Stone), 24);
}

}  // namespace
}  // namespace zorvic::enemies
