/*
 * Turns calendar text into whole seconds since 1970-01-01 UTC and back. Parsing walks the text
 * with a Cursor, gathers the six date and time fields, and passes them to Compose, which checks
 * their ranges before DaysFromCivil counts the days. Formatting runs the other way: ToCivil splits
 * the seconds into fields and a weekday, and snprintf lays them out. DaysFromCivil and ToCivil are
 * inverses built on the same 400-year arithmetic, so a change to one needs the matching change in
 * the other. No call leaves state behind for the next.
 */
#include "platform/base/DateText.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace zorvic::platform {

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Civil::weekday indexes this table, so it has to start with Thursday, the weekday of day 0.
constexpr std::array<std::string_view, 7> kDays = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};

// Reads what the pattern says, one character at a time: 'D' a digit, ' ' one
// or more spaces, 'M' a month name, 'W' a day name (short or long), anything
// else itself.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return at_ == text_.size(); }
    // A miss leaves the position alone, so callers can test for an optional character and then try
    // another.
    bool Literal(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool Spaces() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
        return at_ > start;
    }
    // Takes at most digitsMax digits and leaves any further ones for the next step to reject. On
    // failure the digits stay consumed and out is still written. Callers here ask for four digits
    // at most, so value cannot overflow.
    bool Number(int digitsMin, int digitsMax, int& out) {
        int n = 0;
        int value = 0;
        while (n < digitsMax && at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            value = value * 10 + (text_[at_] - '0');
            ++at_;
            ++n;
        }
        out = value;
        return n >= digitsMin;
    }
    bool Month(int& out) {
        for (std::size_t i = 0; i < kMonths.size(); ++i) {
            // at_ never passes the end, so substr cannot throw; a remainder shorter than three
            // characters just compares unequal.
            if (text_.substr(at_, 3) == kMonths[i]) {
                at_ += 3;
                out = static_cast<int>(i) + 1;
                return true;
            }
        }
        return false;
    }
    // Consumes the whole run of letters but compares only the first three, which lets "Sun" and
    // "Sunday" both match. The weekday is not handed back, so it has no effect on the parsed date.
    bool DayName() {
        const std::size_t start = at_;
        while (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_]))) ++at_;
        const std::string_view word = text_.substr(start, at_ - start);
        for (std::string_view day : kDays) {
            if (word.substr(0, 3) == day && word.size() >= 3) return true;
        }
        return false;
    }
    std::string_view Rest() const { return text_.substr(at_); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

bool ValidTime(int year, int month, int day, int hour, int minute, int second) {
    static constexpr int kLengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month test must come before kLengths[month - 1], since short-circuiting is what keeps
    // the index in range. February passes with 29 here and is narrowed by the leap-year test
    // below.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > kLengths[month - 1]) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap) return false;
    // Second 60 is let through for leap seconds; 23:59:60 yields the same count as 00:00:00 on the
    // next day.
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second <= 60;
}

std::optional<std::int64_t> Compose(int year, int month, int day, int hour, int minute, int second) {
    if (!ValidTime(year, month, day, hour, minute, second)) return std::nullopt;
    return DateText::DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           hour * 3600 + minute * 60 + second;
}

bool Clock(Cursor& c, int& hour, int& minute, int& second) {
    return c.Number(2, 2, hour) && c.Literal(':') && c.Number(2, 2, minute) && c.Literal(':') &&
           c.Number(2, 2, second);
}

}  // namespace

// Counts years from March, so the leap day falls at the end of the year and month lengths follow
// one formula. For 1970-01-01 the year becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 *
// 146097 + 135080 - 719468 is 0.
std::int64_t DateText::DaysFromCivil(int year, unsigned month, unsigned day) {
    year -= month <= 2;
    // Integer division truncates toward zero, so negative years are shifted first to round down:
    // year -1 gives era -1 and yoe 399.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(year - era * 400);
    // March becomes month 0 and February month 11. The -3 wraps in unsigned arithmetic and still
    // lands on the right value. April, month 1, gives (153 + 2) / 5 = 31 days before it.
    const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::optional<std::int64_t> DateText::ParseHttpDate(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    {
        // IMF-fixdate and RFC 850: day name, comma, then the date.
        Cursor c(text);
        if (c.DayName() && c.Literal(',') && c.Spaces() && c.Number(1, 2, day)) {
            if (c.Spaces() && c.Month(month) && c.Spaces() && c.Number(4, 4, year) && c.Spaces() &&
                Clock(c, hour, minute, second) && c.Spaces() && c.Rest() == "GMT") {
                return Compose(year, month, day, hour, minute, second);
            }
        }
        // A failed attempt leaves its cursor partway through the text, so each form starts with a
        // new one. Fields left over from that attempt do no harm, because a form that matches sets
        // all six.
        Cursor d(text);
        if (d.DayName() && d.Literal(',') && d.Spaces() && d.Number(2, 2, day) && d.Literal('-') &&
            d.Month(month) && d.Literal('-') && d.Number(2, 2, year) && d.Spaces() &&
            Clock(d, hour, minute, second) && d.Spaces() && d.Rest() == "GMT") {
            // Two-digit years: the nearest century that is not far in the future.
            year += year < 70 ? 2000 : 1900;
            // By now 94 has become 1994, 69 would be 2069 and 70 would be 1970.
            return Compose(year, month, day, hour, minute, second);
        }
    }
    // The third form names no zone and is taken as UTC. Spaces accepts a run, which covers the
    // double space before a one-digit day.
    Cursor a(text);
    if (a.DayName() && a.Spaces() && a.Month(month) && a.Spaces() && a.Number(1, 2, day) && a.Spaces() &&
        Clock(a, hour, minute, second) && a.Spaces() && a.Number(4, 4, year) && a.AtEnd()) {
        return Compose(year, month, day, hour, minute, second);
    }
    return std::nullopt;
}

std::optional<std::int64_t> DateText::ParseIso8601(std::string_view text) {
    Cursor c(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!(c.Number(4, 4, year) && c.Literal('-') && c.Number(2, 2, month) && c.Literal('-') &&
          c.Number(2, 2, day))) {
        return std::nullopt;
    }
    int offset = 0;
    // A date alone keeps the zeros set above and means midnight UTC; a zone is accepted only after
    // a time.
    if (!c.AtEnd()) {
        if (!(c.Literal('T') || c.Literal(' '))) return std::nullopt;
        if (!(c.Number(2, 2, hour) && c.Literal(':') && c.Number(2, 2, minute))) return std::nullopt;
        // Seconds may be left out, as in "12:00", but once the second colon is read two digits
        // must follow.
        if (c.Literal(':') && !c.Number(2, 2, second)) return std::nullopt;
        // Nothing to do for "Z": the offset stays 0, and the end check below still refuses text
        // after it.
        if (c.Literal('Z')) {
        } else if (!c.AtEnd()) {
            const bool west = c.Literal('-');
            if (!west && !c.Literal('+')) return std::nullopt;
            int oh = 0, om = 0;
            if (!(c.Number(2, 2, oh) && c.Literal(':') && c.Number(2, 2, om)) || oh > 23 || om > 59) {
                return std::nullopt;
            }
            offset = (oh * 3600 + om * 60) * (west ? -1 : 1);
        }
        if (!c.AtEnd()) return std::nullopt;
    }
    const auto local = Compose(year, month, day, hour, minute, second);
    if (!local) return std::nullopt;
    // Local time runs ahead of UTC by the offset, so it is subtracted: 12:00+02:00 has offset 7200
    // and becomes 10:00 UTC.
    return *local - offset;
}

namespace {

struct Civil {
    int year;
    unsigned month, day;
    int hour, minute, second;
    int weekday;  // 0 = Thursday, as 1970-01-01 was
};

Civil ToCivil(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates toward zero, so times before 1970 borrow a day: -1 becomes day -1 with
    // 86399 seconds left, which is 1969-12-31T23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const int weekday = static_cast<int>(((days % 7) + 7) % 7);
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days before dividing by 365. For day 0, doe is 135080, and (135080 - 92 +
    // 3 - 0) / 365 gives 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the previous March-based year, so they get one added back:
    // 369 + 1600 + 1 = 1970.
    const int year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
    return {year,
            month,
            day,
            static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60),
            static_cast<int>(rest % 60),
            weekday};
}

}  // namespace

std::string DateText::FormatIso8601(std::int64_t utcSeconds) {
    const Civil c = ToCivil(utcSeconds);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02dZ", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return buffer;
}

std::string DateText::FormatHttpDate(std::int64_t utcSeconds) {
    const Civil c = ToCivil(utcSeconds);
    char buffer[48];
    // The tables hold string_views, while %s needs terminated text; the temporary strings live
    // until snprintf returns.
    std::snprintf(buffer, sizeof buffer, "%s, %02u %s %04d %02d:%02d:%02d GMT",
                  std::string(kDays[static_cast<std::size_t>(c.weekday)]).c_str(), c.day,
                  std::string(kMonths[c.month - 1]).c_str(), c.year, c.hour, c.minute, c.second);
    return buffer;
}

}  // namespace zorvic::platform
