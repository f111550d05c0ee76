// The authored hero and node templates build and carry the values play expects.
#include <gtest/gtest.h>

#include "HeroTestSupport.h"
#include "core/PlayerComponent.h"
#include "core/ResourceComponent.h"
#include "hero/HeroRegistration.h"
#include "hero/TargetPointer.h"
#include "hero/VisualPlayerEquipment.h"
#include "platform/BehaviourRegistry.h"
#include "platform/ObjectBuilder.h"
#include "platform/PlatformTypes.h"
#include "platform/SystemRegistry.h"
#include "platform/TemplateLibrary.h"

namespace zorvic::hero {
namespace {

class HeroTemplatesTest : public testing::HeroTest {
protected:
    HeroTemplatesTest() {
        platform::RegisterPlatformTypes(behaviours, systems);  // the templates carry the engine's views too
        RegisterHeroBehaviours(behaviours);
    }

    // Goes through the base fixture's BuildTemplate, so references are resolved and creation is
    // complete before the caller looks at the object.
    platform::SceneObject& Build(const std::string& name) {
        return BuildTemplate(templates, behaviours, name);
    }

    platform::BehaviourRegistry behaviours;
    // Hides the base fixture's systems, which Frames goes on running; this one only receives the
    // registrations of RegisterPlatformTypes.
    platform::SystemRegistry systems;
    platform::TemplateLibrary templates{ZORVIC_DATA_DIR};
};

TEST_F(HeroTemplatesTest, TheHeroTemplateBuildsWithItsRadiiAndSlots) {
    Build("TargetPointer");
    platform::SceneObject& hero = Build("Hero");
    auto* player = hero.GetBehaviour<Player>();
    ASSERT_NE(player, nullptr);
    // Once built, the hero must be reachable through its service and not only through its scene
    // object.
    EXPECT_EQ(platform::Service<Player>::Get(), player);
    EXPECT_FLOAT_EQ(player->AttackHitMoment(), 0.33f);
    const auto& component = world.Get<core::PlayerComponent>(player->entity);
    // An enemy has to be locked from further off than it can be struck, so the lock radius must be
    // the larger.
    EXPECT_GT(component.targetLockRadius, component.attackRadius);
    ASSERT_NE(player->visualPlayerEquipment, nullptr);
    // Stops the test on a wrong count, because the next line indexes slot 2.
    ASSERT_EQ(player->visualPlayerEquipment->visualSlots.size(), 3u);
    EXPECT_NE(player->visualPlayerEquipment->visualSlots[2].defaultItem, nullptr);
    ASSERT_NE(platform::Service<TargetPointer>::Get(), nullptr);
}

TEST_F(HeroTemplatesTest, NodeTemplatesAreTargetsWithTheirVisualStates) {
    Build("Hero");
    for (const char* name : {"world/Tree", "world/Stone"}) {
        platform::SceneObject& object = Build(name);
        auto* node = object.GetBehaviour<economy::nodes::Resource>();
        ASSERT_NE(node, nullptr) << name;
        // The component must lead back to this very behaviour, for code that holds only the
        // entity.
        EXPECT_EQ(world.Get<core::ResourceComponent>(node->entity).resource, node);
        const auto& target = world.Get<core::AttackTargetComponent>(node->entity);
        EXPECT_EQ(target.target, node);
        // A node takes damage but no buffs.
        EXPECT_EQ(target.buffable, nullptr);
        ASSERT_EQ(node->states.size(), 3u);
        for (auto* state : node->states) EXPECT_NE(state, nullptr);
        // First-frame hooks run here, before the visual state is read; a full node then shows
        // states[0].
        Frames(1);
        EXPECT_EQ(node->VisualState(), economy::nodes::Resource::Visual::Full);
        EXPECT_TRUE(node->states[0]->ActiveSelf());
    }
}

}  // namespace
}  // namespace zorvic::hero
