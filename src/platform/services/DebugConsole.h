// DebugConsole: the on-device debug console's named actions (Service<DebugConsole>).
// Game code registers an action under a name; the window lists them as buttons
// (F1) and runs one when its button is pressed. Headless runs keep the list
// and can run actions by name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvic::platform {

class DebugConsole {
public:
    struct Action {
        std::string name;
        std::function<void()> run;
    };

    // A second action under a name already taken replaces the first, in its place.
    void RegisterAction(std::string name, std::function<void()> action);
    bool Unregister(std::string_view name);
    // False when no action has that name.
    bool Run(std::string_view name) const;
    const std::vector<Action>& Actions() const { return actions_; }

private:
    std::vector<Action> actions_;
};

}  // namespace zorvic::platform
