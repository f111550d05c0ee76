// The hero's wallet: one entry per resource kind, the icons of the kinds, and
// the template dropped loot is made from. Affordability of every purchase in the
// game is the wallet >= price test.
#pragma once

#include <map>
#include <string>

#include "core/Savable.h"
#include "economy/Cost.h"
#include "economy/Resource.h"
#include "economy/ResourceType.h"

namespace zorvic::economy {

class ResourcesData {
public:
    // The amount holder of a kind. A kind without an entry gets one, bound to its
    // key, so a caller never holds a holder the wallet does not know.
    core::SavableFloat& GetResource(ResourceType type);

    // The amount owned of a kind; 0 for a kind without an entry.
    float operator[](ResourceType type) const;

    // True when every entry of the price is owned at least (>=) or strictly
    // exceeded (>). An empty price passes both.
    bool operator>=(const Cost& cost) const;
    bool operator>(const Cost& cost) const;

    // Add or take every entry of the price, each amount written through and its
    // change event raised once. Taking does not test affordability: callers test
    // >= first. Both return the wallet itself.
    ResourcesData& operator+=(const Cost& cost);
    ResourcesData& operator-=(const Cost& cost);

    std::map<ResourceType, std::string> icons;  // sprite name by kind, authored
    std::map<ResourceType, Resource> resources;
    std::string lootTemplate;  // object template of a dropped resource
};

ResourcesData& operator+(ResourcesData& wallet, const Cost& cost);
ResourcesData& operator-(ResourcesData& wallet, const Cost& cost);

}  // namespace zorvic::economy
