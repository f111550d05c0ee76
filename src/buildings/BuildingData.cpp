/*
 * Reads the texts, icon and looks; a name left empty is replaced by ABuilding before it makes the
 * save keys.
 */
#include "buildings/BuildingData.h"

#include "platform/scene/FieldReader.h"

namespace zorvic::buildings {

void BuildingData::ReadFields(platform::FieldReader& reader) {
    reader.ReadOptional("name", name);
    reader.ReadOptional("description", description);
    reader.ReadOptional("tierDescription", tierDescription);
    reader.ReadOptional("icon", icon);
    reader.ReadReferences("visuals", visuals, false);
}

}  // namespace zorvic::buildings
