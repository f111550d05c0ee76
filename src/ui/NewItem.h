// NewItem: the pop-up shown after every acquisition, with the new thing's view
// in the middle of turning rays. Registered as a service when created.
// Authored: AWindow's fields, "rays" (an image), "button", "root" (where the
// shown view goes).
#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/AWindow.h"

namespace zorvic::ui {

class NewItem : public AWindow {
public:
    static constexpr float kRaysTurnSeconds = 5.0f;

    platform::Image* rays = nullptr;
    platform::Button* button = nullptr;
    platform::Widget* root = nullptr;
    platform::Widget* item = nullptr;  // the shown view, owned by root

    void ReadFields(platform::FieldReader& reader);

    void Create() override;
    using AWindow::Open;
    // Shows the view (replacing the last one) and gives the button the action.
    void Open(std::unique_ptr<platform::Widget> shown, std::function<void()> action);
    // Also stops the rays and destroys the shown view.
    void Close() override;
    void RefreshView() override {}

protected:
    void OnDestroy() override;

private:
    void DestroyShown();

    platform::Tween raysAnimation_;
};

}  // namespace zorvic::ui
