/*
 * Checks that HTTP and ISO 8601 dates are read into seconds since 1970 in UTC, that malformed or
 * impossible dates give no value, and that formatted dates have the exact expected text.
 */
#include "platform/base/DateText.h"

#include <gtest/gtest.h>

namespace zorvic::platform {
namespace {

TEST(DateTextTest, ReadsTheThreeHttpDateForms) {
    const std::int64_t expected = 784111777;  // 1994-11-06 08:49:37 UTC
    EXPECT_EQ(DateText::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), expected);
    // This form has a two-digit year, and 94 must be read as 1994.
    EXPECT_EQ(DateText::ParseHttpDate("Sunday, 06-Nov-94 08:49:37 GMT"), expected);
    EXPECT_EQ(DateText::ParseHttpDate("Sun Nov  6 08:49:37 1994"), expected);
    for (const char* bad : {"", "yesterday", "Sun, 06 Nov 1994 08:49:37", "Sun, 31 Feb 1994 08:49:37 GMT",
                            "Sun, 06 Nov 1994 25:49:37 GMT", "Sun, 06 Foo 1994 08:49:37 GMT"}) {
        EXPECT_FALSE(DateText::ParseHttpDate(bad).has_value()) << bad;
    }
}

TEST(DateTextTest, ReadsIsoDatesWithZonesAndWritesThemBack) {
    EXPECT_EQ(DateText::ParseIso8601("1970-01-01"), 0);
    EXPECT_EQ(DateText::ParseIso8601("2026-03-01T12:00:00Z"), 1772366400);
    // The offset is subtracted: 14:00 at +02:00 is 12:00 UTC, the same second as the line above.
    EXPECT_EQ(DateText::ParseIso8601("2026-03-01T14:00:00+02:00"), 1772366400);
    EXPECT_EQ(DateText::ParseIso8601("2026-03-01T12:00"), 1772366400);
    EXPECT_EQ(DateText::ParseIso8601("2024-02-29T00:00:00Z"), 1709164800);
    // February 29 is refused here for 2023 but accepted above for 2024, a leap year.
    for (const char* bad :
         {"2023-02-29", "2026-13-01", "2026-03-01T12", "2026-03-01Tnoon", "26-03-01", "2026-03-01Zx"}) {
        EXPECT_FALSE(DateText::ParseIso8601(bad).has_value()) << bad;
    }
    EXPECT_EQ(DateText::FormatIso8601(1772366400), "2026-03-01T12:00:00Z");
    EXPECT_EQ(DateText::FormatHttpDate(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(DateText::ParseHttpDate(DateText::FormatHttpDate(1772366400)), 1772366400);
}

}  // namespace
}  // namespace zorvic::platform
