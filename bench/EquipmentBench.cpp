// Effects and the equipment window: one frame of the debuff system over 200
// hurt fighters carrying three effects each (two poison stacks and a burn,
// with their particle looks), and opening the equipment window of the booted
// game with 300 items in the bag (the views come from the window's pools).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "app/Game.h"
#include "buildings/EquipmentWindow.h"
#include "combat/AttackTargetComponent.h"
#include "combat/IDamagable.h"
#include "combat/IModifier.h"
#include "effects/BurnEffect.h"
#include "effects/DebuffSystem.h"
#include "effects/EffectPool.h"
#include "effects/IEffectTarget.h"
#include "effects/PoisonEffect.h"
#include "items/Inventory.h"
#include "items/ItemGenerator.h"
#include "items/Ring.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"
#include "platform/services/IClock.h"
#include "platform/services/Random.h"

namespace zorvic {
namespace {

// A fighter as the debuff system sees an enemy: hurt and alive, so its
// effects run; the damage only lowers its health.
class Fighter : public platform::Behaviour,
                public combat::IDamagable,
                public combat::IBuffable,
                public effects::IEffectTarget {
public:
    // Scaled down a millionfold so that health stays strictly between 0 and 100, which
    // BuffsRunning needs: starting from 90, a hit of 5 takes off less than 0.00001.
    void ApplyDamage(float damage, combat::DamageType) override { health -= damage * 1e-6f; }
    combat::IDamagable& Damagable() override { return *this; }
    platform::Transform& Transform() override { return GetTransform(); }
    platform::SceneObject* SkinnedMeshRenderer() override { return nullptr; }
    platform::Animator* Animator() override { return nullptr; }
    combat::IStateController* StateController() override { return nullptr; }
    StatMap& Stats() override { return stats; }
    std::vector<combat::IModifier*>& Buffs() override { return buffs; }
    void SetBuffs(std::vector<combat::IModifier*> value) override { buffs = std::move(value); }
    void ApplyBuff(combat::IModifier& modifier) override { modifier.Apply(*this); }
    void ProcessBuffs(float deltaTime) override {
        // Indexes and rereads the size on each step, so an effect that changes the list while
        // processing leaves no dangling iterator.
        for (std::size_t i = 0; i < buffs.size(); ++i) buffs[i]->Process(deltaTime);
    }
    float CurrentHealth() const override { return health; }
    void SetBashed(bool) override {}
    // Both bounds are strict: the starting 90 passes, while a dead fighter at 0 or an unhurt one
    // at 100 would report false.
    bool BuffsRunning() const override { return health > 0 && health < 100; }

    float health = 90;
    // Borrowed pointers: the effects belong to the benchmark's pools, so these must not be deleted
    // here.
    std::vector<combat::IModifier*> buffs;
    StatMap stats;
};

void BM_DebuffFrame200Enemies3Effects(benchmark::State& state) {
    platform::Scene scene{"bench"};
    platform::World world;
    // Set before any object or effect exists. The service is given the address of a local, hence
    // the matching Unset at the end.
    platform::Service<platform::World>::Set(&world);
    effects::EffectPool<effects::PoisonEffect> poisons;
    effects::EffectPool<effects::BurnEffect> burns;
    std::vector<Fighter*> fighters;
    for (int i = 0; i < 200; ++i) {
        platform::SceneObject& object = scene.CreateObject("Enemy");
        auto& fighter = object.AddBehaviour<Fighter>();
        const platform::Entity entity = object.GetOrCreateEntity();
        // Ties the entity to its fighter; buffable and target are the same object seen through two
        // interfaces. The pointers lead into the scene, which must outlive their use.
        combat::AttackTargetComponent component;
        component.sceneObject = &object;
        component.transform = &object.transform;
        component.buffable = &fighter;
        component.target = &fighter;
        world.Set<combat::AttackTargetComponent>(entity, component);
        fighters.push_back(&fighter);
    }
    // Effects that outlast the run; the poison still ticks once a second.
    for (Fighter* fighter : fighters) {
        // Each stack takes its own effect from the pool, so the two poisons keep separate state.
        for (int stack = 0; stack < 2; ++stack) {
            auto& poison = poisons.Take();
            poison.Init(5, 1e9f, 1, "Poison");
            fighter->ApplyBuff(poison);
        }
        auto& burn = burns.Take();
        burn.Init(1e9f, "Burn");
        fighter->ApplyBuff(burn);
    }
    effects::DebuffSystem system;
    system.Start(world);
    // Game time moves by one fixed step per update however long the update takes. At 60 steps a
    // second, only about one update in 60 brings a given poison's tick, so the result averages
    // ticking and quiet frames.
    for (auto _ : state) system.Update(platform::Time::kFixedStep);
    // Counted after the run: 200 fighters with 2 poisons and 1 burn make 600. Any other total
    // means effects merged or ended, and the timing would describe a different load.
    int joined = 0;
    for (Fighter* fighter : fighters) joined += static_cast<int>(fighter->buffs.size());
    if (joined != 600) state.SkipWithError("the effects did not stay on");
    state.counters["effects"] = joined;
    platform::Service<platform::World>::Unset(&world);
}
BENCHMARK(BM_DebuffFrame200Enemies3Effects)->Unit(benchmark::kMicrosecond);

void BM_OpenEquipmentWindow300Items(benchmark::State& state) {
    platform::FakeClock clock(1'767'225'600);
    auto game = bench::BootGame(ZORVIC_DATA_DIR, clock, state);
    if (!game) return;
    // Looks both services up afresh on each call, because they appear only as the game loads. A
    // registered window is not enough; its first frame must have run too.
    const auto ready = [] {
        auto* window = platform::Service<buildings::EquipmentWindow>::Find();
        return window && window->HasRunFirstFrame() && platform::Service<items::Inventory>::Find();
    };
    // Plays at most 600 frames, ten seconds of game time, and stops as soon as both are there. The
    // check is repeated below because the loop also ends when the frames run out.
    for (int i = 0; i < 600 && !ready(); ++i) game->Frame(platform::Time::kFixedStep);
    if (!ready()) {
        state.SkipWithError("the equipment window did not start");
        return;
    }
    auto& window = *platform::Service<buildings::EquipmentWindow>::Find();
    auto& bag = *platform::Service<items::Inventory>::Find();
    // 240 pieces of equipment of every rarity and 60 rings; Add would save
    // each time, so they go into the lists directly.
    platform::Random random{5};
    // The fixed seed repeats the same items on every run. Rarity cycles through 0 to 6 and level
    // through 1 to 9, so all 63 pairs occur within 240 items.
    for (int i = 0; i < 240; ++i) {
        auto item = items::ItemGenerator::RandomEquipable(static_cast<items::Rarity>(i % 7), random);
        item->level = 1 + i % 9;
        // Must come before the push, which moves the item out of this pointer.
        item->Init(bag.itemConfig, &bag.hero);
        bag.eItems.push_back(std::move(item));
    }
    for (int i = 0; i < 60; ++i) {
        auto ring = std::make_unique<items::Ring>();
        ring->wrappers.push_back({stats::StatType::Attack, stats::StatModType::Flat, "", 5});
        // With 60 rings the remainder never wraps, so the powers are 0 to 59, all different.
        ring->ringPower = static_cast<float>(i % 120);
        ring->level = 1 + i % 5;
        ring->maxLevel = 18;
        ring->Init(bag.itemConfig, &bag.hero);
        bag.rings.push_back(std::move(ring));
    }
    for (auto _ : state) {
        // Only Open is timed. Close runs with the timer paused, so that every iteration starts
        // from a closed window.
        window.Open();
        state.PauseTiming();
        window.Close();
        state.ResumeTiming();
    }
    // The loop leaves the window closed, so it is opened once more, untimed, to count the views
    // while they are shown.
    window.Open();
    state.counters["views"] = static_cast<double>(window.AllViews().size());
    window.Close();
}
BENCHMARK(BM_OpenEquipmentWindow300Items)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvic
