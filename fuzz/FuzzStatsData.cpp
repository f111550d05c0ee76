// The stat table's presentation data (data/stats.json).
#include <string>

#include "FuzzInput.h"
#include "stats/StatsData.h"

// A refused text must leave a reason in error, and error must hold no line break whether or not
// the data was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto parsed = zorvic::stats::StatsData::Parse(zorvic::fuzz::Text(data, size), error);
    zorvic::fuzz::Require(parsed.has_value() || !error.empty(), "data or a reason");
    zorvic::fuzz::RequireOneLine(error);
    return 0;
}
