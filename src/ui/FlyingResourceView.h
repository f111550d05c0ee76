// FlyingResourceView: one resource icon flying to the wallet (a pooled view).
// Authored: AView's "widget" and "icon" (the picture in it, the root when not given).
#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "ui/AView.h"

namespace zorvic::ui {

class FlyingResourceView : public AView {
public:
    platform::Image* icon = nullptr;
    platform::Tween flight;

    void ReadFields(platform::FieldReader& reader);
    void OnReclaim() override;
};

}  // namespace zorvic::ui
