/*
 * Finds window buttons by searching the ECS world for their components, and tells from a window's
 * canvas group whether it takes input.
 */
#include "devtools/Taps.h"

#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/AWindow.h"
#include "ui/WindowButtonComponent.h"
#include "ui/WindowButtonType.h"

namespace zorvic::devtools {

namespace {

// Callers name the button type they do not want, so a button serving both purposes matches either
// search. The first match in the filter's order wins, and entries whose button pointer is null are
// passed over.
platform::Button* FindButton(ui::WindowType type, ui::WindowButtonType skipped) {
    auto* world = platform::Service<platform::World>::Find();
    if (!world) return nullptr;
    auto& buttons = world->GetFilter<platform::With<ui::WindowButtonComponent>>();
    for (int i = 0; i < buttons.Count(); ++i) {
        const auto& button = buttons.Get<ui::WindowButtonComponent>(i);
        if (button.windowType == type && button.buttonType != skipped && button.button) return button.button;
    }
    return nullptr;
}

}  // namespace

bool Shown(const ui::AWindow* window) {
    return window && window->canvasGroup && window->canvasGroup->interactable;
}

platform::Button* OpenButton(ui::WindowType type) {
    return FindButton(type, ui::WindowButtonType::Close);
}

platform::Button* CloseButton(ui::WindowType type) {
    return FindButton(type, ui::WindowButtonType::Open);
}

}  // namespace zorvic::devtools
