// How a window opens: Single closes every open window first; Additive opens on
// top of what is open.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zorvic::ui {

enum class WindowMode : int {
    Single = 0,
    Additive = 1,
};

inline std::vector<std::pair<std::string, WindowMode>> WindowModeFieldNames() {
    return {{"Single", WindowMode::Single}, {"Additive", WindowMode::Additive}};
}

}  // namespace zorvic::ui
