// Text: a label. Its string may hold rich-text markup (colour tags, inline
// icons), parsed once per change into runs for the client.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets/RichText.h"
#include "platform/widgets/Widget.h"

namespace zorvic::platform {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Widget {
public:
    using Widget::Widget;
    WidgetKind Kind() const override { return WidgetKind::Text; }

    Color color{1, 1, 1, 1};
    float fontSize = 36;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    bool richText = true;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The visible characters (markup removed, icons left out).
    std::string PlainText() const;
    // Runs to draw; without rich text, one plain run of the whole string.
    const std::vector<RichTextRun>& Runs() const;

private:
    std::string text_;
    mutable std::vector<RichTextRun> runs_;
    mutable bool parsed_ = false;
    mutable bool parsedRich_ = true;  // the richText the runs were made with
};

}  // namespace zorvic::platform
