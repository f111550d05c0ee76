// JsonStrictReader: reads plain, well-formed JSON text into a document in one
// pass, as the JSON library would read it (same types, same numbers, the last
// of repeated keys), several times faster than the library's own parser.
//
// It answers nothing for any text it does not read itself: a fault of any
// kind, a \u escape, a byte-order mark, nesting deeper than the limit. The
// caller then reads that text the slow way, which also says what is wrong.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace zorvic::platform {

class JsonStrictReader {
public:
    static std::optional<nlohmann::json> Read(std::string_view text, std::size_t maxDepth);
};

}  // namespace zorvic::platform
