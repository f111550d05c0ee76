// IChestLootable: one entry of a chest's loot, paid one pop-up at a time.
// Collect pays this entry and shows it in the new-item pop-up, whose button
// then collects the entry at nextIndex of the list (passing nextIndex + 1), or
// closes the pop-up after the last entry.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Math.h"

namespace zorvic::ui {
class NewItem;
}

namespace zorvic::items {

class Inventory;

class IChestLootable {
public:
    using List = std::vector<std::unique_ptr<IChestLootable>>;

    virtual ~IChestLootable() = default;
    virtual void Collect(Inventory& hero, const List& loot, std::size_t nextIndex, ui::NewItem& newItem) = 0;
    // (text, icon) for a view.
    virtual std::pair<std::string, std::string> GetData() const = 0;
    // The view's background colour.
    virtual platform::Color GetAdditionalData() const = 0;
};

}  // namespace zorvic::items
