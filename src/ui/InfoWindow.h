// InfoWindow: the message and confirmation pop-up. Registered as a service
// when created. Authored: AWindow's fields (the title among them), "button",
// "description", "buttonText".
#pragma once

#include <functional>
#include <string>

#include "platform/widgets/Button.h"
#include "ui/AWindow.h"

namespace zorvic::ui {

class InfoWindow : public AWindow {
public:
    platform::Button* button = nullptr;
    platform::Text* description = nullptr;
    platform::Text* buttonText = nullptr;

    void ReadFields(platform::FieldReader& reader);

    void Create() override;
    using AWindow::Open;
    // The button runs the callback, then closes the window.
    void Open(const std::string& descriptionText, std::function<void()> callback,
              const std::string& buttonLabel, const std::string& title);
    void RefreshView() override {}

protected:
    void OnDestroy() override;
};

}  // namespace zorvic::ui
