/*
 * Reads the authored percentage and duration of both stat-lowering carriers through one shared
 * helper, so the two obey the same limits.
 */
#include "effects/Slow.h"

#include "platform/scene/FieldReader.h"

namespace zorvic::effects {

namespace {

void ReadTimedPercent(platform::FieldReader& reader, const char* valueField, float& value, float& duration) {
    reader.Read(valueField, value);
    reader.Read("duration", duration);
    // Written as a negated range test so that NaN, which fails both comparisons, is reported too.
    if (!(value >= 0 && value <= 100)) reader.Fail(valueField, "must be a percentage from 0 to 100");
    if (!(duration > 0)) reader.Fail("duration", "must be above 0 (seconds)");
}

}  // namespace

void Slow::ReadFields(platform::FieldReader& reader) {
    ReadTimedPercent(reader, "slowValue", slowValue, duration);
}

void Enfeeble::ReadFields(platform::FieldReader& reader) {
    ReadTimedPercent(reader, "decreasingValue", decreasingValue, duration);
}

}  // namespace zorvic::effects
