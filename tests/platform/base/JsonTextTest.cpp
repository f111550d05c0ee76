// JSON from outside the program: every fault is one line that says where, and
// nothing the parser cannot hold ends the program.
#include <gmock/gmock.h>

#include <string>

#include "platform/base/JsonText.h"

namespace zorvic::platform {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string NestedArrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTextTest, FaultsSayWhereTheyAre) {
    const struct {
        const char* label;
        std::string text;
        std::string pointer;
        std::string problem;
    } cases[] = {
        // 1e400 used to end the program with an uncaught library exception.
        {"huge at the root", "1e400", "", "number out of range"},
        {"huge in an object", R"({"playerName": 1e400})", "/playerName", "number out of range"},
        {"tiny negative", R"({"a": -1e400})", "/a", "number out of range"},
        {"huge in a list", R"({"list": [0, 1, 2e999]})", "/list/2", "number out of range"},
        {"huge deep inside", R"({"a": {"b": [{"c": 1}, {"d/e~f": 1e400}]}})", "/a/b/1/d~1e~0f",
         "number out of range"},
        {"huge after a closed list", R"({"a": [1, [2]], "b": 9e9999})", "/b", "number out of range"},
        // 16,000 levels used to overflow the stack of whoever walked the document.
        {"nesting too deep", NestedArrays(JsonText::kMaxDepth + 1), "/0/0/0", "nested more than 200 levels deep"},
        {"very deep", NestedArrays(16000), "/0/0/0", "nested more than 200 levels deep"},
        {"syntax", "{\n  \"a\": 1,\n  \"b\": ]\n}", "", "parse error at line 3, column 8"},
        {"truncated", R"({"a": [1, 2)", "", "not valid JSON"},
        {"trailing text", R"({"a": 1} x)", "", "not valid JSON"},
        {"empty", "", "", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        JsonFault fault;
        EXPECT_FALSE(JsonText::Parse(c.text, fault).has_value());
        EXPECT_THAT(fault.pointer, ::testing::StartsWith(c.pointer));
        if (c.pointer.empty()) {
            EXPECT_EQ(fault.pointer, "");
        }
        EXPECT_THAT(fault.problem, HasSubstr(c.problem));
        EXPECT_THAT(JsonText::Describe("config.json", fault), Not(HasSubstr("\n")));
    }
}

TEST(JsonTextTest, ASyntaxErrorNeverQuotesTheText) {
    // A settings file may hold a token; the message says where, not what.
    JsonFault fault;
    EXPECT_FALSE(JsonText::Parse(R"({"token": "s3cr3t-value" oops})", fault));
    EXPECT_THAT(fault.problem, HasSubstr("line 1, column"));
    EXPECT_THAT(fault.problem, Not(HasSubstr("s3cr3t")));
    EXPECT_THAT(fault.problem, Not(HasSubstr("oops")));
}

TEST(JsonTextTest, WhatItCanHoldReadsAsTheLibraryWouldReadIt) {
    JsonFault fault;
    const std::string text = R"({"z": 1, "a": [true, null, -3, 18446744073709551615, 1.5e308, "x"], "m": {}})";
    const auto read = JsonText::Parse(text, fault);
    ASSERT_TRUE(read.has_value()) << fault.problem;
    EXPECT_EQ(*read, nlohmann::json::parse(text));
    EXPECT_TRUE(JsonText::Parse(NestedArrays(JsonText::kMaxDepth), fault).has_value()) << fault.problem;
    // The ordered form keeps the keys as written, for files the game rewrites.
    const auto ordered = JsonText::Parse<nlohmann::ordered_json>(text, fault);
    ASSERT_TRUE(ordered.has_value());
    EXPECT_EQ(ordered->begin().key(), "z");
    EXPECT_EQ(ordered->dump(), nlohmann::ordered_json::parse(text).dump());
}

TEST(JsonTextTest, PointerTokensAreEscapedAndShowTheirControlCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"name", "name"},           {"a/b", "a~1b"},           {"~1", "~01"},
        {"a\nb", "a\\nb"},        {"tab\there", "tab\\there"}, {"\x1b[31m", "\\x1b[31m"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const auto& [token, escaped] : cases) EXPECT_EQ(JsonText::EscapeToken(token), escaped) << token;
    // Where the fault is: a key with a line break, found by fuzzing the settings.
    JsonFault fault;
    EXPECT_FALSE(JsonText::Parse("{\"a\\nb\": 1e400}", fault));
    EXPECT_EQ(JsonText::Describe("in\nput.json", fault), "in\\nput.json: /a\\nb: number out of range (more than a number can hold)");
}

TEST(JsonTextTest, DescribeNamesTheFileAndThePointer) {
    EXPECT_EQ(JsonText::Describe("a.json", {"/x/0", "number out of range"}), "a.json: /x/0: number out of range");
    EXPECT_EQ(JsonText::Describe("a.json", {"", "not valid JSON (...)"}), "a.json: not valid JSON (...)");
}

}  // namespace
}  // namespace zorvic::platform
