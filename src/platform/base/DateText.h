// DateText: dates as text, to and from whole seconds since 1970-01-01 UTC.
// HTTP "date" headers (the three forms servers send) and ISO-8601 for the
// command line and summaries. Parsers answer nothing for text they do not
// fully understand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvic::platform {

class DateText {
public:
    // "Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
    // "Sun Nov  6 08:49:37 1994".
    static std::optional<std::int64_t> ParseHttpDate(std::string_view text);
    // "2026-03-01", "2026-03-01T12:00:00", with "Z" or an offset like "+02:00";
    // no zone means UTC.
    static std::optional<std::int64_t> ParseIso8601(std::string_view text);
    // "2026-03-01T12:00:00Z".
    static std::string FormatIso8601(std::int64_t utcSeconds);
    // "Sun, 01 Mar 2026 12:00:00 GMT".
    static std::string FormatHttpDate(std::int64_t utcSeconds);

    static std::int64_t DaysFromCivil(int year, unsigned month, unsigned day);
};

}  // namespace zorvic::platform
