/*
 * Puts the caller's message into the text widget before opening, and can be found as a service
 * from Create until OnDestroy.
 */
#include "ui/NoticeWindow.h"

#include "platform/base/Service.h"
#include "platform/widgets/CanvasHost.h"

namespace zorvic::ui {

void NoticeWindow::ReadFields(platform::FieldReader& reader) {
    AWindow::ReadFields(reader);
    platform::ReadWidget(reader, "text", text);
}

void NoticeWindow::Create() {
    platform::Service<NoticeWindow>::Set(this);
}

void NoticeWindow::OnDestroy() {
    platform::Service<NoticeWindow>::Unset(this);
}

void NoticeWindow::Open(const std::string& message) {
    // Without a text widget the window still opens, just with no message set.
    if (text) text->SetText(message);
    Open();
}

}  // namespace zorvic::ui
