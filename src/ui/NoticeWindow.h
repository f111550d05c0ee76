// NoticeWindow: a short notice ("Already learning") shown on request.
// Registered as a service when created. Authored: AWindow's fields and "text".
#pragma once

#include <string>

#include "ui/AWindow.h"

namespace zorvic::ui {

class NoticeWindow : public AWindow {
public:
    platform::Text* text = nullptr;

    void ReadFields(platform::FieldReader& reader);

    void Create() override;
    using AWindow::Open;
    void Open(const std::string& message);
    void RefreshView() override {}

protected:
    void OnDestroy() override;
};

}  // namespace zorvic::ui
