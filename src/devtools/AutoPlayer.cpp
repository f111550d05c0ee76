/*
 * Plays the game through the joystick and the on-screen buttons, one step per frame. Step clears
 * the stick, taps full mines' markers, lets Choose pick a task when idle or harvesting, and has
 * Act carry it out. Choose writes the task with its building or node; Act walks there through the
 * walker, waits for the building's window, presses its buttons and calls Finish, which makes the
 * next step choose again. Targets that fail go into a timed avoid list that the searches consult.
 * The building lists are cached against the entity view's change counter.
 */
#include "devtools/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "buildings/AWindowBuilding.h"
#include "buildings/BaseWindow.h"
#include "buildings/Bridge.h"
#include "buildings/BuildWindow.h"
#include "buildings/BuildingComponent.h"
#include "buildings/Campfire.h"
#include "buildings/Merge.h"
#include "buildings/Mine.h"
#include "buildings/MineWindow.h"
#include "buildings/OpenWindowHouse.h"
#include "buildings/TrainingBase.h"
#include "buildings/UpgradableStatModifierView.h"
#include "combat/AttackTargetComponent.h"
#include "combat/DisabledTargetMarker.h"
#include "core/RunSummary.h"
#include "devtools/GroundDistance.h"
#include "devtools/Taps.h"
#include "economy/ResourcesData.h"
#include "harvest/Resource.h"
#include "harvest/ResourceComponent.h"
#include "hero/Player.h"
#include "hero/PlayerComponent.h"
#include "items/Inventory.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/frame/GameLoop.h"
#include "platform/navigation/NavigationWorld.h"
#include "progression/MedalsData.h"
#include "progression/MedalsWindow.h"
#include "ui/WorldMarker.h"

namespace zorvic::devtools {

using buildings::ABuilding;
using economy::ResourceType;
using platform::Service;
using platform::Vector3;
using stats::StatType;

namespace {

// Passed to the walker as the arrival distance from the building's position. Act stops walking as
// soon as the hero is in the zone, which may be sooner.
constexpr float kBuildingReach = 1.5f;
// Counted from the first frame in the zone, not from the start of the walk.
constexpr double kWindowWaitSeconds = 3;
constexpr double kHarvestGiveUpSeconds = 40;
constexpr double kRethinkSeconds = 2;

platform::World* EntityWorld() {
    return Service<platform::World>::Find();
}

bool IsMedalHall(const AutoPlayer::Known& b) {
    return b.house && b.house->windowType == ui::WindowType::Medals;
}

// One unit of one ingot kind is enough. It moves an unbuilt Medal Hall from rank 3 to rank 2,
// ahead of the ordinary houses.
bool HoldsIngots() {
    const economy::ResourcesData* wallet = Service<economy::ResourcesData>::Find();
    if (!wallet) return false;
    for (const ResourceType type : {ResourceType::BronzeIgnot, ResourceType::SilverIgnot, ResourceType::GoldIgnot})
        if ((*wallet)[type] > 0) return true;
    return false;
}

bool HoldsATriple() {
    const items::Inventory* bag = Service<items::Inventory>::Find();
    return bag && MergeHand::HasTriple(*bag);
}

// The order a simple player builds in (within a rank, the cheapest first);
// campfires are lit to heal, not in turn.
int Rank(const AutoPlayer::Known& b) {
    // Lower ranks are built first and a negative rank means never in turn. The tests run from the
    // most specific role down, so a house that is not the Medal Hall falls through to 3.
    if (b.base) return 0;
    // Wanted as soon as there is something to do there.
    if (b.merge) return HoldsATriple() ? 2 : 3;
    if (IsMedalHall(b)) return HoldsIngots() ? 2 : 3;
    if (b.mine) {
        return b.mine->resourceType == ResourceType::Wood || b.mine->resourceType == ResourceType::Stone ? 1 : 2;
    }
    if (b.bridge) return 2;
    if (b.fire) return -1;
    return 3;
}

// Adds units of different kinds as equals: 30 wood and 20 stone make 50. It only serves to order
// prices, not to tell whether one can be paid.
float Total(const economy::Cost& cost) {
    float sum = 0;
    for (const auto& [type, amount] : cost.GetResources()) sum += amount;
    return sum;
}

// The bank of a bridge away from the start of the world.
Vector3 FarSide(buildings::Bridge& bridge) {
    // Takes the points 5 units before and behind the bridge along its own forward axis and returns
    // the one farther from the world origin, with height ignored. For an unrotated bridge at z =
    // 20 these are z = 25 and z = 15, so the answer is z = 25. A tie goes to the forward side.
    const platform::Transform& t = bridge.GetTransform();
    const Vector3 forward = t.Rotation() * Vector3(0, 0, 1);
    const Vector3 a = t.Position() + forward * 5.0f, b = t.Position() - forward * 5.0f;
    return glm::length(Vector3(a.x, 0, a.z)) >= glm::length(Vector3(b.x, 0, b.z)) ? a : b;
}

}  // namespace

AutoPlayer::AutoPlayer(platform::GameLoop& loop) : loop_(loop) {
    step_ = loop_.AddStep(platform::GameLoop::Phase::Input, [this] { Step(); });
    // From here the hero's input comes from Horizontal and Vertical, which return the stick of the
    // latest step. The destructor withdraws the registration, so the service does not keep a
    // pointer to a destroyed player.
    Service<platform::IJoystick>::Set(this);
    if (auto* summary = Service<core::RunSummary>::Find())
        summary_ = summary->onDescribe.Subscribe([this](nlohmann::json& out) { Describe(out); });
}

AutoPlayer::~AutoPlayer() {
    Service<platform::IJoystick>::Unset(this);
}

void AutoPlayer::Describe(nlohmann::json& summary) const {
    nlohmann::json list = nlohmann::json::array();
    for (const Action& action : actions_) list.push_back({{"at", action.at}, {"did", action.what}});
    // The double braces build a JSON object holding the key "actions", as the json library reads a
    // list of string-keyed pairs as an object. An earlier "autoplayer" value would be replaced.
    summary["autoplayer"] = {{"actions", list}};
}

void AutoPlayer::Log(std::string what) {
    actions_.push_back({platform::Time::time, std::move(what)});
}

// The comparison is strict: something avoided at 100 s is skipped until 160 s and may be picked
// again at exactly 160 s. Expired entries stay in the map and do no harm, since a new Avoid
// overwrites them.
bool AutoPlayer::Avoided(const void* what) const {
    const auto it = avoidUntil_.find(what);
    return it != avoidUntil_.end() && platform::Time::time < it->second;
}

void AutoPlayer::Avoid(const void* what) {
    avoidUntil_[what] = platform::Time::time + kGiveUpSeconds;
}

// Drops the current task and lets go of the stick, but keeps the avoid list and the crossed
// bridges. Callers that want a target skipped must call Avoid before this, because the target
// pointers are cleared here.
void AutoPlayer::Finish() {
    task_ = Task::None;
    building_ = nullptr;
    nodeKey_ = nullptr;
    inZoneSince_ = -1;
    walker_.Clear();
    stick_ = platform::Vector2(0);
}

void AutoPlayer::Step() {
    // The stick is set anew each frame, so a step that does not reach Walk leaves the hero
    // standing.
    stick_ = platform::Vector2(0);
    hero::Player* player = Service<hero::Player>::Find();
    if (!player || player->IsDead()) {
        Finish();
        return;
    }
    // Called before the emptiness test because it also refreshes buildingsSeen_. With no buildings
    // at all there is nothing to choose from, so the task is dropped.
    const std::vector<buildings::Mine*>& mines = Mines();
    if (buildingsSeen_.empty()) {
        Finish();
        return;
    }
    // A full mine's marker on screen: one tap.
    for (buildings::Mine* mine : mines) {
        if (mine->isFull && mine->worldMarker && mine->worldMarker->Tap())
            Log("collected " + mine->buildingData.name + " from its marker");
    }
    const double now = platform::Time::time;
    // While harvesting, now and then: something better may have become affordable.
    const bool rethink =
        task_ == Task::None || (task_ == Task::Harvest && now - thoughtAt_ > kRethinkSeconds);
    // Any other task runs on until Act finishes it, so the player does not turn back halfway to a
    // building. Choose comes before Act, so a new task starts in the same frame.
    if (rethink) {
        thoughtAt_ = now;
        Choose(*player);
    }
    Act(*player);
}

// Caches in two stages. An unchanged counter in the same world returns the list at once; a changed
// counter leads to a comparison, and the casts are repeated only if the buildings really differ.
const std::vector<buildings::Mine*>& AutoPlayer::Mines() {
    platform::World* world = EntityWorld();
    if (!world) {
        buildingsSeen_.clear();
        mines_.clear();
        buildingWorld_ = nullptr;
        return mines_;
    }
    auto view = world->GetView<platform::With<buildings::BuildingComponent>>();
    // No building came or went since the last look: the same list.
    if (view.GetFilter().Changes() == buildingChanges_ && world == buildingWorld_) return mines_;
    buildingChanges_ = view.GetFilter().Changes();
    buildingWorld_ = world;
    // An entity handle is never reused, so the same list holds the same
    // buildings: it is walked against the one seen last, and built again only
    // where they part.
    std::size_t same = 0;
    bool parted = false;
    view.Each([&](platform::Entity entity, buildings::BuildingComponent& component) {
        if (parted || !component.building) return;
        if (same < buildingsSeen_.size() && buildingsSeen_[same] == std::pair(entity, component.building)) {
            ++same;
        } else {
            parted = true;
        }
    });
    // Both tests are needed. If A, B, C were seen and A, C remain, the walk parts at C; if A, B
    // remain, it never parts, but 2 of 3 matched, so the list is still rebuilt.
    if (!parted && same == buildingsSeen_.size()) return mines_;
    buildingsSeen_.clear();
    mines_.clear();
    view.Each([this](platform::Entity entity, buildings::BuildingComponent& component) {
        if (!component.building) return;
        buildingsSeen_.emplace_back(entity, component.building);
        if (auto* mine = dynamic_cast<buildings::Mine*>(component.building)) mines_.push_back(mine);
    });
    return mines_;
}

// The result is a reference into the cache, and a later call may clear and refill it. Code that
// holds it across actions which can add or remove buildings must copy it, as Choose does.
const std::vector<AutoPlayer::Known>& AutoPlayer::Buildings() const {
    platform::World* world = EntityWorld();
    if (!world) {
        known_.clear();
        knownWorld_ = nullptr;
        return known_;
    }
    auto view = world->GetView<platform::With<buildings::BuildingComponent>>();
    if (world == knownWorld_ && view.GetFilter().Changes() == knownChanges_) return known_;
    knownWorld_ = world;
    knownChanges_ = view.GetFilter().Changes();
    known_.clear();
    view.Each([this](platform::Entity, buildings::BuildingComponent& component) {
        ABuilding* b = component.building;
        if (!b) return;
        known_.push_back({b, dynamic_cast<buildings::TrainingBase*>(b), dynamic_cast<buildings::Merge*>(b),
                          dynamic_cast<buildings::OpenWindowHouse*>(b), dynamic_cast<buildings::Mine*>(b),
                          dynamic_cast<buildings::Bridge*>(b), dynamic_cast<buildings::Campfire*>(b)});
    });
    return known_;
}

ABuilding* AutoPlayer::NextBuilding() const {
    // The optional tells "not worked out yet" from "worked out, and there is none": the second is
    // an engaged optional holding nullptr, so an empty result is not searched for again.
    if (choosing_ && nextWhileChoosing_) return *nextWhileChoosing_;
    // Nothing changes while it looks: each rank and price is worked out once.
    ABuilding* best = nullptr;
    int bestRank = 0;
    float bestTotal = 0;
    for (const Known& known : Buildings()) {
        ABuilding* b = known.building;
        const int rank = Rank(known);
        if (rank < 0 || b->IsBuilt() || !b->isAvailable() || Avoided(b)) continue;
        if (best && rank > bestRank) continue;
        const float total = Total(b->cost);
        // Worse ranks were skipped above, so the price decides only within the same rank. With
        // rank 1 at 80, rank 1 at 50 and rank 2 at 10, the second wins. Equal prices keep the
        // building found first.
        if (!best || rank < bestRank || total < bestTotal) {
            best = b;
            bestRank = rank;
            bestTotal = total;
        }
    }
    if (choosing_) nextWhileChoosing_ = best;
    return best;
}

// Only wood is held back here, and only half of it. If the next building asks for 120 wood, 60
// must stay: with 100 in the wallet a row costing 30 passes (70 left) and one costing 45 does not
// (55 left).
bool AutoPlayer::CanTrain(buildings::TrainingBase& base) const {
    stats::UpgradableStatModifier* row = base.Cheapest();
    economy::ResourcesData* wallet = Service<economy::ResourcesData>::Find();
    if (!row || !wallet || !row->CanUpgrade(*wallet)) return false;
    // Half of the wood the next building asks for stays in the wallet.
    const ABuilding* next = NextBuilding();
    const float keep = next ? 0.5f * next->cost[ResourceType::Wood] : 0.0f;
    return (*wallet)[ResourceType::Wood] - row->cost[ResourceType::Wood] >= keep;
}

// Passing a mine counts its stock as if it were already collected, but only for the kind that mine
// yields.
float AutoPlayer::Held(ResourceType type, buildings::Mine* emptied) {
    const economy::ResourcesData* wallet = Service<economy::ResourcesData>::Find();
    const float stock = emptied && emptied->resourceType == type ? emptied->minedResources.Value() : 0.0f;
    return (wallet ? (*wallet)[type] : 0.0f) + stock;
}

// Looks only at the kinds the price really uses, so being short of another kind does not block it.
// Holding 12, paying 5 and needing 8 for the next building fails, as 7 is left. With no next
// building the limit is 0, which makes this a plain test of whether the price can be paid.
bool AutoPlayer::Keeps(const economy::Cost& price, buildings::Mine* emptied) const {
    const ABuilding* next = NextBuilding();
    for (const auto& [type, amount] : price.GetResources()) {
        if (amount > 0 && Held(type, emptied) - amount < (next ? next->cost[type] : 0.0f)) return false;
    }
    return true;
}

bool AutoPlayer::SavesForMedals(const economy::Cost& price, buildings::Mine* emptied) const {
    auto* medals = Service<progression::MedalsWindow>::Find();
    if (!medals || !medals->Ready()) return true;
    for (const balance::MedalType tier : progression::MedalsData::kTiers) {
        const economy::Cost next = medals->GetCost(tier);
        for (const auto& [type, level] : next.GetResources()) {
            const float paid = price[type];
            // Kinds the price does not use give 0 and pass. If a tier's next level costs 50,
            // paying 4 is under the 10% share and passes; paying 20 passes only if at least 70 is
            // held, so that 50 remain. Each tier must agree.
            if (paid > kCheapNextToMedal * level && Held(type, emptied) - paid < level) return false;
        }
    }
    return true;
}

bool AutoPlayer::CanRaise(stats::UpgradableStatModifier& upgrade, buildings::Mine* emptied) const {
    return upgrade.level.Value() < upgrade.maxLevel && Keeps(upgrade.cost, emptied) &&
           SavesForMedals(upgrade.cost, emptied);
}

bool AutoPlayer::Worth(buildings::Mine& mine, stats::UpgradableStatModifier& upgrade) {
    // Compared by address: the income upgrade always passes, and only the capacity upgrade goes
    // through the test below.
    if (&upgrade != mine.capacityUpgrade.get()) return true;
    bool ingots = false;
    for (const ResourceType type : {ResourceType::BronzeIgnot, ResourceType::SilverIgnot, ResourceType::GoldIgnot})
        ingots = ingots || upgrade.cost[type] > 0;
    // Brings income to an hourly figure: it is multiplied by 60 unless the mine already counts per
    // hour. An income of 2 gives 120, so a capacity paid in ingots is worth buying below 360 and
    // waits from there on.
    const float hourly = mine.Income() * (mine.inHour ? 1.0f : 60.0f);
    return !ingots || mine.Capacity() < kStockHours * hourly;
}

ABuilding* AutoPlayer::MergeToVisit() const {
    if (!HoldsATriple()) return nullptr;
    for (const Known& b : Buildings()) {
        if (b.merge && b.building->IsBuilt() && !Avoided(b.building)) return b.building;
    }
    return nullptr;
}

buildings::Mine* AutoPlayer::MineForMedals() const {
    auto* window = Service<progression::MedalsWindow>::Find();
    const std::vector<Known>& all = Buildings();
    const bool hall =
        std::any_of(all.begin(), all.end(), [](const Known& b) { return IsMedalHall(b) && b.building->IsBuilt(); });
    // Without a built hall the ingots could not be spent, so emptying a mine for them would be a
    // wasted walk.
    if (!window || !window->Ready() || !hall) return nullptr;
    for (const Known& b : all) {
        buildings::Mine* mine = b.mine;
        if (!mine || !mine->IsBuilt() || Avoided(mine) || mine->minedResources.Value() < 1) continue;
        for (const balance::MedalType tier : progression::MedalsData::kTiers) {
            const economy::Cost price = window->GetCost(tier);
            // The mine must yield a kind the medal is paid in, and its stock is counted with the
            // wallet. Choose asks MedalsToVisit first, so levels the wallet can already pay do not
            // lead here unless no hall can be visited.
            if (price[mine->resourceType] > 0 && Keeps(price, mine)) return mine;
        }
    }
    return nullptr;
}

ABuilding* AutoPlayer::MedalsToVisit() const {
    auto* window = Service<progression::MedalsWindow>::Find();
    const auto keeps = [this](const economy::Cost& price) { return Keeps(price); };
    if (!window || !MedalHand::Affordable(*window, keeps)) return nullptr;
    for (const Known& b : Buildings()) {
        if (IsMedalHall(b) && b.building->IsBuilt() && !Avoided(b.building)) return b.building;
    }
    return nullptr;
}

buildings::Mine* AutoPlayer::MineToUpgrade() const {
    for (const Known& b : Buildings()) {
        buildings::Mine* mine = b.mine;
        if (!mine || !mine->IsBuilt() || Avoided(mine)) continue;
        // An ingot mine pays its own upgrades: what it holds counts.
        for (stats::UpgradableStatModifier* upgrade : {mine->incomeUpgrade.get(), mine->capacityUpgrade.get()}) {
            // Counts the mine's stock because Act collects it at the window before it buys.
            if (Worth(*mine, *upgrade) && CanRaise(*upgrade, mine)) return mine;
        }
    }
    return nullptr;
}

void AutoPlayer::Choose(hero::Player& player) {
    struct Choosing {
        AutoPlayer& self;
        // Switches on the memo in NextBuilding for the length of this call. The destructor clears
        // it on every return path, so a later purchase cannot leave a stale next building behind.
        explicit Choosing(AutoPlayer& p) : self(p) { self.choosing_ = true; }
        ~Choosing() {
            self.choosing_ = false;
            self.nextWhileChoosing_.reset();
        }
    } choosing(*this);
    const Task previous = task_;
    const double now = platform::Time::time;
    auto start = [&](Task task, ABuilding* building) {
        // The clocks restart only when the task or building changes. Harvest passes no building,
        // so picking another node while already harvesting would keep the running clock; after
        // Finish the task is None and the clock restarts.
        if (task_ != task || building_ != building) {
            taskStarted_ = now;
            inZoneSince_ = -1;
        }
        task_ = task;
        building_ = building;
        if (task != Task::Harvest) nodeKey_ = nullptr;
    };
    // A copy: the list is worked out again if a building came or went meanwhile.
    const std::vector<Known> all = Buildings();

    // Healing starts below half of Health and Act ends it at 95%. With Health 100 the hero leaves
    // for the fire at 49 and stays until 95, so small wounds do not send him back and forth.
    if (player.currentHealth.Value() < kHurt * player.Stat(StatType::Health) || previous == Task::Heal) {
        for (const Known& b : all) {
            buildings::Campfire* fire = b.fire;
            if (!fire || !fire->isAvailable() || Avoided(fire)) continue;
            if (fire->IsBuilt() || fire->CanUpgrade())
                return start(fire->IsBuilt() ? Task::Heal : Task::Build, fire);
        }
    }
    ABuilding* next = NextBuilding();
    // The order of the tests from here on is the priority. A next building that cannot be paid yet
    // does not block the rest; the spending tasks below hold back resources for it by their own
    // rules.
    if (next && next->CanUpgrade()) return start(Task::Build, next);
    if (gear_.Due(now)) return start(Task::Gear, nullptr);
    if (ABuilding* house = MergeToVisit()) return start(Task::Merge, house);
    if (ABuilding* hall = MedalsToVisit()) return start(Task::Medals, hall);
    if (buildings::Mine* mine = MineForMedals()) return start(Task::Collect, mine);
    for (const Known& b : all) {
        buildings::Bridge* bridge = b.bridge;
        // Looking up a bridge for the first time adds it to the map as not crossed.
        if (bridge && bridge->IsBuilt() && !crossed_[bridge] && !Avoided(bridge))
            return start(Task::Cross, bridge);
    }
    for (const Known& b : all) {
        buildings::TrainingBase* base = b.base;
        if (base && base->IsBuilt() && !Avoided(base) && CanTrain(*base)) return start(Task::Train, base);
    }
    if (buildings::Mine* mine = MineToUpgrade()) return start(Task::Upgrade, mine);
    for (const Known& b : all) {
        buildings::Mine* mine = b.mine;
        // A full mine whose marker is shown is left out, because Step empties it by a tap without
        // walking there.
        if (mine && mine->isFull && !Avoided(mine) && !(mine->worldMarker && mine->worldMarker->IsShown()))
            return start(Task::Collect, mine);
    }
    // Reached on a rethink when nothing better came up: the current node is kept, so the hero does
    // not wander between nodes of similar score.
    if (task_ == Task::Harvest && nodeKey_) return;
    // If no node is found the task stays None, the hero stands still, and the search runs again
    // next frame.
    if (FindNode(player.GetTransform().Position())) start(Task::Harvest, nullptr);
}

bool AutoPlayer::FindNode(const Vector3& from) {
    platform::World* world = EntityWorld();
    if (!world) return false;
    // The kind the next building is shortest of.
    ResourceType wanted = ResourceType::Wood;
    if (const ABuilding* next = NextBuilding()) {
        const economy::ResourcesData* wallet = Service<economy::ResourcesData>::Find();
        // Compares what is missing of wood and stone. Needing 50 wood with 40 held and 30 stone
        // with 10 held gives 10 against 20, so stone is wanted. A tie, or no next building, means
        // wood.
        const float wood = next->cost[ResourceType::Wood] - (wallet ? (*wallet)[ResourceType::Wood] : 0);
        const float stone = next->cost[ResourceType::Stone] - (wallet ? (*wallet)[ResourceType::Stone] : 0);
        if (stone > wood) wanted = ResourceType::Stone;
    }
    const auto nodes = world->GetView<platform::With<harvest::ResourceComponent, combat::AttackTargetComponent>,
                                      platform::Without<combat::DisabledTargetMarker>>();
    harvest::Resource* best = nullptr;
    float bestScore = 0;
    nodes.Each([&](platform::Entity, harvest::ResourceComponent& component, combat::AttackTargetComponent&) {
        harvest::Resource* node = component.resource;
        if (!node || Avoided(node)) return;
        // A node of the other kind counts as farther off.
        const float score =
            GroundDistance(from, node->GetTransform().Position()) * (node->type == wanted ? 1.0f : 1.6f);
        // The lowest score wins. Against a wanted node at 10, one of the other kind at 7 scores
        // 11.2 and loses, while one at 6 scores 9.6 and wins.
        if (!best || score < bestScore) {
            best = node;
            bestScore = score;
        }
    });
    if (!best) return false;
    // Stored before the task starts. The pointer identifies the node for Avoid and Harvest, while
    // the copied position is what the hero walks to.
    nodeKey_ = best;
    node_ = best->GetTransform().Position();
    return true;
}

void AutoPlayer::Walk(const Vector3& from, const Vector3& to, float reach) {
    const double now = platform::Time::time;
    // Set on each walking frame, so the walker follows the current target; its Stuck and Arrived
    // answers refer to this goal.
    walker_.SetGoal(to, reach, now);
    const platform::Vector2 direction = walker_.Steer(from, Service<platform::NavigationWorld>::Find(), now);
    // The stick's up is the world's forward (+z), its right the world's +x.
    stick_ = platform::Vector2(direction.x, direction.y);
}

void AutoPlayer::Act(hero::Player& player) {
    const Vector3 at = player.GetTransform().Position();
    const double now = platform::Time::time;
    switch (task_) {
        case Task::None:
            return;
        case Task::Harvest:
            Harvest(player);
            return;
        case Task::Gear:
            // Gear has no building, so it must be handled in this first switch, before building_
            // is used below. The task lasts until the hand's step returns false.
            if (!gear_.Step(now, [this](std::string what) { Log(std::move(what)); })) Finish();
            return;
        case Task::Cross: {
            // The cast holds because Choose starts Cross only with a bridge; the same pairing
            // backs the casts for Train and Upgrade.
            auto* bridge = static_cast<buildings::Bridge*>(building_);
            const Vector3 far = FarSide(*bridge);
            Walk(at, far, 1.0f);
            if (walker_.Arrived(at)) {
                crossed_[bridge] = true;
                Log("crossed " + bridge->buildingData.name);
                Finish();
            } else if (walker_.Stuck(now)) {
                Avoid(bridge);
                Finish();
            }
            return;
        }
        default:
            break;
    }
    // Everything else is done standing in the building's zone.
    if (!building_->HeroInZone()) {
        Walk(at, building_->GetTransform().Position(), kBuildingReach);
        if (walker_.Stuck(now)) {
            Avoid(building_);
            Finish();
        }
        return;
    }
    walker_.Clear();
    stick_ = platform::Vector2(0);
    // Marks the first frame in the zone. The wait for the window is measured from it, and a
    // negative value means the hero has not arrived during this task.
    if (inZoneSince_ < 0) inZoneSince_ = now;
    economy::ResourcesData* wallet = Service<economy::ResourcesData>::Find();
    switch (task_) {
        case Task::Build: {
            auto* window = Service<buildings::BuildWindow>::Find();
            if (!building_->CanUpgrade() || building_->IsBuilt()) return Finish();
            // The window must belong to this very building, since the service holds a single one
            // that may still show another. The name is copied first, so the log line does not
            // depend on what the click does.
            if (window && window->Building() == building_ && window->buildButton->IsInteractable()) {
                const std::string name = building_->buildingData.name;
                if (window->buildButton->Click()) Log("built " + name);
                return Finish();
            }
            break;
        }
        case Task::Train: {
            auto* base = static_cast<buildings::TrainingBase*>(building_);
            auto* window = Service<buildings::BaseWindow>::Find();
            // Asked again on each frame, because every purchase changes the wallet and the
            // cheapest row. This is what ends the task when the wood to keep would be touched.
            if (!CanTrain(*base)) return Finish();
            if (!Shown(window)) break;
            stats::UpgradableStatModifier* row = base->Cheapest();
            for (buildings::UpgradableStatModifierView* view : window->views) {
                if (view->data != row || !view->PressUpgrade()) continue;
                Log("trained " + row->name + " to level " + std::to_string(row->level.Value()));
                taskStarted_ = now;
                return;  // and the next row while the wood lasts
            }
            break;
        }
        case Task::Upgrade: {
            auto* window = Service<buildings::MineWindow>::Find();
            // Leaving the switch here, rather than returning, lets the window timeout below run.
            if (!wallet || !Shown(window) || window->data != building_) break;
            // At the window anyway: empty the mine first.
            if (auto* mine = static_cast<buildings::Mine*>(building_); mine->minedResources.Value() >= 1 &&
                                                                        window->collect->Click())
                Log("collected " + building_->buildingData.name);
            buildings::UpgradableStatModifierView* cheapest = nullptr;
            for (buildings::UpgradableStatModifierView* view : window->views) {
                // CanRaise is asked without the mine this time: after the collection only what is
                // in the wallet counts. The cheapest row that passes is pressed, and a tie keeps
                // the earlier one.
                if (!Worth(*static_cast<buildings::Mine*>(building_), *view->data) || !CanRaise(*view->data)) continue;
                if (!cheapest || Total(view->data->cost) < Total(cheapest->data->cost)) cheapest = view;
            }
            if (cheapest && cheapest->PressUpgrade())
                Log("raised " + cheapest->data->name + " to level " +
                    std::to_string(cheapest->data->level.Value()));
            // One purchase per visit at most. Choose then decides afresh and may send the hero
            // back to the same mine.
            return Finish();
        }
        case Task::Collect: {
            auto* window = Service<buildings::MineWindow>::Find();
            if (!Shown(window) || window->data != building_) break;
            if (window->collect->Click()) Log("collected " + building_->buildingData.name);
            return Finish();
        }
        case Task::Merge:
        case Task::Medals: {
            const auto log = [this](std::string what) { Log(std::move(what)); };
            const auto keeps = [this](const economy::Cost& price) { return Keeps(price); };
            const HandStatus status = task_ == Task::Merge ? merge_.Step(log) : medals_.Step(keeps, log);
            // While the hand is busy the window timeout is skipped; a status other than Working or
            // Done falls through to it.
            if (status == HandStatus::Working) return;
            // Done: nothing is left to do here for a while, or the window would not have it.
            if (status == HandStatus::Done) {
                // Without this the same house could be chosen again on the next frame, as the wish
                // to visit it may still hold.
                Avoid(building_);
                return Finish();
            }
            break;
        }
        case Task::Heal: {
            if (!building_->IsBuilt() ||
                player.currentHealth.Value() >= kHealed * player.Stat(StatType::Health)) {
                if (building_->IsBuilt()) Log("healed at " + building_->buildingData.name);
                return Finish();
            }
            // Returns instead of leaving the switch, since healing needs no window and would
            // otherwise be given up after 3 seconds.
            return;
        }
        default:
            return;
    }
    // The window did not come: something else stands in the way.
    if (now - inZoneSince_ > kWindowWaitSeconds) {
        Avoid(building_);
        Finish();
    }
}

void AutoPlayer::Harvest(hero::Player& player) {
    platform::World* world = EntityWorld();
    auto* node = static_cast<const harvest::Resource*>(nodeKey_);
    // A node that has gained the disabled marker can no longer be harvested, so the task ends
    // without avoiding it.
    if (!world || !node || world->Has<combat::DisabledTargetMarker>(node->entity)) return Finish();
    const Vector3 at = player.GetTransform().Position();
    const double now = platform::Time::time;
    // Used when the hero has no PlayerComponent. Otherwise the hero stops 0.6 inside the attack
    // radius, but not nearer than 0.8: a radius of 3 gives 2.4, a radius of 1 gives 0.8.
    float reach = 2.5f;
    if (const auto* component = world->TryGet<hero::PlayerComponent>(player.entity))
        reach = std::max(0.8f, component->attackRadius - 0.6f);
    if (GroundDistance(at, node_) > reach) {
        Walk(at, node_, reach);
        if (walker_.Stuck(now)) {
            Avoid(nodeKey_);
            Finish();
        }
        return;
    }
    // In reach: let go, the hero takes it on its own.
    walker_.Clear();
    stick_ = platform::Vector2(0);
    // The 40 seconds run from the start of the task, so the walk counts too, though the limit is
    // tested only once the hero is in reach.
    if (now - taskStarted_ > kHarvestGiveUpSeconds) {
        Avoid(nodeKey_);
        Finish();
    }
}

}  // namespace zorvic::devtools
