/*
 * Turns level-ups and kills into pickups in the world. Authored rewards are read as names and
 * numbers first; on the first frame the level rewards become initialised items, held until the
 * hero reaches their level. Kill-count and stream items are built at the moment of the kill. These
 * paths all go through DropItem, which wraps the item as loot, and Drop, which places it,
 * announces it and keeps the list of lying pickups within its bound. A null result means nothing
 * landed, so the drop counts rise only on a real pickup.
 */
#include "items/ItemHelper.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <nlohmann/json.hpp>

#include "core/RunSummary.h"
#include "hero/Player.h"
#include "items/Inventory.h"
#include "items/ItemConfig.h"
#include "items/ItemGenerator.h"
#include "items/ItemLoot.h"
#include "items/Loot.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/TransformTweens.h"
#include "ui/UiTweens.h"

namespace zorvic::items {

using platform::Service;
using platform::Vector3;

namespace {

// The whole text has to be the number: "12" gives 12, while "12a", " 12", "+12", an empty text or
// a value too large for int give nothing. A minus sign is accepted, so callers check the range
// themselves.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The named item, checked against the run's configuration when it has one.
void CheckNamed(platform::FieldReader& reader, std::string_view field, const std::string& name) {
    const ItemConfig* config = Service<ItemConfig>::Find();
    if (config && !config->namedItems.contains(name)) {
        reader.Fail(field, "\"" + name + "\" is not a named item of items.json");
    }
}

}  // namespace

void ItemHelper::ReadFields(platform::FieldReader& reader) {
    reader.ReadOptional("lootTemplate", lootTemplate);
    std::map<std::string, std::string> levels;
    reader.ReadOptional("itemFromLvl", levels);
    for (const auto& [key, name] : levels) {
        const auto level = WholeNumber(key);
        if (!level || *level < 1) reader.Fail("itemFromLvl", "\"" + key + "\" is not a hero level");
        CheckNamed(reader, "itemFromLvl", name);
        // Keys are compared as numbers from here on: "05" and "5" both mean level 5, and "5" wins
        // because it sorts later as text.
        authoredLevels_[*level] = name;
    }
    std::map<std::string, std::map<std::string, std::string>> zones;
    reader.ReadOptional("enemyTypeData", zones);
    const ItemConfig* config = Service<ItemConfig>::Find();
    for (const auto& [zoneKey, kills] : zones) {
        const auto zone = WholeNumber(zoneKey);
        // Zone ids may be zero or negative, unlike kill counts, which start at 1.
        if (!zone) reader.Fail("enemyTypeData", "\"" + zoneKey + "\" is not a zone id");
        for (const auto& [countKey, name] : kills) {
            const auto count = WholeNumber(countKey);
            if (!count || *count < 1)
                reader.Fail("enemyTypeData", "\"" + countKey + "\" is not a kill count");
            CheckNamed(reader, "enemyTypeData", name);
            // The entry is copied out of the configuration, and the lookup relies on CheckNamed
            // having accepted the name just before.
            if (config) enemyTypeData[*zone].enemyData[*count] = config->namedItems.find(name)->second;
        }
    }
}

void ItemHelper::OnCreate() {
    Service<ItemHelper>::Set(this);
    if (auto* summary = Service<core::RunSummary>::Find()) {
        // The handler captures this object, so the subscription is kept in summary_ and reset in
        // OnDestroy.
        summary_ = summary->onDescribe.Subscribe([this](nlohmann::json& out) {
            out["itemDrops"] = {{"streams", dropCounts.streams},
                                {"killCounts", dropCounts.killCounts},
                                {"levels", dropCounts.levels},
                                {"pickedUp", dropCounts.pickedUp}};
        });
    }
}

// This total can exceed the other three together, since console drops are in none of them.
void ItemHelper::OnPickedUp(Loot&) {
    ++dropCounts.pickedUp;
}

// The console actions and both subscriptions call back into this object, so they have to be gone
// before it is.
void ItemHelper::OnDestroy() {
    if (auto* console = Service<platform::DebugConsole>::Find()) {
        console->Unregister(kDropAction);
        console->Unregister(kDropHereAction);
    }
    levelUp_.Reset();
    summary_.Reset();
    Service<ItemHelper>::Unset(this);
}

void ItemHelper::OnFirstFrame() {
    player_ = Service<hero::Player>::Find();
    inventory_ = Service<Inventory>::Find();
    // Without a hero or an inventory there are no level rewards and no console actions; the other
    // methods test these pointers again for the same reason.
    if (!player_ || !inventory_) return;
    levelUp_ = player_->OnLevelUp.Subscribe([this] { LvlUp(); });
    for (const auto& [level, name] : authoredLevels_) {
        auto item = ItemGenerator::Named(inventory_->itemConfig.namedItems.find(name)->second);
        item->Init(inventory_->itemConfig, &inventory_->hero);
        itemFromLvl[level] = std::move(item);
    }
    AddItemInLvl(4, ItemConfigType::Armor, ItemType::Armor);
    AddItemInLvl(6, ItemConfigType::Helmet, ItemType::Helmet);
    AddItemInLvl(7, ItemConfigType::Shield, ItemType::Shield);
    AddItemInLvl(9, ItemConfigType::Boots, ItemType::Boots);
    AddItemInLvl(10, ItemConfigType::Gloves, ItemType::Gloves);
    if (auto* console = Service<platform::DebugConsole>::Find()) {
        console->RegisterAction(kDropAction, [this] { DropOneOfEachStream(); });
        console->RegisterAction(kDropHereAction, [this] {
            if (!inventory_ || !player_) return;
            auto item = ItemGenerator::RandomEquipable(Rarity::Rare, Service<platform::Random>::Get());
            item->Init(inventory_->itemConfig, &inventory_->hero);
            DropItem(std::move(item), player_->GetTransform().Position());
        });
    }
}

void ItemHelper::DropOneOfEachStream() {
    if (!inventory_ || !player_) return;
    // The whole batch has to fit: with 4 streams, 96 lying pickups still allow it (100), while 97
    // refuse it entirely (101).
    if (Lying() + inventory_->listDrops.size() > kMaxLying) {
        if (!consoleRefused_) {
            platform::Log::Warning(std::string(kDropAction) + ": " + std::to_string(Lying()) +
                                   " pickups lie in the world already; pick them up first");
        }
        consoleRefused_ = true;
        return;
    }
    // A batch that goes through re-arms the warning for the next refusal.
    consoleRefused_ = false;
    platform::Random& random = Service<platform::Random>::Get();
    const Vector3 ahead =
        player_->GetTransform().Position() + player_->GetTransform().Rotation() * Vector3(0, 0, 3);
    for (const auto& stream : inventory_->listDrops) {
        auto item = ItemGenerator::RandomEquipable(stream->rarity, random);
        item->Init(inventory_->itemConfig, &inventory_->hero);
        DropItem(std::move(item), ahead);
    }
}

// If the level already has a reward, the item built here is discarded when the method returns.
void ItemHelper::AddItemInLvl(int level, ItemConfigType configType, ItemType itemType) {
    if (!inventory_) return;
    auto item = ItemGenerator::Plain(itemType);
    item->configType = configType;
    item->Init(inventory_->itemConfig, &inventory_->hero);
    // An authored reward at the same level keeps its place.
    itemFromLvl.try_emplace(level, std::move(item));
}

void ItemHelper::LvlUp() {
    // Only the exact current level is looked up, so the reward of a level that was skipped stays
    // in the map.
    const auto it = itemFromLvl.find(player_->level.Value());
    if (it == itemFromLvl.end() || !it->second) return;
    if (DropItem(std::move(it->second), player_->GetTransform().Position() + Vector3(0, 0, 1))) ++dropCounts.levels;
    // The item has been moved out by now, so the entry goes even when the drop failed, and a
    // reward is handed out once.
    itemFromLvl.erase(it);
}

void ItemHelper::OnEnemyKilled(int zoneId, const Vector3& position) {
    if (!inventory_) return;
    core::SavableInt counter("enemy_" + std::to_string(zoneId));
    const int count = counter.Value() + 1;
    // The count is stored before the table is consulted, so kills in a zone without rewards still
    // add up.
    counter.SetValue(count);
    const auto zone = enemyTypeData.find(zoneId);
    if (zone == enemyTypeData.end()) return;
    // The match is exact: a reward at 50 drops on the 50th kill and not on the 49th or 51st.
    const auto entry = zone->second.enemyData.find(count);
    if (entry == zone->second.enemyData.end()) return;
    auto item = ItemGenerator::Named(entry->second);
    item->Init(inventory_->itemConfig, &inventory_->hero);
    if (DropItem(std::move(item), position)) ++dropCounts.killCounts;
}

void ItemHelper::DropItems(float enemyMaxHealth, bool boss, const Vector3& position) {
    if (!inventory_ || !player_) return;
    platform::Random& random = Service<platform::Random>::Get();
    // Luck counts as percent on top of 1: luck 20 gives 1.2, and 12 for a boss.
    float coefficient = player_->Stat(stats::StatType::Luck) * 0.01f + 1;
    if (boss) coefficient *= kBossCoefficient;
    for (const auto& stream : inventory_->listDrops) {
        // Each stream rolls on its own, so one kill can drop several items or none.
        if (!stream->TestDropOnKill(enemyMaxHealth, coefficient)) continue;
        auto item = ItemGenerator::RandomEquipable(stream->rarity, random);
        item->Init(inventory_->itemConfig, &inventory_->hero);
        if (DropItem(std::move(item), position)) ++dropCounts.streams;
    }
}

Loot* ItemHelper::DropItem(std::unique_ptr<EquipableItem> item, const Vector3& position) {
    if (!inventory_) return nullptr;
    return Drop(std::make_unique<ItemLoot>(std::move(item), *inventory_), position);
}

Loot* ItemHelper::Drop(std::unique_ptr<ILootable> lootable, const Vector3& position) {
    auto* scenes = Service<platform::SceneManager>::Find();
    if (!scenes || !player_) return nullptr;
    platform::SceneObject& object =
        scenes->Instantiate(lootTemplate, position, platform::Quaternion{1, 0, 0, 0});
    Loot* loot = object.GetBehaviour<Loot>();
    // A template without a Loot behaviour cannot carry the item, so the new object is removed
    // again.
    if (!loot) {
        object.Destroy();
        return nullptr;
    }
    // The contents go in before onDropped fires, so listeners find the pickup filled.
    loot->SetData(std::move(lootable), *player_);
    // The landing point is one unit away at the same height: angle 0 lands at +z, a quarter turn
    // at +x.
    const float angle = Service<platform::Random>::Get().Range(0.0f, 2 * std::numbers::pi_v<float>);
    const Vector3 landing = position + Vector3(std::sin(angle), 0, std::cos(angle));
    if (platform::TweenRunner* tweens = ui::UiTweens()) {
        loot->animation = platform::DoJump(*tweens, object.transform, landing, kJumpPower, 1, kJumpSeconds);
    } else {
        object.transform.SetPosition(landing);
    }
    onDropped(*loot);
    lying_.push_back({object.WatchLifetime(), loot});
    // Collected or destroyed pickups are cleared out first; otherwise they would count towards the
    // bound and send others to the hero too early.
    Forget();
    while (lying_.size() > kMaxLying) {
        Loot* oldest = lying_.front().loot;
        // The entry leaves the list before the flight starts, so the pickup no longer counts as
        // lying. The newest is at the back and stays.
        lying_.pop_front();
        oldest->FlyToHero();
    }
    return loot;
}

void ItemHelper::Forget() {
    // The lifetime is tested first because the pointer may only be followed while the object
    // exists.
    std::erase_if(lying_, [](const LyingLoot& entry) { return !entry.alive || entry.loot->IsCollected(); });
}

// Prunes before counting, so the console's check works with current numbers.
std::size_t ItemHelper::Lying() {
    Forget();
    return lying_.size();
}

}  // namespace zorvic::items
