// InputField: a line of text the player types. Game code sets the text with
// SetText; the client feeds typed characters through Type (checked against
// the content type and the character limit) and ends the edit with EndEdit.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/widgets/Selectable.h"

namespace zorvic::platform {

enum class InputContent { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

class InputField : public Selectable {
public:
    using Selectable::Selectable;
    WidgetKind Kind() const override { return WidgetKind::InputField; }

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    InputContent contentType = InputContent::Standard;
    int characterLimit = 0;  // characters (not bytes); 0 = no limit
    std::string placeholder;

    const std::string& GetText() const { return text_; }
    // Cut to the character limit; raises onValueChanged when it changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // Typed characters: those the content type refuses, and those past the
    // limit, are dropped. Nothing happens while the field cannot be used.
    bool Type(std::string_view characters);
    // Removes the last character (backspace).
    bool Erase();
    bool EndEdit();

private:
    std::string Limited(std::string_view text) const;
    bool Accepts(char32_t c, const std::string& current) const;

    std::string text_;
};

}  // namespace zorvic::platform
