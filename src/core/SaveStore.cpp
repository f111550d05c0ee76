#include "core/SaveStore.h"

#include <string>

#include "platform/Log.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/Service.h"

namespace zorvic::core {

platform::IKeyValueStore& SaveStore() {
    if (auto* store = platform::Service<platform::IKeyValueStore>::Get()) return *store;
    static platform::MemoryKeyValueStore fallback;
    return fallback;
}

void WarnUnreadableEntry(std::string_view key, std::string_view text, std::string_view type) {
    platform::Log::Warning("save entry \"" + std::string(key) + "\" holds \"" + std::string(text) +
                           "\", which is not a " + std::string(type) + "; using the default until it is written again");
}

}  // namespace zorvic::core
