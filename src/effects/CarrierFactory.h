// Authored carriers by type name: {"type": "Slow", "slowValue": 30,
// "duration": 2}, {"type": "Enfeeble", "decreasingValue": 20, "duration": 3},
// {"type": "Bash", "particles": "StunStars"}. An unknown type is a DataError
// at "type".
#pragma once

#include <memory>

namespace zorvic::platform {
class FieldReader;
}

namespace zorvic::effects {

class ACarrier;

std::unique_ptr<ACarrier> ReadCarrier(platform::FieldReader& reader);

}  // namespace zorvic::effects
