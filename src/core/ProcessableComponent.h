// ProcessableComponent: A per-frame processable, ticked by ProcessSystem.
#pragma once

#include "core/IProcessable.h"

namespace zorvic::core {

struct ProcessableComponent {
    IProcessable* processable = nullptr;
};

}  // namespace zorvic::core
