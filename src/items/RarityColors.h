// The colour of each rarity, as the interface's rarity table authors it
// (UiData "rarityColors", by rarity name); white where the table has none or
// there is no table.
#pragma once

#include "balance/Rarity.h"
#include "platform/base/Math.h"

namespace zorvic::items {

platform::Color RarityColor(balance::Rarity rarity);

}  // namespace zorvic::items
