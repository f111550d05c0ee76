/*
 * Keeps a running debt in the save store: Owe adds to it, and PayInto moves it to the wallet and
 * empties it.
 */
#include "buildings/MergeRefund.h"

#include "core/SaveStore.h"
#include "economy/CostCodec.h"
#include "economy/ResourcesData.h"

namespace zorvic::buildings {

using economy::Cost;
using economy::CostCodec;

void MergeRefund::Owe(const Cost& refund) {
    if (refund.IsEmpty()) return;
    Cost owed = Owed();
    owed += refund;
    // A sum that cannot be stored leaves the earlier entry as it was.
    if (!CostCodec::CanStore(owed)) {
        core::WarnUnstorableValue(kKey, CostCodec::kTypeName);
        return;
    }
    CostCodec::Write(core::SaveStore(), kKey, owed);
}

Cost MergeRefund::Owed() {
    platform::IKeyValueStore& store = core::SaveStore();
    if (auto owed = CostCodec::Read(store, kKey, {})) return *owed;
    core::WarnUnreadableEntry(store, kKey, CostCodec::kTypeName);
    return {};
}

Cost MergeRefund::PayInto(economy::ResourcesData& wallet) {
    const Cost owed = Owed();
    // Returning before the write is what leaves an unreadable entry untouched.
    if (owed.IsEmpty()) return owed;
    wallet += owed;
    CostCodec::Write(core::SaveStore(), kKey, {});
    return owed;
}

}  // namespace zorvic::buildings
