#include "core/SaveStore.h"

#include <string>

#include "platform/base/Service.h"
#include "platform/services/Log.h"

namespace zorvic::core {

platform::IKeyValueStore& SaveStore() {
    return platform::Service<platform::IKeyValueStore>::Get();
}

void WarnUnreadableEntry(platform::IKeyValueStore& store, std::string_view key, std::string_view type) {
    // An integer entry answers an integer read whatever the default; a text does not.
    const bool integer = store.GetInt(key, 0) == store.GetInt(key, 1);
    const std::string held = integer ? "the integer " + std::to_string(store.GetInt(key, 0))
                                     : "\"" + store.GetString(key, "") + "\"";
    platform::Log::Warning("save entry \"" + std::string(key) + "\" holds " + held + ", which is not a " +
                           std::string(type) + "; using the default until it is written again");
}

}  // namespace zorvic::core
