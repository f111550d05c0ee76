// ReceiptItemView: one reward row of a window that lists what was received: a
// background, an icon and the amount.
//
// Authored: AView's "widget" and the paths in it: "background", "icon", "amount".
#pragma once

#include <string>

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/AView.h"

namespace zorvic::buildings {

class ReceiptItemView : public ui::AView {
public:
    platform::Image* background = nullptr;
    platform::Image* icon = nullptr;
    platform::Text* amount = nullptr;

    void ReadFields(platform::FieldReader& reader) {
        AView::ReadFields(reader);
        ReadViewWidget(reader, "background", background, false);
        ReadViewWidget(reader, "icon", icon);
        ReadViewWidget(reader, "amount", amount);
    }
    void Init(const std::string& backgroundSprite, const std::string& iconSprite, const std::string& amountText) {
        if (background) background->sprite = backgroundSprite;
        if (icon) icon->sprite = iconSprite;
        if (amount) amount->SetText(amountText);
        Root().SetActive(true);
    }
    void Reclaim() { Root().SetActive(false); }
};

}  // namespace zorvic::buildings
