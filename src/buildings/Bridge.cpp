/*
 * Keeps the obstacle opposite to the built state, through the SetState that ABuilding calls on the
 * first frame and after building.
 */
#include "buildings/Bridge.h"

#include "platform/scene/SceneObject.h"

namespace zorvic::buildings {

void Bridge::ReadFields(platform::FieldReader& reader) {
    ABuilding::ReadFields(reader);
    reader.ReadReference("obstacle", obstacle, false);
    reader.ReadOptional("zoneId", zoneId);
    reader.ReadOptional("unlockLevel", unlockLevel);
}

void Bridge::SetState() {
    ABuilding::SetState();
    // Follows the saved flag, so a bridge built in an earlier run opens on load.
    if (obstacle) obstacle->SetActive(!IsBuilt());
}

void Bridge::OnOpenBuilding() {
    if (!IsBuilt()) OpenBuildWindow();
}

void Bridge::OnCloseBuilding() {
    RequestWindow(ui::WindowType::Build, ui::WindowButtonType::Close);
}

}  // namespace zorvic::buildings
