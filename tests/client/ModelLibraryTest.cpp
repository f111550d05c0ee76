/*
 * Builds the library's models and checks their names, mesh validity, proportions and draw flags.
 * Loops over the whole Model range cover what must hold for each model, while hand-written lists
 * and pairs cover what depends on its role, such as standing on the ground or looking damaged.
 * Sizes are compared through mesh bounds, so a reshaped model can break its relation to another
 * one. SCOPED_TRACE or the streamed name tells which model failed in a loop.
 */
#include "client/ModelLibrary.h"

#include <gtest/gtest.h>

namespace zorvic::client {
namespace {

// The distance from lowest to highest point, not the top's height above the ground. Each call
// builds the mesh anew.
float Height(Model model) {
    const Bounds b = ModelLibrary::Build(model).ComputeBounds();
    return b.max.y - b.min.y;
}

TEST(ModelLibraryTest, EveryModelHasANameAndAMesh) {
    for (int i = 0; i < kModelCount; ++i) {
        // The cast relies on the models being numbered from 0 to kModelCount - 1 without gaps.
        const auto model = static_cast<Model>(i);
        SCOPED_TRACE(std::string(ModelName(model)));
        EXPECT_FALSE(ModelName(model).empty());
        // The round trip also catches two models sharing a name, since the lookup could return
        // only one of them.
        EXPECT_EQ(ModelFromName(ModelName(model)), model);
        const MeshData mesh = ModelLibrary::Build(model);
        ASSERT_FALSE(mesh.Empty());
        // An index equal to the vertex count is already out of range, hence strictly less.
        for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
        for (const Vertex& v : mesh.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
    EXPECT_FALSE(ModelFromName("Dragon").has_value());
}

TEST(ModelLibraryTest, WorldModelsStandOnTheGround) {
    // The list is kept by hand: a new model that stands on the ground is checked only once it is
    // added here.
    for (Model model : {Model::Tree,         Model::TreeDamaged, Model::TreeStump,    Model::StoneSmall,
                        Model::StoneMedium,  Model::StoneLarge,  Model::StoneDamaged, Model::StoneRubble,
                        Model::RespawnPoint, Model::BuildSite,   Model::TrainingBase, Model::WoodMine,
                        Model::StoneMine,    Model::BronzeMine,  Model::SilverMine,   Model::GoldMine,
                        Model::Campfire,     Model::CampfireAsh, Model::Bridge,
                        Model::BridgeBroken, Model::BridgeGate,  Model::MergeHouse,   Model::ChestHouse,
                        Model::House,        Model::Barricade,   Model::Water}) {
        SCOPED_TRACE(std::string(ModelName(model)));
        const Bounds b = ModelLibrary::Build(model).ComputeBounds();
        EXPECT_GT(b.min.y, -0.25f);  // may sink a little into the ground, never float or hang below
        EXPECT_LT(b.min.y, 0.15f);
    }
}

TEST(ModelLibraryTest, BuildingsReadAsSitesThenBuilt) {
    // A site is a low plot; what stands there once built rises above it.
    for (Model built : {Model::TrainingBase, Model::WoodMine, Model::StoneMine, Model::BronzeMine,
                        Model::MergeHouse, Model::ChestHouse, Model::House}) {
        SCOPED_TRACE(std::string(ModelName(built)));
        // The margin is a full unit over the site, so the change shows at a glance; with a site of
        // height 1.1, a building must exceed 2.1.
        EXPECT_GT(Height(built), Height(Model::BuildSite) + 1.0f);
    }
    EXPECT_LT(Height(Model::BuildSite), 1.2f);
    EXPECT_GT(Height(Model::Campfire), Height(Model::CampfireAsh));
}

TEST(ModelLibraryTest, LooksReadAsWholeDamagedAndUsedUp) {
    EXPECT_GT(Height(Model::Tree), 3.0f);
    EXPECT_GT(Height(Model::Tree), Height(Model::TreeDamaged));
    EXPECT_LT(Height(Model::TreeStump), 0.6f);
    // The small tolerance lets small and medium stones be equally tall; the widths below must
    // strictly grow.
    EXPECT_LT(Height(Model::StoneSmall), Height(Model::StoneMedium) + 1e-3f);
    EXPECT_LT(Height(Model::StoneRubble), Height(Model::StoneSmall));
    auto width = [](Model model) {
        const Bounds b = ModelLibrary::Build(model).ComputeBounds();
        return b.max.x - b.min.x;
    };
    EXPECT_LT(width(Model::StoneSmall), width(Model::StoneMedium));
    EXPECT_LT(width(Model::StoneMedium), width(Model::StoneLarge));
}

TEST(ModelLibraryTest, OnlyMarkersShadowsAndGlowsAreBlendedAndOnlyTheyAndFlamesUnlit) {
    for (int i = 0; i < kModelCount; ++i) {
        const auto model = static_cast<Model>(i);
        // A new model missing from this list is expected to be opaque, and lit too unless it is
        // among the glowing ones below. Adding a blended model means adding it here.
        const bool overlay = model == Model::TargetMarker || model == Model::BlobShadow ||
                             model == Model::LootBeam || model == Model::WeaponAura ||
                             model == Model::ShellMark || model == Model::LineBand || model == Model::ChainArc ||
                             model == Model::Particle;
        EXPECT_EQ(ModelLibrary::Look(model).blended, overlay) << ModelName(model);
        // Flames, the shaman's missile and stun stars give their own light.
        const bool glows = model == Model::Flames || model == Model::Missile || model == Model::StunStars;
        // Overlays are blended and unlit, glowing models opaque and unlit, and the rest opaque and
        // lit.
        EXPECT_EQ(ModelLibrary::Look(model).lit, !overlay && !glows) << ModelName(model);
    }
}

}  // namespace
}  // namespace zorvic::client
