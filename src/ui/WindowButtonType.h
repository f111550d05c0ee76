// What a window request does: open, close, or toggle (Both).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zorvic::ui {

enum class WindowButtonType : int {
    Open = 0,
    Close = 1,
    Both = 2,
};

inline std::vector<std::pair<std::string, WindowButtonType>> WindowButtonTypeFieldNames() {
    return {{"Open", WindowButtonType::Open},
            {"Close", WindowButtonType::Close},
            {"Both", WindowButtonType::Both}};
}

}  // namespace zorvic::ui
