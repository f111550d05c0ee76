/*
 * Adds an optional icon to the pooled view and ends its flight when it is given back.
 */
#include "ui/FlyingResourceView.h"

namespace zorvic::ui {

void FlyingResourceView::ReadFields(platform::FieldReader& reader) {
    AView::ReadFields(reader);
    ReadViewWidget(reader, "icon", icon, false);
}

void FlyingResourceView::OnReclaim() {
    // Stopped first, so the tween cannot move the root of a parked view.
    flight.Kill();
    AView::OnReclaim();
}

}  // namespace zorvic::ui
