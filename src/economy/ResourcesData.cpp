/*
 * Keeps the wallet's amounts in shared holders: reads go through operator[], which adds no entry,
 * and writes go through GetResource, which creates a missing one. The price operators work entry
 * by entry on top of these.
 */
#include "economy/ResourcesData.h"

#include "core/SoundQueue.h"

namespace zorvic::economy {

core::SavableFloat& ResourcesData::GetResource(ResourceType type) {
    auto it = resources.find(type);
    if (it == resources.end()) it = resources.emplace(type, Resource(type)).first;
    return *it->second.amount;
}

float ResourcesData::operator[](ResourceType type) const {
    const auto it = resources.find(type);
    return it == resources.end() ? 0.0f : it->second.amount->Value();
}

bool ResourcesData::operator>=(const Cost& cost) const {
    for (const auto& [type, amount] : cost.GetResources()) {
        if (!((*this)[type] >= amount)) return false;
    }
    return true;
}

// Not the opposite of a failed >=: owning 40 against a price of 40 passes >= but not >.
bool ResourcesData::operator>(const Cost& cost) const {
    for (const auto& [type, amount] : cost.GetResources()) {
        if (!((*this)[type] > amount)) return false;
    }
    return true;
}

ResourcesData& ResourcesData::operator+=(const Cost& cost) {
    bool paid = false;
    for (const auto& [type, amount] : cost.GetResources()) {
        auto& holder = GetResource(type);
        // Each kind is written by itself, so a listener called here can see a price that is only
        // partly added.
        holder.SetValue(holder.Value() + amount);
        paid = paid || amount > 0;
    }
    // One coin sound for the whole price, however many kinds it has, and none when no amount is
    // above 0.
    if (paid) core::SoundQueue::Play(core::Sound::Coin);
    return *this;
}

ResourcesData& ResourcesData::operator-=(const Cost& cost) {
    for (const auto& [type, amount] : cost.GetResources()) {
        auto& holder = GetResource(type);
        holder.SetValue(holder.Value() - amount);
    }
    return *this;
}

// Unlike the usual +, this changes the wallet it is given and returns that same wallet.
ResourcesData& operator+(ResourcesData& wallet, const Cost& cost) {
    return wallet += cost;
}
ResourcesData& operator-(ResourcesData& wallet, const Cost& cost) {
    return wallet -= cost;
}

}  // namespace zorvic::economy
