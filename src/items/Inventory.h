// Inventory: everything the hero owns, in four ordered lists (equipment,
// rings, tools, chests), each stored as one text value: the items' save texts
// joined by "/". Typed additions write all four lists; so does the game's stop
// event. Equipping only flags an item and announces it (the hero applies its
// stats). It also owns the four item drop streams.
//
// A stored piece that does not read loses neither the others nor itself: the
// rest load, a warning names the list and the piece's position, and the
// list's whole original text is kept once under the list's key + ".unreadable"
// (never overwritten afterwards), so a later version can recover it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "items/Chest.h"
#include "items/DropRandomStream.h"
#include "items/EquipableItem.h"
#include "items/HeroLink.h"
#include "items/Ring.h"
#include "items/Tool.h"
#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"

namespace zorvic::items {

struct ItemConfig;

class Inventory {
public:
    static constexpr std::string_view RINGS = "inventory_rings";
    static constexpr std::string_view EQUIPABLES = "inventory_equipables";
    static constexpr std::string_view TOOLS = "inventory_tools";
    static constexpr std::string_view CHESTS = "chests";
    static constexpr std::string_view kUnreadableSuffix = ".unreadable";

    Inventory(const ItemConfig& config, platform::IClock& clock, platform::Random& random);
    ~Inventory();
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    void OnAwake() {}
    // Loads the four lists (re-equipping what was equipped) and saves on every
    // raise of stopped from then on, while both exist.
    void OnStart(platform::Event<>* stopped = nullptr);
    void Save();

    // Initialise the item for the hero, append it and save; returns the item.
    EquipableItem& Add(std::unique_ptr<EquipableItem> item);
    Tool& Add(std::unique_ptr<Tool> item);
    Ring& Add(std::unique_ptr<Ring> item);
    Chest& Add(std::unique_ptr<Chest> item);
    // Takes that very item out of its list without saving; nothing when it is not there.
    std::unique_ptr<EquipableItem> Remove(EquipableItem& item);
    std::unique_ptr<Tool> Remove(Tool& item);
    std::unique_ptr<Ring> Remove(Ring& item);
    std::unique_ptr<Chest> Remove(Chest& item);

    // Neither saves; each does nothing when the item already is in that state.
    void Equip(Item& item);
    void Unequip(Item& item);

    // Equips the item when nothing equipped holds its slot (equipment by its
    // type; a tool takes the weapon slot) and saves; returns whether it did.
    bool EquipIfSlotFree(EquipableItem& item);

    // A 30-second chest of kind 1.
    Chest& AddChest();

    // The stored text of a list: its items' texts joined by "/".
    template <class T>
    static std::string Join(const std::vector<std::unique_ptr<T>>& list);

    std::vector<std::unique_ptr<EquipableItem>> eItems;
    std::vector<std::unique_ptr<Ring>> rings;
    std::vector<std::unique_ptr<Tool>> tools;
    std::vector<std::unique_ptr<Chest>> chests;
    const ItemConfig& itemConfig;
    std::vector<std::unique_ptr<DropRandomStream>> listDrops;
    platform::Event<Item&> onEquip;
    platform::Event<Item&> onUnequip;
    HeroLink hero;
    // Picked-up items are put on when their slot is free (see EquipIfSlotFree).
    bool wearNewIntoFreeSlots = false;

private:
    template <class T>
    T& AddTo(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> item);
    template <class T, class Build>
    void Load(std::string_view key, std::vector<std::unique_ptr<T>>& list, Build build);
    void Unsubscribe();

    platform::Subscription stopped_;
};

template <class T>
std::string Inventory::Join(const std::vector<std::unique_ptr<T>>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += '/';
        text += list[i]->ToString();
    }
    return text;
}

}  // namespace zorvic::items
