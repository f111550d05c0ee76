/*
 * Builds the carrier named by the "type" field and lets it take its own fields from the same
 * reader, so the caller owns a carrier not yet bound to an attacker.
 */
#include "effects/CarrierFactory.h"

#include <string>

#include "effects/Bash.h"
#include "effects/Slow.h"
#include "platform/scene/FieldReader.h"

namespace zorvic::effects {

std::unique_ptr<ACarrier> ReadCarrier(platform::FieldReader& reader) {
    std::string type;
    reader.Read("type", type);
    if (type == "Slow") {
        auto slow = std::make_unique<Slow>();
        slow->ReadFields(reader);
        return slow;
    }
    if (type == "Enfeeble") {
        auto enfeeble = std::make_unique<Enfeeble>();
        enfeeble->ReadFields(reader);
        return enfeeble;
    }
    if (type == "Bash") {
        auto bash = std::make_unique<Bash>();
        reader.ReadOptional("particles", bash->particles);
        return bash;
    }
    // No return follows, so this relies on Fail not coming back.
    reader.Fail("type", "\"" + type + "\" is not a carrier (Slow, Enfeeble, Bash)");
}

}  // namespace zorvic::effects
