// The item configuration (data/items.json).
#include <string>

#include "FuzzInput.h"
#include "items/ItemConfig.h"

// Parse must return a value or fill error. The one-line check also runs after a success, where an
// empty error passes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto parsed = zorvic::items::ItemConfig::Parse(zorvic::fuzz::Text(data, size), error);
    zorvic::fuzz::Require(parsed.has_value() || !error.empty(), "a configuration or a reason");
    zorvic::fuzz::RequireOneLine(error);
    return 0;
}
