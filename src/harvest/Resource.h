// Resource: a harvestable node, a tree or a stone in the world (not the wallet
// entry economy::Resource; hence its own namespace). Hits lower its remaining
// amount; used up it pays wood or stone into the wallet, gives the hero
// experience and hit points, counts towards the all-time counters and becomes
// a stump until ResourceRefillSystem regrows it, at most maxCount times a day
// when maxCount is set. Amount and timers are saved under keys that start with
// the node's authored position text, so nodes stay chopped across restarts.
//
// Visual state for the client: the three `states` objects (full, damaged,
// stump) when authored, and VisualState() in any case; the refresh sign is
// refreshObject (shown while used up for the day) with refreshText, which is
// also written into the Text widget "refreshLabel" (default "Text") of the
// sign's canvas when it has one; hpBar (optional) shows the remaining
// fraction and the payout.
#pragma once

#include <string>
#include <vector>

#include "combat/IDamagable.h"
#include "combat/IDefended.h"
#include "core/Savable.h"
#include "economy/ResourceType.h"
#include "harvest/ResourceAuthoring.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/ecs/Entity.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"

namespace zorvic::core {
class GameData;
}
namespace zorvic::combat {
class IDefenderSpawner;
}
namespace zorvic::hero {
class Player;
}
namespace zorvic::ui {
class HPBarAPI;
}
namespace zorvic::platform {
class Random;
class SceneObject;
class Text;
class World;
}  // namespace zorvic::platform

namespace zorvic::harvest {

class Resource : public platform::Behaviour, public combat::IDamagable, public combat::IDefended {
public:
    enum class Visual { Full = 0, Damaged = 1, Stump = 2 };

    static constexpr std::int64_t kDay = 86400;
    // The refresh sign's countdown is written on every this many frames.
    static constexpr std::int64_t kTimerEveryFrames = 60;

    // Every exhaustion, with its payout; tools count their goals with it.
    static inline platform::Event<economy::ResourceType, float> OnMinedResources;

    void ReadFields(platform::FieldReader& reader);

    void ApplyDamage(float damage, combat::DamageType damageType) override;
    void UpdateLoot();
    void UpdateState();
    void UpdateTextTimer();
    // The node regrows only when asked (AskRefill), never by time.
    void SetupForDungeon();

    // Authoring (the game never calls these while running).
    void SetSize(int size, platform::Random& random);
    void Balance(float amountCoef, float respawnTime);

    // Regrowth, the daily refill and the refill request, run by ResourceRefillSystem.
    // TryRegrow: the stump grows back when its time has come and a regrowth is left.
    bool TryRegrow(std::int64_t now);
    // Whether it gave the node its regrowths back.
    bool DailyRefillIfDue(std::int64_t now);
    void RefillNowIfAsked();
    // Restores the node at once whatever its timers, at the refill system's next
    // update (dungeons ask). The request is a marker on the node's entity, so
    // the system looks only at the nodes that asked.
    void AskRefill();
    bool RefillAsked() const { return refillNow_; }
    // The entity came: a request made before it is handed on.
    void BindEntity(platform::Entity nodeEntity);

    float BaseScale() const;
    bool IsExhausted() { return amount.Value() <= 0; }
    Visual VisualState() const { return visual_; }
    bool RefreshSignShown();

    platform::Entity entity;
    economy::ResourceType type = economy::ResourceType::Wood;
    float miningCoef = 1;
    float baseAmount = 10;
    float finalAmount = 10;
    core::SavableFloat amount{""};
    int maxCount = 0;
    core::SavableInt currentCount{""};
    core::SavableLong lastRefill{""};
    ui::HPBarAPI* hpBar = nullptr;
    platform::SceneObject* refreshObject = nullptr;
    std::string refreshText;
    platform::Text* refreshLabel = nullptr;
    float respawnTime = 150;
    float expReward = 0;
    std::string onAttackParticles = "NodeHit";
    core::SavableLong destroyedTime{""};
    std::vector<platform::SceneObject*> states;
    hero::Player* player = nullptr;
    core::GameData* gameData = nullptr;
    int zoneId = 0;
    bool handBalance = false;
    int hardLevel = 0;
    float miningTime = 0;
    float playerGPS = 0;
    float resGPS = 0;
    float playerMaxGPS = 0;
    std::vector<combat::IDefenderSpawner*> Defenders;
    const std::vector<combat::IDefenderSpawner*>& GetDefenders() const override { return Defenders; }
    std::string positionText;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void Exhaust();
    void Drop(economy::ResourceType kind, float payout);
    void ShowVisual(Visual visual);
    float Fraction() { return baseAmount > 0 ? amount.Value() / baseAmount : 0; }
    void ShowFull();
    void SetRefreshText(std::string text);
    platform::World& World() const;
    ResourceValues Values() const;

    std::vector<std::string> statePaths_;
    std::string refreshLabelPath_ = "Text";
    platform::Quaternion restRotation_{1, 0, 0, 0};
    Visual visual_ = Visual::Full;
    platform::Subscription woodDrop_;
    platform::Subscription stoneDrop_;
    bool refillNow_ = false;
};

}  // namespace zorvic::harvest
