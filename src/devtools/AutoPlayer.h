// AutoPlayer: a simple player for headless runs. It holds the stick (it is the
// joystick the hero reads) and presses the buttons a player could press on
// what is shown; it never changes the game's state by any other way, so a
// balancing bot can grow from it.
//
// What it does, in order: taps the marker of a full mine that is on screen;
// heals at a lit campfire when hurt (lighting it first when it can); builds
// the next building it can afford in a fixed order (the training base, the
// wood and stone mines by price, then the bridges and the other mines by
// price, the houses; the merge house and the Medal Hall come with the bridges
// once there is something to merge or ingots to spend there); every half minute, when it would change something,
// opens the bag to wear better equipment and upgrade what is worn (GearHand);
// at the merge house, fuses three equal pieces it does not wear (MergeHand);
// at the Medal Hall, buys medal levels with the ingots the next building
// does not need (MedalHand), emptying an ingot mine first when its stock
// makes up the price;
// buys the training base's cheapest row while it keeps half the wood
// the next building needs; buys a mine's cheaper upgrade while it keeps what
// the next building needs, and, when paid in ingots, while it is cheap next
// to the next medal level or leaves that level's price, and a capacity only
// while the mine holds less than three hours of income (emptying the mine
// while at its window; an ingot mine's stock counts towards its upgrades); walks
// across each bridge once it is built; empties full mines whose marker is out
// of sight; and otherwise walks to the nearest standing tree or stone of the
// kind the next building needs most and lets go of the stick, so the hero
// fights by itself. Something it cannot reach is left alone for a minute.
//
// Each frame it runs in the input phase of the frame loop. What it did, with
// the game time, goes to the run's summary under "autoplayer".
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "devtools/GearHand.h"
#include "devtools/MedalHand.h"
#include "devtools/MergeHand.h"
#include "devtools/StickWalker.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/ecs/Entity.h"
#include "platform/services/IJoystick.h"

namespace zorvic::platform {
class GameLoop;
class World;
}  // namespace zorvic::platform

namespace zorvic::hero {
class Player;
}

namespace zorvic::stats {
class UpgradableStatModifier;
}

namespace zorvic::economy {
class Cost;
enum class ResourceType : std::int32_t;
}

namespace zorvic::buildings {
class ABuilding;
class Bridge;
class Campfire;
class Merge;
class Mine;
class OpenWindowHouse;
class TrainingBase;
}  // namespace zorvic::buildings

namespace zorvic::devtools {

class AutoPlayer : public platform::IJoystick {
public:
    static constexpr float kHurt = 0.5f;     // of Health: go and heal
    static constexpr float kHealed = 0.95f;  // of Health: done healing
    static constexpr double kGiveUpSeconds = 60;
    // An upgrade paid in ingots at most this share of the tier's next medal level is bought anyway.
    static constexpr float kCheapNextToMedal = 0.1f;
    static constexpr float kStockHours = 3;

    struct Action {
        double at;  // game seconds
        std::string what;
    };
    // A building with what it is (null where it is not).
    struct Known {
        buildings::ABuilding* building;
        buildings::TrainingBase* base;
        buildings::Merge* merge;
        buildings::OpenWindowHouse* house;
        buildings::Mine* mine;
        buildings::Bridge* bridge;
        buildings::Campfire* fire;
    };

    // Steps in the loop's input phase and answers for the stick while it lives.
    explicit AutoPlayer(platform::GameLoop& loop);
    ~AutoPlayer() override;
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    float Horizontal() const override { return stick_.x; }
    float Vertical() const override { return stick_.y; }

    void Step();
    const std::vector<Action>& Actions() const { return actions_; }
    void Describe(nlohmann::json& summary) const;

private:
    enum class Task { None, Build, Train, Upgrade, Collect, Heal, Cross, Gear, Merge, Medals, Harvest };

    void Choose(hero::Player& player);
    void Act(hero::Player& player);
    void Walk(const platform::Vector3& from, const platform::Vector3& to, float reach);
    void Harvest(hero::Player& player);
    bool FindNode(const platform::Vector3& from);
    // The first unbuilt building in the order, available to build; nullptr when none.
    buildings::ABuilding* NextBuilding() const;
    bool CanTrain(buildings::TrainingBase& base) const;
    // What the wallet holds of the kind, with what the mine would add once emptied.
    static float Held(economy::ResourceType type, buildings::Mine* emptied = nullptr);
    // Paying it (after emptying that mine) leaves what the next building asks for.
    bool Keeps(const economy::Cost& price, buildings::Mine* emptied = nullptr) const;
    // Paying it in ingots still lets the next medal level come (see kCheapNextToMedal).
    bool SavesForMedals(const economy::Cost& price, buildings::Mine* emptied = nullptr) const;
    // Ingots are scarce: a capacity bought with them waits while the mine
    // already holds kStockHours of its income.
    static bool Worth(buildings::Mine& mine, stats::UpgradableStatModifier& upgrade);
    // Below its cap, affordable, leaving what the next building asks for and saving for medals.
    bool CanRaise(stats::UpgradableStatModifier& upgrade, buildings::Mine* emptied = nullptr) const;
    // The merge house and the Medal Hall, when built and worth a visit now.
    buildings::ABuilding* MergeToVisit() const;
    buildings::ABuilding* MedalsToVisit() const;
    // A mine whose stock, with the wallet, pays a medal level now: to be emptied first.
    buildings::Mine* MineForMedals() const;
    buildings::Mine* MineToUpgrade() const;
    bool Avoided(const void* what) const;
    void Avoid(const void* what);
    void Log(std::string what);
    void Finish();
    // The mines among the buildings this frame, found again only when the
    // list of building entities changed (a cast per building per frame cost
    // more than the rest of the step).
    const std::vector<buildings::Mine*>& Mines();
    // Every building of the world with what it is, worked out again only when
    // the building list changed (the casts cost more than the look).
    const std::vector<Known>& Buildings() const;

    platform::GameLoop& loop_;
    platform::Subscription step_;
    platform::Subscription summary_;
    platform::Vector2 stick_{0};
    StickWalker walker_;
    GearHand gear_;
    MergeHand merge_;
    MedalHand medals_;
    Task task_ = Task::None;
    buildings::ABuilding* building_ = nullptr;
    platform::Vector3 node_{0};
    const void* nodeKey_ = nullptr;
    double taskStarted_ = 0;
    double thoughtAt_ = -1e9;
    double inZoneSince_ = -1;
    std::map<const void*, double> avoidUntil_;
    std::map<const buildings::Bridge*, bool> crossed_;
    std::vector<Action> actions_;
    std::vector<std::pair<platform::Entity, buildings::ABuilding*>> buildingsSeen_;
    std::vector<buildings::Mine*> mines_;
    platform::World* buildingWorld_ = nullptr;
    std::uint64_t buildingChanges_ = 0;
    mutable std::vector<Known> known_;
    mutable platform::World* knownWorld_ = nullptr;
    mutable std::uint64_t knownChanges_ = 0;
    // While choosing nothing is bought or avoided, so the next building is
    // worked out once per choice (each look walks every building).
    bool choosing_ = false;
    mutable std::optional<buildings::ABuilding*> nextWhileChoosing_;
};

}  // namespace zorvic::devtools
