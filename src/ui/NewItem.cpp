/*
 * Shows one widget at a time amid turning rays, with a button whose action the caller supplies.
 * Open replaces the previous view, action and animation; Close and OnDestroy both stop the rays.
 */
#include "ui/NewItem.h"

#include <utility>

#include "platform/base/Service.h"
#include "platform/tween/Easing.h"
#include "platform/widgets/CanvasHost.h"
#include "platform/widgets/WidgetTweens.h"
#include "ui/UiTweens.h"

namespace zorvic::ui {

void NewItem::ReadFields(platform::FieldReader& reader) {
    AWindow::ReadFields(reader);
    platform::ReadWidget(reader, "rays", rays, false);
    platform::ReadWidget(reader, "button", button);
    platform::ReadWidget(reader, "root", root);
}

void NewItem::Create() {
    platform::Service<NewItem>::Set(this);
}

void NewItem::OnDestroy() {
    platform::Service<NewItem>::Unset(this);
    raysAnimation_.Kill();
}

void NewItem::DestroyShown() {
    // root owns the view, so removing it there must come with clearing the borrowed pointer.
    if (item && root) root->Remove(*item);
    item = nullptr;
}

void NewItem::Open(std::unique_ptr<platform::Widget> shown, std::function<void()> action) {
    DestroyShown();
    if (shown && root) {
        shown->scale = platform::Vector3(1);
        item = &root->Adopt(std::move(shown));
    }
    raysAnimation_.Kill();
    if (rays) {
        if (platform::TweenRunner* runner = UiTweens()) {
            // Each loop ends a full turn from its start, so the restart does not show, and linear
            // easing keeps the speed even across it. It repeats until killed.
            raysAnimation_ = platform::DoRotate(*runner, *rays, rays->rotation - 360.0f, kRaysTurnSeconds)
                                 .SetEase(platform::Ease::Linear)
                                 .SetLoops(-1, platform::LoopType::Restart);
        }
    }
    if (button) {
        button->onClick.Clear();
        // The press does nothing else, so closing the window is up to the action.
        if (action) button->onClick.Add(std::move(action));
    }
    AWindow::Open();
}

void NewItem::Close() {
    AWindow::Close();
    raysAnimation_.Kill();
    DestroyShown();
}

}  // namespace zorvic::ui
