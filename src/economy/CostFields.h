// A price authored in scene data: an object of resource names and amounts,
// {"Wood": 120, "Stone": 40}. The entries come in resource order (a JSON
// object keeps no order of its own); an unknown name or a negative amount is
// a DataError at the field.
#pragma once

#include <string_view>

#include "economy/Cost.h"

namespace zorvic::platform {
class FieldReader;
}

namespace zorvic::economy {

// Whether the field was there; an absent one leaves cost as it is.
bool ReadCostField(platform::FieldReader& reader, std::string_view field, Cost& cost);

}  // namespace zorvic::economy
