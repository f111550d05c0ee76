// WalletWatch: hears when the wallet's amount of any kind in a price changes,
// so a view of that price refreshes on a change instead of asking every frame.
// The subscriptions go with the watch (or on Reset).
#pragma once

#include <functional>
#include <vector>

#include "economy/Cost.h"
#include "economy/ResourcesData.h"
#include "platform/base/Event.h"

namespace zorvic::economy {

class WalletWatch {
public:
    // Calls changed after each change of a kind of the price. False (watching
    // nothing) when the wallet has no entry yet for a kind of the price: that
    // amount has no holder to hear from.
    bool Watch(ResourcesData& wallet, const Cost& price, const std::function<void()>& changed);
    void Reset() { subscriptions_.clear(); }

private:
    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace zorvic::economy
