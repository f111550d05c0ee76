// ItemIconPainter: the item icons drawn in code, in the house style of the
// resource icons: one per equipment type and class ("ItemSwordFire", ...,
// "ItemBootsNone"), the ring, the chest and the random item, one per tool
// tier ("Hatchet1" ... "PickAxe15") in its tier's colour, the class marks
// ("ClassNone", "ClassFire", "ClassPoison", "ClassElectro"), the bag button's
// satchel ("Bag"), the padlock of locked views ("Locked"), and the rays that
// turn behind the new-item pop-up ("Rays").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "client/IconCanvas.h"

namespace zorvic::client {

class ItemIconPainter {
public:
    static constexpr int kToolTiers = 15;

    // Every name it paints.
    static const std::vector<std::string>& Names();
    // tierColor: the tool tier's colour (ignored for other icons).
    static std::optional<IconCanvas> Paint(std::string_view name, int size,
                                           glm::vec4 tierColor = {0.7f, 0.7f, 0.72f, 1.0f});
};

}  // namespace zorvic::client
