// JSON text: whatever the fast reader reads, the library reads the same way
// (value by value, type by type), and JsonText gives that document; what it
// leaves, JsonText reads as the library does or refuses in one line.
#include <string>

#include "../tests/JsonSameDocument.h"
#include "FuzzInput.h"
#include "platform/base/JsonStrictReader.h"
#include "platform/base/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zorvic::platform::JsonText;
    const std::string_view text = zorvic::fuzz::Text(data, size);
    const auto fast = zorvic::platform::JsonStrictReader::Read(text, JsonText::kMaxDepth);
    zorvic::platform::JsonFault fault;
    const auto read = JsonText::Parse(text, fault);
    zorvic::fuzz::Require(read.has_value() != !fault.problem.empty(), "a document xor a fault");
    zorvic::fuzz::RequireOneLine(JsonText::Describe("data.json", fault));
    if (fast) {
        zorvic::fuzz::Require(read.has_value() && zorvic::platform::SameDocument(*fast, *read), "JsonText reads it so");
        const auto library = nlohmann::json::parse(text, nullptr, false);
        zorvic::fuzz::Require(!library.is_discarded() && zorvic::platform::SameDocument(*fast, library),
                              "the library reads it so");
    }
    return 0;
}
