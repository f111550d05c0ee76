// The fast reader must read what it reads exactly as the library does, and
// leave everything else (every fault among it) to the library.
#include "platform/base/JsonStrictReader.h"

#include <gmock/gmock.h>

#include <string>

#include "JsonSameDocument.h"
#include "platform/base/JsonText.h"

namespace zorvic::platform {
namespace {

TEST(JsonStrictReaderTest, ReadsPlainTextAsTheLibraryReadsIt) {
    const std::string texts[] = {
        R"({"z": 1, "a": [true, false, null, -3, 0, -0, 18446744073709551615, 1.5e308, "x"], "m": {}})",
        // Whole numbers beyond 64 bits are fractions to the library; so are exponents.
        "[18446744073709551616, -9223372036854775808, -9223372036854775809, 1e5, 1E+2, 2.50, -0.0, 4.9e-324]",
        R"({"a": 1, "a": [2], "b": {"a": {"a": {}}}})",  // the last of a repeated key
        " \t\r\n[ [ ] , { } , \"\" ] \n",
        R"(["quote \" slash \/ back \\ \b\f\n\r\t", "caf\u00e9 is not plain, but café is", "€ 𝄞 \u007f"])",
        "\"just a string\"",
        "12",
        R"([0.1, 0.30000000000000004, 123456789012345678901234567890.5, 1.7976931348623157e308])",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const nlohmann::json expected = nlohmann::json::parse(text);
        JsonFault fault;
        const auto read = JsonText::Parse(text, fault);
        ASSERT_TRUE(read.has_value()) << fault.problem;
        EXPECT_TRUE(SameDocument(*read, expected)) << read->dump();
        if (text.find("\\u") == std::string::npos) {
            const auto fast = JsonStrictReader::Read(text, JsonText::kMaxDepth);
            ASSERT_TRUE(fast.has_value());
            EXPECT_TRUE(SameDocument(*fast, expected)) << fast->dump();
        }
    }
}

TEST(JsonStrictReaderTest, LeavesToTheLibraryWhatItDoesNotReadItself) {
    const std::string texts[] = {
        "", "   ", "{", "[1, 2", "[1,]", "{\"a\" 1}", "{\"a\": 1,}", "{1: 2}", "01", "-", "1.", ".5", "1e", "+1",
        "tru", "nul", "[true false]", "{} {}", "\"open", "\"tab\there\"", "\"\\x\"", "\"\\u0041\"",
        "\xEF\xBB\xBF{}",           // a byte-order mark
        "\"\xC0\xAF\"",             // an overlong slash
        "\"\xED\xA0\x80\"",         // a surrogate
        "\"\xF4\x90\x80\x80\"",     // beyond U+10FFFF
        "\"\xE2\x82\"",             // cut short
        "1e400", "-1e400", "1e-400",  // the library judges the range
        std::string(JsonText::kMaxDepth + 1, '[') + std::string(JsonText::kMaxDepth + 1, ']'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(JsonStrictReader::Read(text, JsonText::kMaxDepth).has_value());
    }
    const std::string deepest = std::string(JsonText::kMaxDepth, '[') + std::string(JsonText::kMaxDepth, ']');
    EXPECT_TRUE(JsonStrictReader::Read(deepest, JsonText::kMaxDepth).has_value());
}

}  // namespace
}  // namespace zorvic::platform
