// A price: amounts by resource kind. Entries enumerate in the order they were
// first set, and every text form of a price follows that order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "economy/ResourceType.h"

namespace zorvic::economy {

class Cost {
public:
    using Entry = std::pair<ResourceType, float>;

    Cost() = default;
    Cost(std::initializer_list<Entry> entries);

    // The amount of a kind, 0 when the price has no entry for it.
    float operator[](ResourceType type) const;
    // Adds the entry, or replaces its amount in place.
    void Set(ResourceType type, float amount);

    const std::vector<Entry>& GetResources() const { return resources_; }
    bool IsEmpty() const { return resources_.empty(); }

    // Adds every entry of other into this price (absent entries count as 0).
    Cost& operator+=(const Cost& other);

    // "<sprite="Gold" index=0> 1.23K" per entry, joined with nothing between.
    std::string ToString() const;

    bool operator==(const Cost&) const = default;

private:
    std::vector<Entry> resources_;
};

// Adding a price to a price changes the left one and returns it, not a copy: a
// caller that needs the unchanged price copies it first.
Cost& operator+(Cost& left, const Cost& right);
Cost operator+(Cost&& left, const Cost& right);

// The inline icon of a kind in a text: <sprite="Name" index=0>.
std::string SpriteTag(std::string_view spriteName);

}  // namespace zorvic::economy
