// DiffProcessableComponent: A wall-clock processable, ticked by DiffProcessSystem.
#pragma once

#include "core/IDiffProcessable.h"

namespace zorvic::core {

struct DiffProcessableComponent {
    IDiffProcessable* diffProcessable = nullptr;
};

}  // namespace zorvic::core
