// Save exports (save import): any text is an export or one reason; an export
// that reads writes back to a text that reads to the same entries.
#include <string>

#include "FuzzInput.h"
#include "app/SaveTransfer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvic::app;
    const ParsedSave parsed = ParseSaveExport(std::string(zorvic::fuzz::Text(data, size)));
    if (!parsed.ok) {
        zorvic::fuzz::Require(!parsed.error.empty() && parsed.entries.empty(), "a reason, no entries");
        zorvic::fuzz::RequireOneLine(parsed.error);
        return 0;
    }
    const ParsedSave again = ParseSaveExport(ExportSave(parsed.entries));
    zorvic::fuzz::Require(again.ok, "an export reads back");
    zorvic::fuzz::Require(again.entries == parsed.entries, "the same entries");
    return 0;
}
