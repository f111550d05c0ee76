// The store the saved values read and write: the registered IKeyValueStore.
// A run without one is a wiring fault; tools that play without a save register
// a memory store themselves.
#pragma once

#include <string_view>

#include "platform/store/IKeyValueStore.h"

namespace zorvic::core {

platform::IKeyValueStore& SaveStore();

// Logs that a stored entry could not be read and that its default is used.
void WarnUnreadableEntry(platform::IKeyValueStore& store, std::string_view key, std::string_view type);
// Logs that a value was not stored because it could not be read back.
void WarnUnstorableValue(std::string_view key, std::string_view type);

}  // namespace zorvic::core
