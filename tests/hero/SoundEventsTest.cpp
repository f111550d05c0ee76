// Each game event raises its sound in the queue the window plays: blows on
// trees and stones, hits on enemies and on the hero, critical blows, payouts
// into the wallet, a level gained. (Windows, pickups and buttons are checked
// beside their own code.)
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "HeroTestSupport.h"
#include "core/SoundQueue.h"
#include "stats/StatModifier.h"

namespace zorvic::hero {
namespace {

using core::Sound;
using platform::Vector3;
using stats::StatType;

// The helpers are public because the event lambdas below are not members and reach them through a
// SoundEventsTest reference.
class SoundEventsTest : public testing::HeroTest {
public:
    SoundEventsTest() : player(MakeHero()) {
        platform::Service<core::SoundQueue>::Set(&sounds);
        player.currentHealth.SetValue(50);
    }

    Player& Hero() { return player; }

    // Adds a flat modifier for the gap between the present value and the wanted one: a stat at 5
    // asked to be 100 gets +95.
    void SetStat(StatType type, float value) {
        stats::Stat& stat = player.playerStats[type];
        modifiers.emplace_back("test", type, value - stat.Value(), stats::StatModType::Flat);
        stat.AddModifier(modifiers.back());
    }

    // The first frames run once the node exists and before the hero aims at it. OnAttack is then
    // called directly, so the number of blows does not depend on attack timing.
    void StrikeNode(economy::ResourceType type, int blows) {
        harvest::Resource& node = MakeNode(type, Vector3(1, 0, 0));
        scene.RunFirstFrames();
        player.target = node.entity;
        for (int i = 0; i < blows; ++i) player.OnAttack();
    }

    // The cases pass 0 or 100, the two ends at which the outcome of the blow is expected to be
    // certain.
    void StrikeEnemy(float crit) {
        SetStat(StatType::Crit, crit);
        player.target = MakeEnemy(Vector3(1, 0, 0)).GetSceneObject().GetEntity();
        player.OnAttack();
    }

protected:
    // Draining also empties the queue, so each call returns just what was raised since the one
    // before.
    std::vector<Sound> Taken() {
        std::vector<Sound> taken;
        sounds.Drain([&](Sound s) { taken.push_back(s); });
        return taken;
    }

    core::SoundQueue sounds;
    Player& player;
    // A deque leaves its elements in place as it grows at the back, so the reference given to
    // AddModifier stays valid after later SetStat calls.
    std::deque<stats::StatModifier> modifiers;
};

struct EventCase {
    const char* event;
    std::function<void(SoundEventsTest&)> happen;
    std::vector<Sound> sounds;
};

// The base already is a googletest fixture, so only the parameter interface is mixed in; the base
// itself stays usable with TEST_F.
class SoundEventTest : public SoundEventsTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(SoundEventTest, TheEventQueuesItsSound) {
    scene.RunFirstFrames();
    // Throws away whatever setup and the first frames queued, so the comparison sees the event's
    // sounds alone.
    Taken();
    GetParam().happen(*this);
    // The whole list is compared in order, so an extra sound fails as a missing one does, and an
    // empty list demands silence.
    EXPECT_EQ(Taken(), GetParam().sounds) << GetParam().event;
}

INSTANTIATE_TEST_SUITE_P(
    Events, SoundEventTest,
    ::testing::Values(
        EventCase{"a blow on a tree", [](auto& t) { t.StrikeNode(economy::ResourceType::Wood, 1); }, {Sound::Chop}},
        EventCase{"a blow on a stone", [](auto& t) { t.StrikeNode(economy::ResourceType::Stone, 1); },
                  {Sound::StoneBreak}},
        // Six blows fell a node of 10 at Attack 10: the last pays out.
        EventCase{"a node felled", [](auto& t) { t.StrikeNode(economy::ResourceType::Wood, 6); },
                  {Sound::Chop, Sound::Coin}},
        EventCase{"a blow on an enemy", [](auto& t) { t.StrikeEnemy(0); }, {Sound::Hit}},
        EventCase{"a critical blow", [](auto& t) { t.StrikeEnemy(100); }, {Sound::Critical}},
        EventCase{"the hero struck", [](auto& t) { t.Hero().ApplyDamage(5, combat::DamageType::Normal); },
                  {Sound::Hit}},
        EventCase{"an evaded blow is silent",
                  [](auto& t) {
                      t.SetStat(StatType::Evasion, 1e9f);
                      t.Hero().ApplyDamage(5, combat::DamageType::Normal);
                  },
                  {}},
        EventCase{"a level gained", [](auto& t) { t.Hero().GiveExp(1e6f); }, {Sound::LevelUp}},
        EventCase{"experience short of a level is silent", [](auto& t) { t.Hero().GiveExp(1); }, {}},
        EventCase{"resources paid in",
                  [](auto& t) { t.Hero().resourcesData += economy::Cost{{economy::ResourceType::Gold, 5}}; },
                  {Sound::Coin}},
        EventCase{"a payment of nothing is silent",
                  [](auto& t) { t.Hero().resourcesData += economy::Cost{{economy::ResourceType::Gold, 0}}; }, {}}),
    [](const auto& info) {
        std::string name = info.param.event;
        // Googletest allows only letters, digits and underscores in these names: "a blow on a
        // tree" becomes "a_blow_on_a_tree". Event texts must therefore avoid punctuation and be
        // unique.
        for (char& c : name) c = c == ' ' ? '_' : c;
        return name;
    });

TEST_F(SoundEventsTest, EachKindIsQueuedOnceUntilPlayedAndNothingPilesUpUnheard) {
    harvest::Resource& node = MakeNode(economy::ResourceType::Stone, Vector3(1, 0, 0));
    scene.RunFirstFrames();
    player.target = node.entity;
    player.OnAttack();
    // StoneBreak is still waiting from the first blow, so this one adds nothing.
    player.OnAttack();
    player.GiveExp(1e6f);
    EXPECT_EQ(Taken(), (std::vector<Sound>{Sound::StoneBreak, Sound::LevelUp}));
    // A thousand blows of 0.01 ask for 10 damage in all, against the 50 health the fixture sets.
    for (int i = 0; i < 1000; ++i) player.ApplyDamage(0.01f, combat::DamageType::Normal);
    EXPECT_EQ(sounds.Count(), 1u);
    platform::Service<core::SoundQueue>::Unset(&sounds);
    player.ApplyDamage(0.01f, combat::DamageType::Normal);  // nobody listens: nothing happens
    EXPECT_EQ(sounds.Count(), 1u);
}

}  // namespace
}  // namespace zorvic::hero
