/*
 * Writes item members as JSON text and parses one such object back. The writers append to a
 * caller's string: Name puts the separator and key, then the value follows, so the caller must
 * already have opened the object with a brace. Parse runs a one-use Reader over the piece:
 * ReadObject walks the members and hands each name to Member, which picks the reader for that
 * field's type or skips the value. The read methods share the position pos_ and return false on
 * failure, which ends the parse; the first message recorded in error_ is the one reported.
 */
#include "items/ItemText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "items/Item.h"

namespace zorvic::items {

namespace {

// The string must not be empty, since back() is read. A '{' at the end marks the object's first
// member, so no comma goes in; the values written here end in a digit, letter, quote or ']', so
// none is mistaken for it. The name is written unescaped.
void Name(std::string& out, std::string_view name) {
    if (out.back() != '{') out += ',';
    out += '"';
    out += name;
    out += "\":";
}

void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // The unsigned value keeps bytes from 0x80 up, as in UTF-8 text, out of the
        // control-character test where char is signed; they are copied unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || c == '/') {
            // A "/" would split the list: no item text may hold one.
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

template <class T>
void AppendNumber(std::string& out, T value) {
    // JSON has no spelling for infinity or NaN.
    if (!std::isfinite(value)) {
        out += "0.0";
        return;
    }
    char buffer[64];
    // Without a precision, to_chars gives the shortest text that reads back to the same T. A float
    // must not be widened first: 0.1f would come out as 0.10000000149011612.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += text;
    // 10 becomes 10.0, while 0.5 and 1e+20 stay as they are.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// A reader over one piece. Nesting is bounded so that no text can exhaust the stack.
class Reader {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<ItemFields> Read(std::string& error) {
        ItemFields fields;
        if (!ReadObject([&](std::string_view name) { return Member(name, fields); })) {
            error = error_.empty() ? "not a JSON object" : error_;
            return std::nullopt;
        }
        SkipSpace();
        // Only white space may follow the closing brace, so "{} {}" is refused and the fields
        // filled so far are dropped.
        if (pos_ != text_.size()) {
            error = "text after the object";
            return std::nullopt;
        }
        return fields;
    }

private:
    // Limits skipped values, counted from 1 at a member nobody reads: 32 lists inside one another
    // pass if the innermost is empty, but a value inside the 32nd fails.
    static constexpr int kMaxDepth = 32;

    // The innermost failure reports first, so its message survives when outer calls fail in turn.
    // The constant false lets callers return the call directly.
    bool Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    void SkipSpace() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }

    // On a mismatch only white space is consumed, so the caller can go on to try another
    // character.
    bool Take(char c) {
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // At the end of the text this gives '\0', which matches none of the characters callers compare
    // it with.
    char Peek() {
        SkipSpace();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }

    // Calls member(name) with the reader before each member's value.
    template <class OnMember>
    bool ReadObject(OnMember&& member) {
        if (!Take('{')) return Fail("not a JSON object");
        if (Take('}')) return true;
        // A comma must be followed by another member, so {"a":1,} is refused: '}' does not start a
        // name. A known name that comes twice is read twice, and the later value replaces the
        // earlier one.
        do {
            std::string name;
            if (Peek() != '"' || !ReadString(name)) return Fail("a member name is not a string");
            if (!Take(':')) return Fail("no ':' after \"" + name + "\"");
            // The callback must consume exactly its value and record its own error, as no message
            // is added here.
            if (!member(name)) return false;
        } while (Take(','));
        if (!Take('}')) return Fail("the object does not close");
        return true;
    }

    // Appends the decoded text to out, which callers pass in empty. Failure records no message
    // here; the callers word it.
    bool ReadString(std::string& out) {
        if (!Take('"')) return false;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') return true;
            // JSON requires control characters inside strings to be escaped, so a raw line break
            // ends the parse.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) return false;
            const char e = text_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::uint32_t code = 0;
                    if (!Hex4(code)) return false;
                    // Characters above 0xFFFF come as two escapes, a high surrogate and then a low
                    // one. D83D with DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    if (code >= 0xD800 && code < 0xDC00) {
                        std::uint32_t low = 0;
                        if (pos_ + 2 > text_.size() || text_[pos_] != '\\' || text_[pos_ + 1] != 'u')
                            return false;
                        pos_ += 2;
                        if (!Hex4(low) || low < 0xDC00 || low >= 0xE000) return false;
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code < 0xE000) {
                        // A low surrogate without its high half is no character and has no UTF-8
                        // form.
                        return false;
                    }
                    AppendUtf8(out, code);
                    break;
                }
                default:
                    return false;
            }
        }
        return false;
    }

    bool Hex4(std::uint32_t& code) {
        if (pos_ + 4 > text_.size()) return false;
        const auto result = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
        // from_chars stops at the first character that is not a hex digit, so the end pointer
        // shows whether all four were digits; "12G4" stops after two.
        if (result.ptr != text_.data() + pos_ + 4) return false;
        pos_ += 4;
        return true;
    }

    // The lead byte tells the length and each further byte carries six bits: 0xE9 becomes 0xC3
    // 0xA9. Code points from the surrogate step stay at or below 0x10FFFF, so four bytes are
    // enough.
    static void AppendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // The text of a JSON number, checked against the grammar.
    std::optional<std::string_view> NumberToken() {
        // Checking the grammar first matters because from_chars alone would also take words such
        // as "inf" and "nan". The result is a view into text_, not a copy.
        SkipSpace();
        const std::size_t start = pos_;
        auto digits = [&] {
            const std::size_t from = pos_;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
            return pos_ > from;
        };
        if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
        // A leading zero stands alone: "01" yields the token "0", and the leftover "1" then fails
        // where a comma or closing bracket is expected.
        if (pos_ < text_.size() && text_[pos_] == '0') {
            ++pos_;
        } else if (!digits()) {
            return std::nullopt;
        }
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            if (!digits()) return std::nullopt;
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
            if (!digits()) return std::nullopt;
        }
        return text_.substr(start, pos_ - start);
    }

    template <class T>
    bool ReadFloating(std::string_view name, T& out) {
        const auto token = NumberToken();
        if (!token) return Fail("\"" + std::string(name) + "\" is not a number");
        // Parsing straight into T rounds only once and applies T's own range: 1e60 fits a double
        // such as openedTime, but is refused for a float.
        const auto result = std::from_chars(token->data(), token->data() + token->size(), out);
        if (result.ec != std::errc() || !std::isfinite(out)) {
            return Fail("\"" + std::string(name) + "\" is not a number a float can hold");
        }
        return true;
    }

    bool ReadInt(std::string_view name, int& out) {
        const auto token = NumberToken();
        if (!token) return Fail("\"" + std::string(name) + "\" is not a number");
        // Plain digits go straight to int. Forms with a fraction or exponent go through double, so
        // 10.0 and 1e3 read as 10 and 1000, while 2.5 is refused.
        if (token->find_first_of(".eE") == std::string_view::npos) {
            const auto result = std::from_chars(token->data(), token->data() + token->size(), out);
            if (result.ec == std::errc()) return true;
        } else {
            double value = 0;
            const auto result = std::from_chars(token->data(), token->data() + token->size(), value);
            // The range must be checked before the cast, because converting a double that int
            // cannot hold is undefined. A double represents every 32-bit int exactly, so the
            // limits compare correctly.
            if (result.ec == std::errc() && std::floor(value) == value &&
                value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(value);
                return true;
            }
        }
        return Fail("\"" + std::string(name) + "\" is not a whole number an int can hold");
    }

    bool ReadBool(std::string_view name, bool& out) {
        SkipSpace();
        // The end of the word is not checked here; in "truex" the leftover "x" makes the enclosing
        // object fail.
        if (text_.substr(pos_, 4) == "true") {
            pos_ += 4;
            out = true;
            return true;
        }
        if (text_.substr(pos_, 5) == "false") {
            pos_ += 5;
            out = false;
            return true;
        }
        return Fail("\"" + std::string(name) + "\" is not true or false");
    }

    // Enums are stored by number and any int is accepted, so checking that the number names a
    // member is left to the code that uses it.
    bool ReadEnum(std::string_view name, int& out) { return ReadInt(name, out); }

    bool ReadWrapper(StatWrapper& wrapper) {
        return ReadObject([&](std::string_view name) {
            int number = 0;
            if (name == "statType") {
                if (!ReadEnum(name, number)) return false;
                wrapper.statType = static_cast<stats::StatType>(number);
                return true;
            }
            if (name == "statModType") {
                if (!ReadEnum(name, number)) return false;
                wrapper.statModType = static_cast<stats::StatModType>(number);
                return true;
            }
            if (name == "suffix") {
                SkipSpace();
                // Null and an empty string stay distinct: null leaves the optional without a
                // value, and "" gives it an empty one, matching what Wrappers writes.
                if (text_.substr(pos_, 4) == "null") {
                    pos_ += 4;
                    wrapper.suffix.reset();
                    return true;
                }
                std::string suffix;
                if (Peek() != '"' || !ReadString(suffix)) return Fail("\"suffix\" is not a string or null");
                wrapper.suffix = std::move(suffix);
                return true;
            }
            if (name == "baseValue") return ReadFloating(name, wrapper.baseValue);
            return SkipValue(1);
        });
    }

    bool ReadWrappers(std::vector<StatWrapper>& wrappers) {
        // Clearing first makes a repeated "wrappers" member replace the earlier list instead of
        // adding to it.
        wrappers.clear();
        if (!Take('[')) return Fail("\"wrappers\" is not a list");
        if (Take(']')) return true;
        do {
            StatWrapper wrapper;
            // Tested before ReadWrapper so that this message is recorded first; ReadObject would
            // otherwise report its general one.
            if (Peek() != '{') return Fail("a wrapper is not an object");
            if (!ReadWrapper(wrapper)) return false;
            wrappers.push_back(std::move(wrapper));
        } while (Take(','));
        if (!Take(']')) return Fail("\"wrappers\" does not close");
        return true;
    }

    // A value of a member nobody reads: any JSON value.
    bool SkipValue(int depth) {
        if (depth > kMaxDepth) return Fail("nested too deep");
        const char c = Peek();
        if (c == '{') {
            return ReadObject([&](std::string_view) { return SkipValue(depth + 1); });
        }
        if (c == '[') {
            // Peek has already moved pos_ onto the bracket, so stepping over it is enough.
            ++pos_;
            if (Take(']')) return true;
            do {
                if (!SkipValue(depth + 1)) return false;
            } while (Take(','));
            return Take(']') || Fail("a list does not close");
        }
        if (c == '"') {
            // The string is decoded although it is thrown away, so a bad escape in an unknown
            // member still refuses the whole piece.
            std::string ignored;
            return ReadString(ignored) || Fail("a string does not read");
        }
        for (const std::string_view word : {"true", "false", "null"}) {
            if (text_.substr(pos_, word.size()) == word) {
                pos_ += word.size();
                return true;
            }
        }
        return NumberToken().has_value() || Fail("a value does not read");
    }

    // Names match exactly, including case and the spelling "isEquiped". A new stored field needs a
    // line here as well as in ItemFields and its writer; without it the value is skipped without
    // an error.
    bool Member(std::string_view name, ItemFields& f) {
        if (name == "itemType") return ReadEnum(name, f.itemType);
        if (name == "itemClassType") return ReadEnum(name, f.itemClassType);
        if (name == "rarity") return ReadEnum(name, f.rarity);
        if (name == "isEquiped") return ReadBool(name, f.isEquiped);
        if (name == "level") return ReadInt(name, f.level);
        if (name == "maxLevel") return ReadInt(name, f.maxLevel);
        if (name == "configType") return ReadEnum(name, f.configType);
        if (name == "wrappers") return ReadWrappers(f.wrappers);
        if (name == "goalsAchieved") return ReadFloating(name, f.goalsAchieved);
        if (name == "tier") return ReadInt(name, f.tier);
        if (name == "ringCost") return ReadFloating(name, f.ringCost);
        if (name == "ringPower") return ReadFloating(name, f.ringPower);
        if (name == "isOpening") return ReadBool(name, f.isOpening);
        if (name == "isOpened") return ReadBool(name, f.isOpened);
        if (name == "openedTime") return ReadFloating(name, f.openedTime);
        if (name == "openingTime") return ReadFloating(name, f.openingTime);
        if (name == "id") return ReadInt(name, f.id);
        return SkipValue(1);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

void ItemText::Int(std::string& out, std::string_view name, std::int64_t value) {
    Name(out, name);
    out += std::to_string(value);
}

void ItemText::Bool(std::string& out, std::string_view name, bool value) {
    Name(out, name);
    out += value ? "true" : "false";
}

void ItemText::Float(std::string& out, std::string_view name, float value) {
    Name(out, name);
    AppendFloat(out, value);
}

void ItemText::Double(std::string& out, std::string_view name, double value) {
    Name(out, name);
    AppendDouble(out, value);
}

void ItemText::AppendFloat(std::string& out, float value) {
    AppendNumber(out, value);
}

void ItemText::AppendDouble(std::string& out, double value) {
    AppendNumber(out, value);
}

void ItemText::Wrappers(std::string& out, const std::vector<StatWrapper>& wrappers) {
    Name(out, "wrappers");
    out += '[';
    for (std::size_t i = 0; i < wrappers.size(); ++i) {
        const StatWrapper& w = wrappers[i];
        if (i > 0) out += ',';
        // The brace also resets Name's comma rule for each wrapper, while the commas between
        // wrappers are written by hand above. One entry reads
        // {"statType":1,"statModType":0,"suffix":null,"baseValue":10.0}.
        out += '{';
        Int(out, "statType", static_cast<int>(w.statType));
        Int(out, "statModType", static_cast<int>(w.statModType));
        Name(out, "suffix");
        if (w.suffix) {
            AppendString(out, *w.suffix);
        } else {
            out += "null";
        }
        Float(out, "baseValue", w.baseValue);
        out += '}';
    }
    out += ']';
}

// Writes no braces, so the caller can put members of its own before and after these in the same
// object.
void ItemText::ItemMembers(std::string& out, const Item& item) {
    Int(out, "rarity", static_cast<int>(item.rarity));
    Bool(out, "isEquiped", item.isEquiped);
    Int(out, "level", item.level);
    Int(out, "maxLevel", item.maxLevel);
    Int(out, "configType", static_cast<int>(item.configType));
    Wrappers(out, item.wrappers);
}

std::optional<ItemFields> ItemText::Parse(std::string_view piece, std::string& error) {
    return Reader(piece).Read(error);
}

}  // namespace zorvic::items
