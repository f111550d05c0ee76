/*
 * Turns text with colour and sprite tags into a flat list of runs. Parser::Run scans for tags and
 * hands each candidate to Tag, which changes the stack of open colours, adds a sprite run, or
 * refuses it; a refused tag is kept as ordinary text. AddText gives text the innermost open colour
 * and joins it to the run before when it can. The helpers work on views into the input, and
 * strings are copied only when they are stored in a run.
 */
#include "platform/widgets/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "platform/base/AsciiText.h"

namespace zorvic::platform {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr float Byte(int v) {
    return static_cast<float>(v) / 255.0f;
}

const std::array<NamedColor, 13> kNamedColors = {{
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"green", {0, 1, 0, 1}},
    {"orange", {1, Byte(0x80), 0, 1}},
    {"purple", {Byte(0xA0), Byte(0x20), Byte(0xF0), 1}},
    {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"grey", {Byte(0x80), Byte(0x80), Byte(0x80), 1}},
    {"gray", {Byte(0x80), Byte(0x80), Byte(0x80), 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"lightblue", {Byte(0xAD), Byte(0xD8), Byte(0xE6), 1}},
}};

// The -1 for a character that is not a hex digit makes ParseColor refuse the whole value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view s) {
    s = TrimSpace(s);
    // Needs two characters so that a lone quote is not taken as its own closing one. Only one
    // matching pair is removed, and spaces inside it stay.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

// The word must end at the end of the text, an equals sign or a space, so "colored" does not count
// as "color".
bool StartsWithWord(std::string_view s, std::string_view word) {
    if (s.size() < word.size() || !EqualsIgnoringCase(s.substr(0, word.size()), word)) return false;
    return s.size() == word.size() || s[word.size()] == '=' ||
           std::isspace(static_cast<unsigned char>(s[word.size()]));
}

std::optional<int> ParseInt(std::string_view s) {
    s = Unquote(s);
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text has to be used up: "12px" parses as 12 but stops early and is refused, as are
    // empty text, overflow and negative numbers.
    if (error != std::errc{} || end != s.data() + s.size() || value < 0) return std::nullopt;
    return value;
}

// Splits "a=1 b="x y" c" into name/value pairs; false on unbalanced quotes.
bool Attributes(std::string_view s, std::vector<std::pair<std::string_view, std::string_view>>& out) {
    // Values keep their quotes, because ParseSprite uses them to tell a name from an index. For
    // `="Gold" index=0` the first pair has an empty name and the value "Gold" with its quotes, and
    // the second is index and 0. A word without an equals sign gets an empty value.
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i >= s.size()) break;
        const std::size_t nameStart = i;
        while (i < s.size() && s[i] != '=' && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        const std::string_view name = s.substr(nameStart, i - nameStart);
        std::string_view value;
        if (i < s.size() && s[i] == '=') {
            ++i;
            const std::size_t valueStart = i;
            if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
                const char quote = s[i++];
                while (i < s.size() && s[i] != quote) ++i;
                if (i >= s.size()) return false;
                ++i;
            } else {
                while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
            }
            value = s.substr(valueStart, i - valueStart);
        }
        out.emplace_back(name, value);
    }
    return true;
}

// The rest of a sprite tag after the word "sprite" (for example `="Gold" index=0`)
// to a run; an unnamed first value is a name in quotes or a bare index.
std::optional<RichTextRun> ParseSprite(std::string_view rest) {
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
    if (!Attributes(rest, attributes) || attributes.empty()) return std::nullopt;
    RichTextRun run;
    run.kind = RichTextRun::Kind::Sprite;
    bool named = false, indexed = false;
    for (const auto& [name, value] : attributes) {
        if (name.empty() || name == "name") {
            const std::string_view raw = TrimSpace(value);
            if (raw.empty()) return std::nullopt;
            const bool quoted = raw.front() == '"' || raw.front() == '\'';
            // Only an unnamed, unquoted number is an index: `=3` selects index 3, while `="3"` and
            // `name=3` both give a sprite called 3.
            if (name.empty() && !quoted && ParseInt(raw)) {
                run.spriteIndex = *ParseInt(raw);
                indexed = true;
            } else {
                run.sprite = std::string(Unquote(raw));
                named = !run.sprite.empty();
                if (!named) return std::nullopt;
            }
        } else if (name == "index") {
            const auto index = ParseInt(value);
            if (!index) return std::nullopt;
            run.spriteIndex = *index;
            indexed = true;
        }
        // Other attributes (tint and the like) do not change what is drawn here.
    }
    // A tag with nothing but other attributes names no sprite, so it is refused and shows up as
    // text. A name and an index may both be set.
    if (!named && !indexed) return std::nullopt;
    return run;
}

class Parser {
public:
    std::vector<RichTextRun> Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] != '<') {
                AddText(text.substr(i, 1));
                ++i;
                continue;
            }
            const std::size_t close = text.find('>', i + 1);
            const std::size_t reopen = text.find('<', i + 1);
            // A new opening bracket before the closing one means this one is plain text. In "1 < 2
            // <color=red>" the first bracket is at 2, the next at 6 and the close at 16, so the
            // first is kept as a character and the tag at 6 is still found.
            if (close == std::string_view::npos || (reopen != std::string_view::npos && reopen < close)) {
                AddText("<");  // no tag here
                ++i;
                continue;
            }
            const std::string_view whole = text.substr(i, close - i + 1);
            if (!Tag(TrimSpace(text.substr(i + 1, close - i - 1)))) AddText(whole);
            i = close + 1;
        }
        return std::move(runs_);
    }

private:
    bool Tag(std::string_view inner) {
        if (inner == "/color") {
            // A closing tag with no colour open is still swallowed and does not appear in the
            // text.
            if (!colors_.empty()) colors_.pop_back();
            return true;
        }
        // The equals sign must follow the word directly, since the value is cut at a fixed
        // position; "color =red" falls through and stays as text.
        if (StartsWithWord(inner, "color") && inner.size() > 5 && inner[5] == '=') {
            const auto color = RichText::ParseColor(inner.substr(6));
            if (!color) return false;
            colors_.push_back(*color);
            return true;
        }
        if (StartsWithWord(inner, "sprite")) {
            auto sprite = ParseSprite(inner.substr(6));
            if (!sprite) return false;
            runs_.push_back(std::move(*sprite));
            return true;
        }
        return false;
    }

    void AddText(std::string_view s) {
        const std::optional<Color> color =
            colors_.empty() ? std::nullopt : std::optional<Color>(colors_.back());
        // Run passes plain text one byte at a time, so this joining is what puts words and
        // multi-byte characters back together. A sprite or a change of colour starts a new run,
        // and no colour counts as different from an explicit white.
        if (!runs_.empty() && runs_.back().kind == RichTextRun::Kind::Text && runs_.back().color == color) {
            runs_.back().text.append(s);
            return;
        }
        RichTextRun run;
        run.text = std::string(s);
        run.color = color;
        runs_.push_back(std::move(run));
    }

    std::vector<RichTextRun> runs_;
    std::vector<Color> colors_;
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (value.empty()) return std::nullopt;
    if (value.front() == '#') {
        const std::string_view hex = value.substr(1);
        int digits[8];
        // The length is checked before the loop because digits has room for eight. The accepted
        // forms are RGB, RGBA, RRGGBB and RRGGBBAA.
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        for (std::size_t i = 0; i < hex.size(); ++i) {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0) return std::nullopt;
        }
        // Alpha stays 1 when the value has only three channels.
        float channel[4] = {1, 1, 1, 1};
        const bool shortForm = hex.size() <= 4;
        const std::size_t count = shortForm ? hex.size() : hex.size() / 2;
        for (std::size_t c = 0; c < count; ++c) {
            // Multiplying by 17 repeats the digit: in #f80, f gives 255 as ff would, and 8 gives
            // 136, which is 0x88.
            const int v = shortForm ? digits[c] * 17 : digits[2 * c] * 16 + digits[2 * c + 1];
            channel[c] = Byte(v);
        }
        return Color{channel[0], channel[1], channel[2], channel[3]};
    }
    for (const auto& named : kNamedColors) {
        if (EqualsIgnoringCase(value, named.name)) return named.color;
    }
    return std::nullopt;
}

std::vector<RichTextRun> RichText::Parse(std::string_view text) {
    return Parser().Run(text);
}

std::string RichText::PlainText(std::string_view text) {
    std::string plain;
    for (const auto& run : Parse(text)) {
        // Sprites leave nothing behind, while refused tags are text runs and remain:
        // "<b>Hi</b><color=red>!" becomes "<b>Hi</b>!".
        if (run.kind == RichTextRun::Kind::Text) plain += run.text;
    }
    return plain;
}

}  // namespace zorvic::platform
