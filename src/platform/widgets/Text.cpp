/*
 * Setting a string only marks the runs stale; Runs parses on demand, and again when richText has
 * changed since the last parse.
 */
#include "platform/widgets/Text.h"

#include <utility>

namespace zorvic::platform {

void Text::SetText(std::string text) {
    // Dropped even when the string is unchanged, or a pending maker would overwrite it on the next
    // read.
    make_ = nullptr;
    if (text == text_) return;
    text_ = std::move(text);
    parsed_ = false;
}

void Text::Make() const {
    // make_ is emptied before the call, so a maker that reads this label gets the old string
    // instead of recursing.
    std::string text = std::exchange(make_, nullptr)();
    if (text == text_) return;
    text_ = std::move(text);
    parsed_ = false;
}

const std::vector<RichTextRun>& Text::Runs() const {
    if (make_) Make();
    if (!parsed_ || parsedRich_ != richText) {
        if (richText) {
            runs_ = RichText::Parse(text_);
        } else {
            runs_.assign(1, RichTextRun{});
            runs_[0].text = text_;
        }
        parsed_ = true;
        parsedRich_ = richText;
    }
    return runs_;
}

std::string Text::PlainText() const {
    if (make_) Make();
    if (!richText) return text_;
    std::string plain;
    for (const auto& run : Runs()) {
        if (run.kind == RichTextRun::Kind::Text) plain += run.text;
    }
    return plain;
}

}  // namespace zorvic::platform
