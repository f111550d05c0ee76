/*
 * Loads, holds and stores the hero's possessions. OnStart empties the lists and takes each stored
 * piece through parsing, a build step that refuses numbers outside the enums, and Init, which
 * rebuilds what the save text leaves out. A piece that fails on the way is logged and skipped.
 * Adding an item runs the same Init and then saves, while Remove, Equip and Unequip leave saving
 * to their caller.
 */
#include "items/Inventory.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/SaveStore.h"
#include "items/ItemConfig.h"
#include "items/ItemText.h"
#include "platform/services/Log.h"

namespace zorvic::items {

namespace {

constexpr std::int64_t kDay = 86400;

// The piece's fields as an item of that class, or a reason it cannot be one.
bool CheckCommon(const ItemFields& f, std::string& error) {
    if (!IsValid(static_cast<Rarity>(f.rarity))) {
        error = "rarity " + std::to_string(f.rarity) + " is not a rarity";
        return false;
    }
    if (!IsValid(static_cast<ItemConfigType>(f.configType))) {
        error = "configType " + std::to_string(f.configType) + " is not a config type";
        return false;
    }
    // The modifier kind is tested as a plain number from 0 to 2; one bad wrapper refuses the whole
    // piece.
    for (const StatWrapper& w : f.wrappers) {
        if (!stats::IsValid(w.statType) || static_cast<int>(w.statModType) < 0 ||
            static_cast<int>(w.statModType) > 2) {
            error = "a wrapper names a stat or modifier kind that does not exist";
            return false;
        }
    }
    return true;
}

// Moves the wrappers out of f, so f must not be read for them afterwards. The casts are unchecked
// here: CheckCommon has to pass first.
void SetCommon(Item& item, ItemFields& f) {
    item.rarity = static_cast<Rarity>(f.rarity);
    item.isEquiped = f.isEquiped;
    item.level = f.level;
    item.maxLevel = f.maxLevel;
    item.configType = static_cast<ItemConfigType>(f.configType);
    item.wrappers = std::move(f.wrappers);
}

// Fills an equipable or a tool. Every check comes before the first assignment, so on false these
// fields of the item are untouched and error holds the reason.
template <class T>
bool SetEquipable(T& item, ItemFields& f, std::string& error) {
    if (!IsValid(static_cast<ItemType>(f.itemType))) {
        error = "itemType " + std::to_string(f.itemType) + " is not an item type";
        return false;
    }
    if (!IsValid(static_cast<ItemClassType>(f.itemClassType))) {
        error = "itemClassType " + std::to_string(f.itemClassType) + " is not an item class";
        return false;
    }
    if (!CheckCommon(f, error)) return false;
    item.itemType = static_cast<ItemType>(f.itemType);
    item.itemClassType = static_cast<ItemClassType>(f.itemClassType);
    SetCommon(item, f);
    return true;
}

// Finds the item by address, so of two items with equal fields the right one leaves. The pointer
// is moved out before erase, which would otherwise destroy the item; the rest keep their order,
// which is also the order they are saved in.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& list, T& item) {
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == &item; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<T> taken = std::move(*it);
    list.erase(it);
    return taken;
}

}  // namespace

// Keeps a reference to config, which must therefore outlive the inventory. Each stream gets a
// function of a whole number and a curve over p: for x = 1 the second gives 80 + 50 = 130 and the
// fourth 2000 + 2000 = 4000, while p = 0.5 becomes 0.25 under p * p.
Inventory::Inventory(const ItemConfig& config, platform::IClock& clock, platform::Random& random)
    : itemConfig(config) {
    listDrops.push_back(std::make_unique<DropRandomStream>(
        "Stream1", Rarity::Common, 200.0f,
        [](int x) { return std::pow(10.0f * static_cast<float>(x), 0.7f) + 20; }, [](float p) { return p; },
        kDay, clock, random));
    listDrops.push_back(std::make_unique<DropRandomStream>(
        "Stream2", Rarity::Uncommon, 600.0f, [](int x) { return 80.0f * static_cast<float>(x) + 50; },
        [](float p) { return std::pow(p, 1.5f); }, kDay, clock, random));
    listDrops.push_back(std::make_unique<DropRandomStream>(
        "Stream3", Rarity::Rare, 2000.0f, [](int x) { return 400.0f * static_cast<float>(x) + 300; },
        [](float p) { return p * p; }, 2 * kDay, clock, random));
    listDrops.push_back(std::make_unique<DropRandomStream>(
        "Stream4", Rarity::Epic, 10000.0f, [](int x) { return 2000.0f * static_cast<float>(x) + 2000; },
        [](float p) { return p * p; }, 3 * kDay, clock, random));
}

// The stop handler captures this, so it must be gone before the lists it would save are destroyed.
Inventory::~Inventory() {
    Unsubscribe();
}

void Inventory::Unsubscribe() {
    stopped_.Reset();
}

// Clearing first keeps a second start from doubling the items. Items stored as equipped raise
// onEquip during the loading, so whoever needs to hear of them must subscribe before this call.
void Inventory::OnStart(platform::Event<>* stopped) {
    rings.clear();
    eItems.clear();
    tools.clear();
    chests.clear();
    Load(RINGS, rings, [](ItemFields& f, std::string& error) -> std::unique_ptr<Ring> {
        if (!CheckCommon(f, error)) return nullptr;
        auto ring = std::make_unique<Ring>();
        ring->ringCost = f.ringCost;
        ring->ringPower = f.ringPower;
        SetCommon(*ring, f);
        return ring;
    });
    Load(EQUIPABLES, eItems, [](ItemFields& f, std::string& error) -> std::unique_ptr<EquipableItem> {
        auto item = std::make_unique<EquipableItem>();
        if (!SetEquipable(*item, f, error)) return nullptr;
        return item;
    });
    // The goals and the tier are set before the checks, which does no harm: a refused tool is
    // dropped whole. They have to be in place by the time Load calls Init.
    Load(TOOLS, tools, [](ItemFields& f, std::string& error) -> std::unique_ptr<Tool> {
        auto tool = std::make_unique<Tool>();
        tool->goalsAchieved = f.goalsAchieved;
        tool->tier = f.tier;
        if (!SetEquipable(*tool, f, error)) return nullptr;
        return tool;
    });
    Load(CHESTS, chests, [](ItemFields& f, std::string& error) -> std::unique_ptr<Chest> {
        if (!CheckCommon(f, error)) return nullptr;
        auto chest = std::make_unique<Chest>();
        chest->isOpening = f.isOpening;
        chest->isOpened = f.isOpened;
        chest->openedTime = f.openedTime;
        chest->openingTime = f.openingTime;
        chest->id = f.id;
        SetCommon(*chest, f);
        return chest;
    });
    // The former subscription is dropped even when stopped is null; then no stop event saves the
    // lists.
    Unsubscribe();
    if (stopped) stopped_ = stopped->Subscribe([this] { Save(); });
}

// Reads one list. build turns parsed fields into an item, or returns null and fills error.
template <class T, class Build>
void Inventory::Load(std::string_view key, std::vector<std::unique_ptr<T>>& list, Build build) {
    platform::IKeyValueStore& store = core::SaveStore();
    const std::string text = store.GetString(key, "");
    // An empty list is stored as an empty text. Without this return the split below would yield
    // one empty piece and report it as unreadable.
    if (text.empty()) return;
    std::vector<std::string_view> pieces;
    // Every "/" separates, so "a/b" gives "a" and "b". The pieces are views into text, which must
    // stay unchanged while they are used.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('/', start);
        pieces.push_back(std::string_view(text).substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    bool kept = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::string error;
        std::unique_ptr<T> item;
        if (auto fields = ItemText::Parse(pieces[i], error)) {
            item = build(*fields, error);
            if (item) {
                // Init can throw when the configuration has no match for the item's fields. The
                // catch turns that into one more unreadable piece, so the rest of the list still
                // loads.
                try {
                    item->Init(itemConfig, &hero);
                } catch (const std::exception& e) {
                    error = std::string("it does not fit the item configuration (") + e.what() + ")";
                    item.reset();
                }
            }
        }
        if (!item) {
            // A kept text is never overwritten; a later, different damage gets
            // the next free key, so no incident loses its pieces.
            std::string backup = std::string(key) + std::string(kUnreadableSuffix);
            // Stops at the first key that is free or already holds this same text. If the plain
            // backup key holds another text, the next tries end in ".2", ".3" and so on.
            for (int n = 2; store.HasKey(backup) && store.GetString(backup, "") != text; ++n)
                backup = std::string(key) + std::string(kUnreadableSuffix) + "." + std::to_string(n);
            // The player sees it: part of their items is not shown until the text is mended.
            platform::Log::Error("Inventory: piece " + std::to_string(i + 1) + " of " +
                                 std::to_string(pieces.size()) + " in \"" + std::string(key) +
                                 "\" does not read (" + error + "); the list's stored text is kept under \"" +
                                 backup + "\"");
            // Several bad pieces share one text, so it is written once; a later start with the
            // same damage finds it stored already.
            if (!kept && !store.HasKey(backup)) store.SetString(backup, text);
            kept = true;
            continue;
        }
        // The reference is taken before the pointer moves into the list and stays good, as the
        // item itself does not move.
        T& added = *item;
        list.push_back(std::move(item));
        if (added.isEquiped) {
            // Equip returns at once for an item already flagged, so the flag is lowered to let
            // OnEquip and onEquip run.
            added.isEquiped = false;
            Equip(added);
        }
    }
}

// Replaces the stored texts with what is in memory. Pieces that failed to load are not among it,
// which is why Load sets the old text aside first.
void Inventory::Save() {
    platform::IKeyValueStore& store = core::SaveStore();
    store.SetString(RINGS, Join(rings));
    store.SetString(EQUIPABLES, Join(eItems));
    store.SetString(TOOLS, Join(tools));
    store.SetString(CHESTS, Join(chests));
}

// Init runs before the item joins the list, so if it throws, neither the list nor the store
// changes.
template <class T>
T& Inventory::AddTo(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> item) {
    item->Init(itemConfig, &hero);
    T& added = *list.emplace_back(std::move(item));
    Save();
    return added;
}

EquipableItem& Inventory::Add(std::unique_ptr<EquipableItem> item) {
    return AddTo(eItems, std::move(item));
}
Tool& Inventory::Add(std::unique_ptr<Tool> item) {
    return AddTo(tools, std::move(item));
}
Ring& Inventory::Add(std::unique_ptr<Ring> item) {
    return AddTo(rings, std::move(item));
}
Chest& Inventory::Add(std::unique_ptr<Chest> item) {
    return AddTo(chests, std::move(item));
}

// The four Remove overloads do not unequip. The hero's stats point at the item's modifiers, so an
// equipped item needs Unequip before the returned pointer is let go.
std::unique_ptr<EquipableItem> Inventory::Remove(EquipableItem& item) {
    return Take(eItems, item);
}
std::unique_ptr<Tool> Inventory::Remove(Tool& item) {
    return Take(tools, item);
}
std::unique_ptr<Ring> Inventory::Remove(Ring& item) {
    return Take(rings, item);
}
std::unique_ptr<Chest> Inventory::Remove(Chest& item) {
    return Take(chests, item);
}

// The flag is raised before the hook and the event, so listeners see the item as equipped and a
// nested call for it does nothing. Whether the slot is free is not checked here.
void Inventory::Equip(Item& item) {
    if (item.isEquiped) return;
    item.isEquiped = true;
    item.OnEquip();
    onEquip(item);
}

void Inventory::Unequip(Item& item) {
    if (!item.isEquiped) return;
    item.isEquiped = false;
    item.OnUnequip();
    onUnequip(item);
}

// Searches both equipment and tools, since a tool can hold the slot of a weapon. The saving is
// needed because Equip does none.
bool Inventory::EquipIfSlotFree(EquipableItem& item) {
    if (item.isEquiped) return false;
    auto taken = [&](const auto& list) {
        return std::any_of(list.begin(), list.end(), [&](const auto& other) {
            return other.get() != &item && other->isEquiped && other->itemType == item.itemType;
        });
    };
    if (taken(eItems) || taken(tools)) return false;
    Equip(item);
    Save();
    return true;
}

// The fields are set before Add, which initialises the chest and saves it at once.
Chest& Inventory::AddChest() {
    auto chest = std::make_unique<Chest>();
    chest->configType = ItemConfigType::Chest;
    chest->openingTime = 30;
    chest->id = 1;
    return Add(std::move(chest));
}

}  // namespace zorvic::items
