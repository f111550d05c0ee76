// RichText: the markup of the game's texts, parsed into runs the client draws.
// Understood: <color=X>...</color> (X a colour name such as red, or #RGB,
// #RGBA, #RRGGBB, #RRGGBBAA, optionally in quotes; colours nest) and inline
// icons <sprite="Name" index=0> (also <sprite=Name>, <sprite name="Name">,
// <sprite=3> for an index alone). Anything else that looks like a tag, and a
// tag that does not parse, stays visible as plain text; a stray </color> is
// dropped. Parsing never fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace zorvic::platform {

struct RichTextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;            // Text: the characters
    std::optional<Color> color;  // Text: the innermost colour tag; none = the widget's colour
    std::string sprite;          // Sprite: the icon's name (empty when only an index is given)
    int spriteIndex = 0;

    bool operator==(const RichTextRun&) const = default;
};

class RichText {
public:
    // Adjacent characters of one colour form one run.
    static std::vector<RichTextRun> Parse(std::string_view text);
    // The visible characters: tags removed, icons left out.
    static std::string PlainText(std::string_view text);
    // A colour value as written in a tag; nothing when it is not one.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace zorvic::platform
