// ItemView: the view of one item the new-item pop-up shows: its icon on a
// frame of its rarity's colour, its name in that colour, its rarity, level and
// stats, one line each.
#pragma once

#include <memory>

#include "platform/widgets/Widget.h"

namespace zorvic::items {

class Item;

class ItemView {
public:
    static std::unique_ptr<platform::Widget> Make(const Item& item);
};

}  // namespace zorvic::items
