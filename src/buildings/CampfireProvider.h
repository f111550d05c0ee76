// CampfireProvider: enters the campfire on its object into the world
// (CampfireComponent), for the building system's burn-out check.
#pragma once

#include "buildings/Campfire.h"
#include "buildings/CampfireComponent.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Provider.h"

namespace zorvic::buildings {

class CampfireProvider : public platform::Provider<CampfireComponent> {
public:
    void ReadFields(platform::FieldReader& reader) { reader.RequireOnObject(value.campfire); }
};

}  // namespace zorvic::buildings
