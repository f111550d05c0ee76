// Loot paid straight to the hero (a kill's resources, later an item): Collect
// pays it, GetData gives the text and icon a view shows, ToString the reward
// text that floats up from the hero.
#pragma once

#include <string>
#include <utility>

namespace zorvic::hero {
class Player;
}

namespace zorvic::enemies {

class ILootable {
public:
    virtual ~ILootable() = default;
    virtual void Collect(hero::Player& player) = 0;
    // (text, icon sprite name)
    virtual std::pair<std::string, std::string> GetData(hero::Player& player) = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace zorvic::enemies
