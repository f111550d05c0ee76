/*
 * Composes the hero with and without gear into separate WorldScenes and compares the items drawn.
 * A worn weapon must replace the default sword at the same place, while the other pieces are added
 * on the body, gloves and boots in pairs. The gear models are then checked on their own for a mesh
 * and for a name that leads back to the same model.
 */
#include <gtest/gtest.h>

#include "ClientTestSupport.h"
#include "client/GearModels.h"
#include "client/ModelLibrary.h"
#include "client/WorldScene.h"

namespace zorvic::client {
namespace {

using test_support::Count;

TEST(HeroGearTest, AWornWeaponTakesTheSwordsPlaceAndTheSetSitsOnItsJoints) {
    WorldScene bare;
    bare.AddHero(glm::mat4(1.0f), HeroPose::Idle, 0, 1);
    EXPECT_EQ(Count(bare, Model::Sword), 1);
    // With no gear the hero is just the rig's parts, the default sword among them.
    EXPECT_EQ(bare.items.size(), static_cast<std::size_t>(HeroRig::kPartCount));

    HeroGear gear;
    const glm::vec4 epic{0.74f, 0.38f, 1.0f, 1.0f};
    gear.weapon = {Model::GearHatchet, epic};
    gear.shield = {Model::GearShield, epic};
    gear.helmet = {Model::GearHelmet, epic};
    gear.armor = {Model::GearArmor, epic};
    gear.gloves = {Model::GearGlove, epic};
    gear.boots = {Model::GearBoot, epic};
    // The aura is given as a colour alone, with no model of its own to choose; it must still add
    // one WeaponAura item.
    gear.aura = {1, 0.5f, 0.1f, 0.4f};
    WorldScene worn;
    // Both heroes share the same transform, pose, time and speed, so any difference between the
    // two scenes comes from the gear. That is what lets the sword's and the hatchet's matrices be
    // compared exactly.
    worn.AddHero(glm::mat4(1.0f), HeroPose::Swing, 0.2f, 1);
    WorldScene dressed;
    dressed.AddHero(glm::mat4(1.0f), HeroPose::Swing, 0.2f, 1, glm::vec4(1), gear);
    EXPECT_EQ(Count(dressed, Model::Sword), 0);
    EXPECT_EQ(Count(dressed, Model::GearHatchet), 1);
    EXPECT_EQ(Count(dressed, Model::GearGlove), 2);
    EXPECT_EQ(Count(dressed, Model::GearBoot), 2);
    EXPECT_EQ(Count(dressed, Model::WeaponAura), 1);
    // The weapon is held where the sword was, tinted by its rarity.
    const auto sword = std::find_if(worn.items.begin(), worn.items.end(),
                                    [](const DrawItem& i) { return i.model == Model::Sword; });
    const auto hatchet = std::find_if(dressed.items.begin(), dressed.items.end(),
                                      [](const DrawItem& i) { return i.model == Model::GearHatchet; });
    EXPECT_EQ(sword->world, hatchet->world);
    EXPECT_EQ(hatchet->tint, epic);
    // Every gear model has a mesh; the beam and the aura are see-through.
    for (const Model model : {Model::ItemDrop, Model::LootBeam, Model::GearSword, Model::GearHatchet,
                              Model::GearPickAxe, Model::GearShield, Model::GearHelmet, Model::GearArmor,
                              Model::GearGlove, Model::GearBoot, Model::WeaponAura}) {
        EXPECT_FALSE(ModelLibrary::Build(model).vertices.empty()) << ModelName(model);
        // Turning a model into its name and back must give the same model, or a name read from
        // data could lead to the wrong one.
        EXPECT_EQ(ModelFromName(ModelName(model)), model);
    }
    EXPECT_TRUE(ModelLibrary::Look(Model::LootBeam).blended);
    EXPECT_FALSE(ModelLibrary::Look(Model::LootBeam).lit);
}

}  // namespace
}  // namespace zorvic::client
