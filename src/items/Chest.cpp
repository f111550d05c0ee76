/*
 * Looks up a chest's loot by its kind and counts down its opening from a stored start time, so the
 * wait is worked out afresh from the clock on each Process call.
 */
#include "items/Chest.h"

#include "items/ItemText.h"

namespace zorvic::items {

void Chest::Init(const ItemConfig& config, HeroLink* hero) {
    Item::Init(config, hero);
    icon = config.chestIcon;
    name = "Chest";
    // The id must be set before Init; one that is not in the table gives an empty loot list.
    const auto entry = config.chestConfig.chestData.find(id);
    loot = entry != config.chestConfig.chestData.end() ? entry->second : std::vector<ChestLootEntry>{};
}

void Chest::Process(std::int64_t now) {
    if (isOpened) return;
    // With openedTime 1000 and openingTime 60, a call at 1045 leaves newRef at 15, and the chest
    // opens at 1060. A late call at 1070 opens it with newRef at -10. isOpening is not tested, so
    // openedTime must be set before the first call.
    const double elapsed = static_cast<double>(now) - openedTime;
    newRef = static_cast<double>(openingTime) - elapsed;
    if (static_cast<double>(openingTime) <= elapsed) {
        // Set before the event, so listeners see an opened chest and further calls return early
        // without raising it again.
        isOpened = true;
        onOpen(true);
    }
}

std::string Chest::ToString() const {
    std::string out = "{";
    ItemText::Bool(out, "isOpening", isOpening);
    ItemText::Bool(out, "isOpened", isOpened);
    ItemText::Double(out, "openedTime", openedTime);
    ItemText::Float(out, "openingTime", openingTime);
    ItemText::Int(out, "id", id);
    ItemText::ItemMembers(out, *this);
    out += '}';
    return out;
}

}  // namespace zorvic::items
