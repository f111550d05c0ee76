/*
 * Drops any earlier watch, then subscribes the callback once per price entry; an empty price
 * succeeds with nothing to hear.
 */
#include "economy/WalletWatch.h"

namespace zorvic::economy {

bool WalletWatch::Watch(ResourcesData& wallet, const Cost& price, const std::function<void()>& changed) {
    Reset();
    for (const auto& entry : price.GetResources()) {
        const auto it = wallet.resources.find(entry.first);
        if (it == wallet.resources.end() || !it->second.amount) {
            // Kinds already subscribed in this loop are let go too, so a failed watch is never
            // partial.
            Reset();
            return false;
        }
        subscriptions_.push_back(it->second.amount->OnValueChanged.Subscribe(changed));
    }
    return true;
}

}  // namespace zorvic::economy
