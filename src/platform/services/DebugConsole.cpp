/*
 * Keeps named callbacks in the order they were first registered and finds them by a linear search,
 * so a name stands for at most one action.
 */
#include "platform/services/DebugConsole.h"

#include <algorithm>

namespace zorvic::platform {

void DebugConsole::RegisterAction(std::string name, std::function<void()> action) {
    for (Action& existing : actions_) {
        if (existing.name == name) {
            existing.run = std::move(action);
            return;
        }
    }
    actions_.push_back({std::move(name), std::move(action)});
}

bool DebugConsole::Unregister(std::string_view name) {
    return std::erase_if(actions_, [name](const Action& a) { return a.name == name; }) > 0;
}

bool DebugConsole::Run(std::string_view name) const {
    const auto it =
        std::find_if(actions_.begin(), actions_.end(), [name](const Action& a) { return a.name == name; });
    // An action registered with an empty function counts as missing, since calling an empty
    // std::function throws std::bad_function_call.
    if (it == actions_.end() || !it->run) return false;
    // A copy: the action may re-register or remove itself.
    const std::function<void()> run = it->run;
    run();
    return true;
}

}  // namespace zorvic::platform
