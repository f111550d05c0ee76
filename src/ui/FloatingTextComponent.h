// FloatingTextComponent: A floating number on its way up, with the sequence that animates it.
#pragma once

#include "platform/tween/Sequence.h"

namespace zorvic::ui {
class FloatingNumber;
}

namespace zorvic::ui {

struct FloatingTextComponent {
    ui::FloatingNumber* floatingNumber = nullptr;
    platform::Sequence sequence;
};

}  // namespace zorvic::ui
