// BuildingProvider: enters the building on its object into the world
// (BuildingComponent) and tells the building its entity.
#pragma once

#include "buildings/ABuilding.h"
#include "buildings/BuildingComponent.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Provider.h"

namespace zorvic::buildings {

class BuildingProvider : public platform::Provider<BuildingComponent> {
public:
    void ReadFields(platform::FieldReader& reader) { reader.RequireOnObject(value.building); }

protected:
    void Capture(BuildingComponent& component) override;
    void OnEntityReady(platform::World& world, platform::Entity entity) override;
};

}  // namespace zorvic::buildings
