/*
 * Keeps a price as a short list searched from the front, with Set holding it to one entry per
 * kind. The sums are built on Set too, so kinds new to the left price are appended at its end.
 * Since the list is compared as it stands, equal amounts in a different order make unequal prices.
 */
#include "economy/Cost.h"

#include "core/FloatExtension.h"

namespace zorvic::economy {

Cost::Cost(std::initializer_list<Entry> entries) {
    // A kind listed twice keeps its first place and its last amount.
    for (const auto& [type, amount] : entries) Set(type, amount);
}

float Cost::operator[](ResourceType type) const {
    for (const auto& [kind, amount] : resources_) {
        if (kind == type) return amount;
    }
    return 0.0f;
}

void Cost::Set(ResourceType type, float amount) {
    for (auto& entry : resources_) {
        if (entry.first == type) {
            entry.second = amount;
            return;
        }
    }
    resources_.emplace_back(type, amount);
}

Cost& Cost::operator+=(const Cost& other) {
    // Entries are read before writing so that adding a price to itself doubles it.
    const std::vector<Entry> added = other.resources_;
    for (const auto& [type, amount] : added) Set(type, (*this)[type] + amount);
    return *this;
}

std::string Cost::ToString() const {
    std::string text;
    for (const auto& [type, amount] : resources_) {
        text += SpriteTag(ResourceTypeName(type));
        text += ' ';
        text += core::FloatExtension::Format(amount);
    }
    return text;
}

Cost& operator+(Cost& left, const Cost& right) {
    return left += right;
}

Cost operator+(Cost&& left, const Cost& right) {
    left += right;
    // Returned by value, so the result outlives the temporary it was moved from.
    return std::move(left);
}

std::string SpriteTag(std::string_view spriteName) {
    std::string tag = "<sprite=\"";
    tag += spriteName;
    tag += "\" index=0>";
    return tag;
}

}  // namespace zorvic::economy
