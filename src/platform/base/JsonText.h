// JsonText: JSON that comes from outside the program (data files, settings,
// input scripts, save exports), read so that every fault is one line that
// says where: a syntax error with its line and column, a number no double can
// hold (1e400) with its JSON pointer, nesting deeper than kMaxDepth with the
// pointer where it went too deep. Messages never quote the text itself: a
// settings file holds secrets.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zorvic::platform {

struct JsonFault {
    std::string pointer;  // where in the document; empty for the whole text
    std::string problem;
};

class JsonText {
public:
    // Far deeper than any data of the game, and shallow enough that code
    // walking a document recursively (copies, dumps) never runs out of stack.
    static constexpr std::size_t kMaxDepth = 200;

    // Json is nlohmann::json or nlohmann::ordered_json (which keeps the order of keys).
    template <class Json = nlohmann::json>
    static std::optional<Json> Parse(std::string_view text, JsonFault& fault);
    // A file read as TextFile reads it (regular files up to `limit`), then parsed;
    // a file that cannot be read is the fault "cannot be read (why)".
    template <class Json = nlohmann::json>
    static std::optional<Json> ReadFile(const std::filesystem::path& file, JsonFault& fault, std::size_t limit);
    // One line: "file: /pointer: problem".
    static std::string Describe(const std::string& file, const JsonFault& fault);
    // "/objects/0/name": the tokens escaped as JSON pointers want them, and
    // control characters written out so that a message stays one line.
    static std::string EscapeToken(std::string_view token);
};

}  // namespace zorvic::platform
