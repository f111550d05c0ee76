// Loot paid to the hero: a kill's resources straight into the wallet, or
// what a pickup on the ground holds (an item, a resource). Collect pays it,
// GetData gives the text and icon a view shows, ToString the reward text that
// floats up from the hero, GetColor the colour its view and glow take.
#pragma once

#include <string>
#include <utility>

#include "platform/base/Math.h"

namespace zorvic::hero {
class Player;
}

namespace zorvic::items {

class ILootable {
public:
    virtual ~ILootable() = default;
    virtual void Collect(hero::Player& player) = 0;
    // (text, icon sprite name)
    virtual std::pair<std::string, std::string> GetData(hero::Player& player) = 0;
    virtual std::string ToString() const = 0;
    virtual platform::Color GetColor() const { return {1, 1, 1, 1}; }
};

}  // namespace zorvic::items
