/*
 * Fills a pop-up's title, message and button anew on each opening, then hands over to AWindow's
 * own Open. The window can be found as a service from Create until OnDestroy.
 */
#include "ui/InfoWindow.h"

#include <utility>

#include "platform/base/Service.h"
#include "platform/widgets/CanvasHost.h"

namespace zorvic::ui {

void InfoWindow::ReadFields(platform::FieldReader& reader) {
    AWindow::ReadFields(reader);
    platform::ReadWidget(reader, "button", button);
    platform::ReadWidget(reader, "description", description);
    platform::ReadWidget(reader, "buttonText", buttonText, false);
}

void InfoWindow::Create() {
    platform::Service<InfoWindow>::Set(this);
}

void InfoWindow::OnDestroy() {
    platform::Service<InfoWindow>::Unset(this);
}

void InfoWindow::Open(const std::string& descriptionText, std::function<void()> callback,
                      const std::string& buttonLabel, const std::string& title) {
    if (name) name->SetText(title);
    if (description) description->SetText(descriptionText);
    if (button) {
        // Handlers pile up on the button, so without this clear a press would also run the
        // callbacks of earlier openings.
        button->onClick.Clear();
        button->onClick.Add([this, callback = std::move(callback)] {
            if (callback) callback();
            Close();
        });
    }
    if (buttonText) buttonText->SetText(buttonLabel);
    Open();
}

}  // namespace zorvic::ui
