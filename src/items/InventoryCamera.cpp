/*
 * Publishes itself as a service from creation to destruction and starts switched off; it only
 * holds the flag and the authored values, and draws nothing itself.
 */
#include "items/InventoryCamera.h"

#include "platform/base/Service.h"
#include "platform/widgets/CanvasHost.h"

namespace zorvic::items {

void InventoryCamera::ReadFields(platform::FieldReader& reader) {
    platform::ReadWidget(reader, "view", view, false);
    reader.ReadOptional("yaw", yaw);
    reader.ReadOptional("distance", distance);
}

void InventoryCamera::OnCreate() {
    platform::Service<InventoryCamera>::Set(this);
    Enable(false);
}

void InventoryCamera::OnDestroy() {
    platform::Service<InventoryCamera>::Unset(this);
}

}  // namespace zorvic::items
