/*
 * Pins down number and cooldown texts, rounding and distance, through tables of inputs with exact
 * results and single tests for rules a table shows less well. The parameterised suites run one
 * test per row. The refresh tests either move the fixture's clock or pass the current time as the
 * last argument, so those that always pass it need no fixture.
 */
#include <gmock/gmock.h>

#include <limits>

#include "TestSupport.h"
#include "core/FloatExtension.h"
#include "core/LongExtension.h"
#include "core/Vector3Extensions.h"

namespace zorvic::core {
namespace {

struct TextCase {
    float value;
    const char* text;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase; without it a failing case prints as raw bytes.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.value << " -> " << c.text;
}

class FormatCases : public ::testing::TestWithParam<TextCase> {};
TEST_P(FormatCases, Format) {
    EXPECT_EQ(FloatExtension::Format(GetParam().value), GetParam().text);
}
// From 1 up, digits past the third are cut, not rounded: 1999 gives 1.99K. Below 1 a single digit
// is kept, with rounding, so 0.96 gives 1. The float nearest to 1e15 is 999999986991104, just
// short of the next suffix, hence 999T, while 1e9f is exact and gives 1B.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatCases,
    ::testing::Values(TextCase{0, "0"}, TextCase{5, "5"}, TextCase{12.5f, "12.5"}, TextCase{123.45f, "123"},
                      TextCase{1234, "1.23K"}, TextCase{1999, "1.99K"}, TextCase{12345, "12.3K"},
                      TextCase{123456, "123K"}, TextCase{1500000, "1.5M"}, TextCase{-1234, "-1.23K"},
                      TextCase{999.99f, "999"}, TextCase{1500, "1.5K"}, TextCase{0.04f, "0.04"},
                      TextCase{0.5f, "0.5"}, TextCase{999.6f, "999"}, TextCase{1000, "1K"},
                      TextCase{1e9f, "1B"}, TextCase{2.5e12f, "2.5T"}, TextCase{1.5e15f, "1.5aa"},
                      TextCase{1e15f, "999T"}, TextCase{999999.94f, "999K"}, TextCase{0.96f, "1"},
                      TextCase{0.00001f, "1E-05"}, TextCase{std::numeric_limits<float>::infinity(), "\u221e"},
                      TextCase{-std::numeric_limits<float>::infinity(), "-\u221e"},
                      TextCase{std::numeric_limits<float>::quiet_NaN(), "NaN"},
                      TextCase{std::numeric_limits<float>::max(), "340hh"}));

class NiceNumberCases : public ::testing::TestWithParam<TextCase> {};
TEST_P(NiceNumberCases, NiceNumber) {
    EXPECT_EQ(FloatExtension::NiceNumber(GetParam().value), GetParam().text);
}
// Unlike Format, this rounds: 1999 gives 2K. A value under 1000 takes no suffix even when it
// rounds up, so 999.6 gives 1000 and not 1K.
INSTANTIATE_TEST_SUITE_P(Values, NiceNumberCases,
                         ::testing::Values(TextCase{0, "0"}, TextCase{1234, "1.23K"}, TextCase{1999, "2K"},
                                           TextCase{123456, "123K"}, TextCase{999.6f, "1000"},
                                           TextCase{12.4f, "12"}, TextCase{0.5f, "0.5"}, TextCase{-5, "-5"},
                                           TextCase{1556000, "1.56M"},
                                           // Rounding up to 1000 moves on to the next suffix.
                                           TextCase{999999, "1M"}, TextCase{999.6e6f, "1B"},
                                           TextCase{999400, "999K"}, TextCase{999500, "1M"},
                                           TextCase{std::numeric_limits<float>::infinity(), "\u221e"},
                                           TextCase{std::numeric_limits<float>::quiet_NaN(), "NaN"}));

struct RoundCase {
    float value;
    float cute;
    float circle;
};
void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.value;
}

class RoundingCases : public ::testing::TestWithParam<RoundCase> {};
TEST_P(RoundingCases, MakeItCuteAndCircleNumber) {
    EXPECT_EQ(FloatExtension::MakeItCute(GetParam().value), GetParam().cute);
    EXPECT_EQ(FloatExtension::CircleNumber(GetParam().value), GetParam().circle);
}
// MakeItCute cuts to a multiple of ten, so 27 gives 20. CircleNumber rounds with a step that
// depends on size: 27 stays whole, 1234 goes to the nearest 100 and 4321 to the nearest 500. 3250
// lies midway between 3000 and 3500 and goes to 3000, the even multiple.
INSTANTIATE_TEST_SUITE_P(Values, RoundingCases,
                         ::testing::Values(RoundCase{1234, 1230, 1200}, RoundCase{4321, 4320, 4500},
                                           RoundCase{7777, 7770, 8000}, RoundCase{27, 20, 27},
                                           RoundCase{0.4f, 0, 0}, RoundCase{15.5f, 10, 16},
                                           RoundCase{3250, 3250, 3000}, RoundCase{0, 0, 0},
                                           RoundCase{-7.6f, 0, -8}));

// Rounding down would give -30 here; cutting towards zero gives -20.
TEST(MakeItCute, KeepsTheSignOfTheRemainder) {
    EXPECT_EQ(FloatExtension::MakeItCute(-25.0f), -20.0f);
}

class RefreshTest : public testing::GameTest {};

// The period ends at a multiple of its length since the epoch, not a full period after the stamp:
// a stamp at 23:59:00 is due 60 seconds later. The last argument of CooldownString picks hours,
// minutes and seconds (3) or minutes and seconds (2).
TEST_F(RefreshTest, DailyPeriodTurnsOverAtMidnightUtc) {
    const std::int64_t day = 86400;
    const std::int64_t midnight = 20000 * day;  // some 00:00 UTC
    const std::int64_t stamp = midnight - 60;   // 23:59:00
    clock.Set(stamp + 30);                      // 23:59:30
    EXPECT_FALSE(LongExtension::NeedRefresh(stamp, day));
    EXPECT_EQ(LongExtension::CooldownString(stamp, day, 3), "00:00:30");
    EXPECT_EQ(LongExtension::CooldownString(stamp, day, 2), "00:30");
    clock.Set(stamp + 59);
    EXPECT_FALSE(LongExtension::NeedRefresh(stamp, day));
    clock.Set(stamp + 60);
    EXPECT_TRUE(LongExtension::NeedRefresh(stamp, day));
    EXPECT_EQ(LongExtension::CooldownString(stamp, day, 3), "00:00:00");
    clock.Set(stamp + 65);
    EXPECT_EQ(LongExtension::CooldownString(stamp, day, 3), "00:00:-05") << "negative once over";
}

TEST_F(RefreshTest, ZeroStampIsAlwaysDueAndLongCooldownsKeepTheirMinutes) {
    EXPECT_TRUE(LongExtension::NeedRefresh(0, 86400));
    // Precision 2 shows minutes beyond 59.
    EXPECT_EQ(LongExtension::CooldownString(0, 7200, 2, 100), "118:20");
    // 86400 less 3661 leaves 82739 seconds, which is 22 h 58 min 59 s.
    EXPECT_EQ(LongExtension::CooldownString(0, 86400, 3, 3661), "22:58:59");
}

TEST(Refresh, APeriodOfZeroOrLessHasNoRule) {
    for (std::int64_t period : {0, -86400}) {
        EXPECT_THROW(LongExtension::NeedRefresh(100, period, 200), std::out_of_range);
        EXPECT_THROW(LongExtension::CooldownString(100, period, 3, 200), std::out_of_range);
    }
    // Checks only the message; the loop above already requires a period of 0 to throw.
    try {
        LongExtension::NeedRefresh(1, 0, 2);
    } catch (const std::out_of_range& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("period"));
    }
}

TEST(TotalSeconds, TruncatesToWholeSeconds) {
    using namespace std::chrono;
    system_clock::time_point moment{seconds(1'700'000'000) + milliseconds(999)};
    EXPECT_EQ(FloatExtension::TotalSeconds(moment), 1'700'000'000);
}

// 3 squared plus 4 squared is 25, so results must be compared with squared distances.
TEST(FastDistance, IgnoresHeightAndTakesNoRoot) {
    EXPECT_EQ(Vector3Extensions::FastDistance({0, 0, 0}, {3, 100, 4}), 25.0f);
}

}  // namespace
}  // namespace zorvic::core
