/*
 * Registers the badge as a service for as long as it lives and hides it at the start.
 */
#include "items/InventoryMention.h"

#include "platform/base/Service.h"
#include "platform/widgets/CanvasHost.h"

namespace zorvic::items {

void InventoryMention::ReadFields(platform::FieldReader& reader) {
    platform::ReadWidget(reader, "image", image);
}

void InventoryMention::OnCreate() {
    platform::Service<InventoryMention>::Set(this);
    SetState(false);
}

void InventoryMention::OnDestroy() {
    platform::Service<InventoryMention>::Unset(this);
}

// Without an image this does nothing, and State keeps answering false.
void InventoryMention::SetState(bool shown) {
    if (image) image->SetActive(shown);
}

}  // namespace zorvic::items
