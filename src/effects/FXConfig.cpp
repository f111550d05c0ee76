/*
 * Fills the effect names from authored data, keeping the defaults for absent keys; the weapon
 * class looks sit in a nested object, where "Fire" sets burn.
 */
#include "effects/FXConfig.h"

#include "platform/scene/FieldReader.h"

namespace zorvic::effects {

void FXConfig::ReadFields(platform::FieldReader& reader) {
    if (reader.Has("fxClassTypes")) {
        platform::FieldReader& classes = reader.Object("fxClassTypes");
        classes.ReadOptional("Fire", burn);
        classes.ReadOptional("Poison", poison);
        classes.ReadOptional("Electro", electro);
    }
    reader.ReadOptional("lightning", lightning);
    reader.ReadOptional("thunderStrike", thunderStrike);
    reader.ReadOptional("chainLighting", chainLighting);
}

}  // namespace zorvic::effects
