/*
 * Reads JSON by recursive descent, writing each value straight into its place in the document.
 * Value picks a reader from the first character, and Object and Array call back into Value for
 * what they hold. All of them advance one shared position and return false at the first thing they
 * do not accept. That false passes up unchanged to Read, which drops the half-built document and
 * returns nothing.
 */
#include "platform/base/JsonStrictReader.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

namespace zorvic::platform {

namespace {

using nlohmann::json;

// Holds pointers into the caller's text, which must outlive it. The position never moves back, so
// after a false the reader is spent.
class Reader {
public:
    Reader(std::string_view text, std::size_t maxDepth) : at_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

    bool Document(json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        // Only white space may follow the top value, so "1 2" is refused.
        return at_ == end_;
    }

private:
    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    bool Take(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }

    bool Word(std::string_view word) {
        // The length is compared first so that the view never reaches past the end of the text.
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    // Expects white space to be skipped already. depth is the number of containers around this
    // value. out may have been written even when the result is false, as with "trux".
    bool Value(json& out, std::size_t depth) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{':
                return Object(out, depth);
            case '[':
                return Array(out, depth);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't':
                out = true;
                return Word("true");
            case 'f':
                out = false;
                return Word("false");
            case 'n':
                out = nullptr;
                return Word("null");
            default:
                return Number(out);
        }
    }

    bool Object(json& out, std::size_t depth) {
        // Only containers are held to the limit. With maxDepth 2, "[[1]]" is read, since its
        // arrays open at depths 0 and 1, and a third nested array is refused. This also bounds the
        // recursion.
        if (depth >= maxDepth_) return false;
        ++at_;
        out = json::object();
        // get_ptr returns null unless out already holds an object, so the assignment above must
        // come first.
        auto& members = *out.get_ptr<json::object_t*>();
        SkipSpace();
        if (Take('}')) return true;
        std::string key;
        while (true) {
            SkipSpace();
            // key was moved from on the previous round; String clears it before filling it again.
            if (!String(key)) return false;
            SkipSpace();
            if (!Take(':')) return false;
            SkipSpace();
            // A repeated key keeps its last value, as the library's own parser does.
            json& slot = members.try_emplace(std::move(key)).first->second;
            // Value assigns the slot afresh, so a repeated key replaces the earlier value and does
            // not merge with it.
            if (!Value(slot, depth + 1)) return false;
            SkipSpace();
            if (Take('}')) return true;
            // After a comma the loop insists on another key, which is how {"a":1,} is refused.
            if (!Take(',')) return false;
        }
    }

    bool Array(json& out, std::size_t depth) {
        if (depth >= maxDepth_) return false;
        ++at_;
        out = json::array();
        auto& items = *out.get_ptr<json::array_t*>();
        SkipSpace();
        if (Take(']')) return true;
        while (true) {
            SkipSpace();
            // The new element is filled in place. Its reference stays valid because nothing is
            // appended to this array until Value returns.
            if (!Value(items.emplace_back(), depth + 1)) return false;
            SkipSpace();
            if (Take(']')) return true;
            // A trailing comma fails on the next round: Value hands the ']' to Number, which finds
            // no digit.
            if (!Take(',')) return false;
        }
    }

    // Bytes after a lead byte that fall in [low, high], then continuation bytes.
    bool Continues(unsigned char low, unsigned char high, int more) {
        // at_ is still on the lead byte, so the sequence needs more + 1 bytes; checking that here
        // makes the reads below stay inside the text.
        if (end_ - at_ < more + 1) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(at_);
        if (p[1] < low || p[1] > high) return false;
        for (int i = 2; i <= more; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF) return false;
        }
        return true;
    }

    // Well-formed UTF-8 only (no overlong forms, no surrogates), as the library demands.
    int Utf8Length() {
        const auto lead = static_cast<unsigned char>(*at_);
        // Returns the length of the whole sequence, or 0 to refuse it. Only the second byte's
        // range depends on the lead: E0 and F0 raise its lower bound to shut out overlong forms,
        // ED lowers the upper bound to shut out surrogates, and F4 lowers it to stop at U+10FFFF.
        // E2 82 AC gives 3.
        if (lead >= 0xC2 && lead <= 0xDF) return Continues(0x80, 0xBF, 1) ? 2 : 0;
        if (lead == 0xE0) return Continues(0xA0, 0xBF, 2) ? 3 : 0;
        if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return Continues(0x80, 0xBF, 2) ? 3 : 0;
        if (lead == 0xED) return Continues(0x80, 0x9F, 2) ? 3 : 0;
        if (lead == 0xF0) return Continues(0x90, 0xBF, 3) ? 4 : 0;
        if (lead >= 0xF1 && lead <= 0xF3) return Continues(0x80, 0xBF, 3) ? 4 : 0;
        if (lead == 0xF4) return Continues(0x80, 0x8F, 3) ? 4 : 0;
        return 0;
    }

    // Copies plain ASCII in whole runs and stops only at a quote, a backslash, a control character
    // or a non-ASCII byte. The opening quote is checked here because Object calls this for keys
    // without looking first.
    bool String(std::string& out) {
        if (!Take('"')) return false;
        out.clear();
        while (true) {
            const char* run = at_;
            while (at_ != end_ && *at_ != '"' && *at_ != '\\' && static_cast<unsigned char>(*at_) >= 0x20 &&
                   static_cast<unsigned char>(*at_) < 0x80) {
                ++at_;
            }
            out.append(run, at_);
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                return true;
            }
            // JSON does not allow raw control characters inside a string, so an unescaped line
            // break ends the read.
            if (c < 0x20) return false;
            if (c >= 0x80) {
                const int length = Utf8Length();
                if (length == 0) return false;
                out.append(at_, static_cast<std::size_t>(length));
                at_ += length;
                continue;
            }
            // A backslash; \u is left to the library.
            if (end_ - at_ < 2) return false;
            char plain;
            switch (at_[1]) {
                case '"':
                    plain = '"';
                    break;
                case '\\':
                    plain = '\\';
                    break;
                case '/':
                    plain = '/';
                    break;
                case 'b':
                    plain = '\b';
                    break;
                case 'f':
                    plain = '\f';
                    break;
                case 'n':
                    plain = '\n';
                    break;
                case 'r':
                    plain = '\r';
                    break;
                case 't':
                    plain = '\t';
                    break;
                default:
                    return false;
            }
            out.push_back(plain);
            at_ += 2;
        }
    }

    static bool Digit(const char* p, const char* end) { return p != end && *p >= '0' && *p <= '9'; }

    // Checks the shape by JSON's grammar before converting, because from_chars alone would also
    // take forms such as "1." or "inf".
    bool Number(json& out) {
        const char* start = at_;
        const char* p = at_;
        const bool negative = p != end_ && *p == '-';
        if (negative) ++p;
        if (!Digit(p, end_)) return false;
        // Nothing may follow a leading zero in the whole part. For "01" the number ends after the
        // 0, and the caller then refuses the 1.
        if (*p == '0') {
            ++p;
        } else {
            while (Digit(p, end_)) ++p;
        }
        // A fraction or an exponent makes the value a double even when it is integral, so 1.0 and
        // 1e2 are not stored as integers.
        bool whole = true;
        if (p != end_ && *p == '.') {
            whole = false;
            ++p;
            if (!Digit(p, end_)) return false;
            while (Digit(p, end_)) ++p;
        }
        if (p != end_ && (*p == 'e' || *p == 'E')) {
            whole = false;
            ++p;
            if (p != end_ && (*p == '+' || *p == '-')) ++p;
            if (!Digit(p, end_)) return false;
            while (Digit(p, end_)) ++p;
        }
        at_ = p;
        if (whole) {
            // As the library: a whole number that fits is one, else it is read as a fraction.
            if (negative) {
                // The sign picks the stored type: -5 becomes a signed integer and 5 an unsigned
                // one. A value too big for its type, such as 18446744073709551616, falls through
                // to the double below.
                std::int64_t value = 0;
                const auto [end, ec] = std::from_chars(start, p, value);
                if (ec == std::errc() && end == p) {
                    out = value;
                    return true;
                }
            } else {
                std::uint64_t value = 0;
                const auto [end, ec] = std::from_chars(start, p, value);
                if (ec == std::errc() && end == p) {
                    out = value;
                    return true;
                }
            }
        }
        double value = 0;
        const auto [end, ec] = std::from_chars(start, p, value);
        // Out of range (1e400, 1e-400) is the library's to judge and to name.
        if (ec != std::errc() || end != p) return false;
        out = value;
        return true;
    }

    const char* at_;
    const char* end_;
    std::size_t maxDepth_;
};

}  // namespace

// With maxDepth 0 only a bare string, number, boolean or null can be read.
std::optional<nlohmann::json> JsonStrictReader::Read(std::string_view text, std::size_t maxDepth) {
    json document;
    Reader reader(text, maxDepth);
    if (!reader.Document(document)) return std::nullopt;
    return document;
}

}  // namespace zorvic::platform
