// The authored hero and node templates build and carry the values play expects.
#include <gtest/gtest.h>

#include "hero/HeroTestSupport.h"
#include "app/GameRegistration.h"
#include "core/ProcessableComponent.h"
#include "economy/Cost.h"
#include "harvest/ResourceComponent.h"
#include "hero/PlayerComponent.h"
#include "hero/TargetPointer.h"
#include "hero/VisualPlayerEquipment.h"
#include "platform/animation/Animator.h"
#include "platform/frame/PlatformRegistration.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/SystemRegistry.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/widgets/Text.h"
#include "ui/HPBarAPI.h"

namespace zorvic::hero {
namespace {

// Adds the real type registries and the authored templates to the hero test world, so objects are
// built from the data files instead of by hand.
class HeroTemplatesTest : public testing::HeroTest {
protected:
    HeroTemplatesTest() {
        // The templates carry the engine's views, bars and ticks too.
        platform::RegisterPlatformTypes(behaviours, systems);
        app::RegisterGameTypes(behaviours, systems);
    }

    platform::SceneObject& Build(const std::string& name) {
        return BuildTemplate(templates, behaviours, name);
    }

    platform::BehaviourRegistry behaviours;
    // The registration calls fill both registries together. The tests here only build objects and
    // never read this one.
    platform::SystemRegistry systems;
    platform::TemplateLibrary templates{ZORVIC_DATA_DIR};
};

TEST_F(HeroTemplatesTest, TheHeroTemplateBuildsWithItsRadiiAndSlots) {
    // Built before the hero so that the pointer's service is already there when the hero comes up.
    Build("TargetPointer");
    platform::SceneObject& hero = Build("Hero");
    auto* player = hero.GetBehaviour<Player>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(platform::Service<Player>::Find(), player);
    // The same 0.33 appears below as the time of the clip's second event. The two have to stay
    // equal, or the blow would land out of step with the swing seen on screen.
    EXPECT_FLOAT_EQ(player->AttackHitMoment(), 0.33f);
    const auto& component = world.Get<PlayerComponent>(player->entity);
    // The hero must be able to hold a target that is still out of reach of its blow, so the lock
    // radius has to be the larger.
    EXPECT_GT(component.targetLockRadius, component.attackRadius);
    ASSERT_NE(player->visualPlayerEquipment, nullptr);
    ASSERT_EQ(player->visualPlayerEquipment->visualSlots.size(), 6u);
    EXPECT_NE(player->visualPlayerEquipment->visualSlots[2].defaultItem, nullptr);
    ASSERT_NE(platform::Service<TargetPointer>::Find(), nullptr);

    // Walks on the grid at its Speed stat, and swings on the authored clip.
    ASSERT_NE(player->navMeshAgent, nullptr);
    // The stat is kept in hundredths of a unit: a Speed of 280 walks 2.8 units a second.
    EXPECT_FLOAT_EQ(player->navMeshAgent->speed, player->Stat(stats::StatType::Speed) / 100);
    ASSERT_NE(player->animator, nullptr);
    const platform::AnimationClip* attack = player->animator->FindClip("Attack");
    ASSERT_NE(attack, nullptr);
    ASSERT_GE(attack->events.size(), 2u);
    EXPECT_FLOAT_EQ(attack->events[1].time, 0.33f);
    // The hero's code and the controller meet only through these names, so renaming one in the
    // data has to show up here.
    for (const char* parameter : {"AnimationState", "Speed", "AttackSpeed"})
        EXPECT_TRUE(player->animator->HasParameter(parameter)) << parameter;
    for (const char* state : {"Idle", "Run", "Attack", "Death"})
        EXPECT_GE(player->animator->Controller()->FindState(state), 0) << state;
    // A tenth of a second is enough to start the move to the swing but not to finish the blend, so
    // Attack is looked for as the next state and not the current one.
    player->SetAnimationState(HeroAnimationState::Swing);
    player->animator->Update(0.1f);
    EXPECT_EQ(player->animator->NextStateName(), "Attack");
    EXPECT_TRUE(world.Has<core::ProcessableComponent>(player->entity));  // gold income, effects
}

TEST_F(HeroTemplatesTest, TheTargetPointerShowsItsAuthoredMarkerOnTheTarget) {
    platform::SceneObject& pointerObject = Build("TargetPointer");
    Build("Hero");
    auto* pointer = pointerObject.GetBehaviour<TargetPointer>();
    ASSERT_NE(pointer, nullptr);
    platform::SceneObject* authored = pointer->meshRenderer;
    ASSERT_NE(authored, nullptr);
    // Counted before the node is made, so the one object more expected below is the node itself
    // and leaves no room for a second marker.
    const std::size_t objects = scene.ObjectCount();
    harvest::Resource& node = MakeNode(economy::ResourceType::Wood, platform::Vector3(1, 0, 0));

    pointer->SetTarget(node.entity);
    EXPECT_EQ(pointer->meshRenderer, authored);
    // The marker follows its target by becoming its child, and so needs no moving of its own.
    EXPECT_EQ(authored->transform.Parent(), &node.GetTransform());
    EXPECT_TRUE(authored->ActiveSelf());
    // The marker is the authored one, not a second object made beside it.
    EXPECT_EQ(scene.ObjectCount(), objects + 1);

    // Losing the target brings the marker back under the pointer and hides it. Left under the
    // node, it would share the node's fate.
    pointer->SetTarget(platform::Entity::Null());
    EXPECT_EQ(pointer->meshRenderer, authored);
    EXPECT_EQ(authored->transform.Parent(), &pointerObject.transform);
    EXPECT_FALSE(authored->ActiveSelf());

    // A marker that went away with its target is made anew for the next one.
    pointer->SetTarget(node.entity);
    // The marker is a child of the node and is destroyed with it. Destroy only marks the object
    // and FlushDestroyed removes it, so from then on neither node nor authored may be used.
    node.GetSceneObject().Destroy();
    scene.FlushDestroyed();
    harvest::Resource& next = MakeNode(economy::ResourceType::Stone, platform::Vector3(2, 0, 0));
    pointer->SetTarget(next.entity);
    // The pointer has to notice that its marker is gone and make another, rather than reparent a
    // destroyed object.
    ASSERT_NE(pointer->meshRenderer, nullptr);
    EXPECT_EQ(pointer->meshRenderer->transform.Parent(), &next.GetTransform());
    EXPECT_TRUE(pointer->meshRenderer->ActiveSelf());
}

TEST_F(HeroTemplatesTest, NodeTemplatesAreTargetsWithTheirVisualStates) {
    Build("Hero");
    for (const char* name : {"world/Tree", "world/Stone"}) {
        platform::SceneObject& object = Build(name);
        auto* node = object.GetBehaviour<harvest::Resource>();
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(world.Get<harvest::ResourceComponent>(node->entity).resource, node);
        const auto& target = world.Get<combat::AttackTargetComponent>(node->entity);
        // The target component must lead back to this very node, since blows are dealt through it.
        // A node takes damage but cannot be buffed, hence the null below.
        EXPECT_EQ(target.target, node);
        EXPECT_EQ(target.buffable, nullptr);
        ASSERT_NE(node->hpBar, nullptr) << name;
        // One object for each visual state, with the full one at index 0, as the check of
        // ActiveSelf below relies on.
        ASSERT_EQ(node->states.size(), 3u);
        for (auto* state : node->states) EXPECT_NE(state, nullptr);
        // The first frame lets the node set its state and its bar, which are read only after it.
        Frames(1);
        EXPECT_EQ(node->VisualState(), harvest::Resource::Visual::Full);
        EXPECT_TRUE(node->states[0]->ActiveSelf());
        // The bar starts hidden, full, with the payout and no hit-point number.
        EXPECT_FALSE(node->hpBar->IsShown());
        EXPECT_FLOAT_EQ(node->hpBar->hpSlider->FillAmount(), 1.0f);
        // The payout line puts the sprite tag first and the amount after it, so a wood node reads
        // as its tag, a space and 10.
        EXPECT_EQ(node->hpBar->costView->GetText(),
                  economy::SpriteTag(economy::ResourceTypeName(node->type)) + " 10");
        EXPECT_FALSE(node->hpBar->hp->ActiveSelf());
        // The sign for a node used up for the day waits hidden, with its label.
        ASSERT_NE(node->refreshObject, nullptr);
        EXPECT_FALSE(node->refreshObject->ActiveSelf());
        EXPECT_NE(node->refreshLabel, nullptr);
    }
}

}  // namespace
}  // namespace zorvic::hero
