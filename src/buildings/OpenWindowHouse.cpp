/*
 * Reads which window the house opens, after the base fields; OwnWindow returns it.
 */
#include "buildings/OpenWindowHouse.h"

namespace zorvic::buildings {

void OpenWindowHouse::ReadFields(platform::FieldReader& reader) {
    AWindowBuilding::ReadFields(reader);
    reader.ReadEnum("windowType", windowType, ui::WindowTypeFieldNames());
}

}  // namespace zorvic::buildings
