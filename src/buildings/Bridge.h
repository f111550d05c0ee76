// Bridge: the way into the next zone. While unbuilt its obstacle stands in the
// way (a NavObstacle on it blocks the navigation grid); built, the obstacle
// goes and the way is open at once, without a restart. Its zone shows the
// build window while unbuilt; once built, entering does nothing and leaving
// closes the build window.
//
// Authored: ABuilding's fields, "obstacle" (the blocking object), and
// "zoneId" and "unlockLevel" (kept for the designers, not used in play).
#pragma once

#include "buildings/ABuilding.h"

namespace zorvic::buildings {

class Bridge : public ABuilding {
public:
    void ReadFields(platform::FieldReader& reader);

    platform::SceneObject* obstacle = nullptr;
    int zoneId = 0;
    int unlockLevel = 0;

    void SetState() override;
    void OnOpenBuilding() override;
    void OnCloseBuilding() override;
};

}  // namespace zorvic::buildings
