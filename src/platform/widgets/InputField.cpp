/*
 * Holds the value of a text field and filters what goes into it, counting the limit in UTF-8
 * characters. Text set by code is only cut, by Limited, while Type also checks each character with
 * Accepts. Type, Erase and EndEdit do nothing unless the field accepts the pointer; SetText and
 * SetTextWithoutNotify work regardless.
 */
#include "platform/widgets/InputField.h"

namespace zorvic::platform {

namespace {

// Byte length of the UTF-8 sequence starting with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::size_t CharacterCount(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += SequenceLength(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}

}  // namespace

std::string InputField::Limited(std::string_view text) const {
    if (characterLimit <= 0) return std::string(text);
    std::size_t i = 0;
    // Advances a whole character at a time so that the cut does not split one: with a limit of 2,
    // "aéb" keeps 3 bytes, one for a and two for é.
    for (int n = 0; n < characterLimit && i < text.size(); ++n) {
        i += SequenceLength(static_cast<unsigned char>(text[i]));
    }
    return std::string(text.substr(0, std::min(i, text.size())));
}

void InputField::SetText(std::string_view text) {
    std::string next = Limited(text);
    // Compared after cutting, so new text that differs only past the limit raises no event.
    if (next == text_) return;
    text_ = std::move(next);
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    text_ = Limited(text);
}

// current includes the characters accepted earlier in the same Type call, so typing "1.2.3" into
// an empty decimal field drops the second point and leaves "1.23".
bool InputField::Accepts(char32_t c, const std::string& current) const {
    const bool digit = c >= '0' && c <= '9';
    switch (contentType) {
        case InputContent::Standard:
            return c >= 0x20;
        case InputContent::IntegerNumber:
            return digit || (c == '-' && current.empty());
        case InputContent::DecimalNumber:
            return digit || (c == '-' && current.empty()) ||
                   (c == '.' && current.find('.') == std::string::npos);
        case InputContent::Alphanumeric:
            return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

bool InputField::Type(std::string_view characters) {
    if (!AcceptsPointer()) return false;
    std::string next = text_;
    std::size_t count = CharacterCount(next);
    for (std::size_t i = 0; i < characters.size();) {
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(characters[i])), characters.size() - i);
        const auto lead = static_cast<unsigned char>(characters[i]);
        // Only the ASCII range is checked by code; other characters are letters for a standard field.
        const char32_t c = length == 1 ? lead : 0x80;
        const bool fits = characterLimit <= 0 || count < static_cast<std::size_t>(characterLimit);
        if (fits && Accepts(c, next)) {
            next.append(characters.substr(i, length));
            ++count;
        }
        i += length;
    }
    // Listeners hear once about the whole input, after text_ has its new value. The result is true
    // even when every character was refused.
    if (next != text_) {
        text_ = std::move(next);
        onValueChanged.Invoke(text_);
    }
    return true;
}

bool InputField::Erase() {
    if (!AcceptsPointer() || text_.empty()) return false;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, so erasing é (C3 A9) removes
    // both bytes.
    std::size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
    onValueChanged.Invoke(text_);
    return true;
}

bool InputField::EndEdit() {
    if (!AcceptsPointer()) return false;
    onEndEdit.Invoke(text_);
    return true;
}

}  // namespace zorvic::platform
