/*
 * Gives the saved-value holders their store and words their two warnings. Neither warning changes
 * the store or the holder; the caller decides which value stays in use.
 */
#include "core/SaveStore.h"

#include <string>

#include "platform/base/Service.h"
#include "platform/services/Log.h"

namespace zorvic::core {

// Looked up on every call, so no reference is kept here between calls.
platform::IKeyValueStore& SaveStore() {
    return platform::Service<platform::IKeyValueStore>::Get();
}

void WarnUnreadableEntry(platform::IKeyValueStore& store, std::string_view key, std::string_view type) {
    const auto entry = store.Find(key);
    if (!entry) return;
    const auto* number = std::get_if<std::int64_t>(&*entry);
    const std::string held =
        number ? "the integer " + std::to_string(*number) : "\"" + std::get<std::string>(*entry) + "\"";
    // IntCodec refuses an integer entry only when it does not fit an int: 3000000000 is reported
    // as beyond the range, a text as the wrong kind.
    const bool tooWide = number && type == "whole number";
    platform::Log::Error("save entry \"" + std::string(key) + "\" holds " + held +
                           (tooWide ? ", beyond the 32-bit range of a " : ", which is not a ") + std::string(type) +
                           "; using the default until it is written again");
}

void WarnUnstorableValue(std::string_view key, std::string_view type) {
    platform::Log::Error("save entry \"" + std::string(key) + "\" not written: the new " + std::string(type) +
                           " is not finite, so it could not be read back; the last good value stays");
}

}  // namespace zorvic::core
