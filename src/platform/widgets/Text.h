// Text: a label. Its string may hold rich-text markup (colour tags, inline
// icons), parsed once per change into runs for the client. A label that
// changes far more often than anyone reads it (a hit-point count under
// regeneration) can be handed the way to make its string instead: it is made
// on the first read after the change, so a frame nobody draws pays nothing.
#pragma once

#include <functional>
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

    const std::string& GetText() const {
        if (make_) Make();
        return text_;
    }
    void SetText(std::string text);
    // The string `make` returns, made when the text is next read.
    void SetTextLater(std::function<std::string()> make) { make_ = std::move(make); }
    // The visible characters (markup removed, icons left out).
    std::string PlainText() const;
    // Runs to draw; without rich text, one plain run of the whole string.
    const std::vector<RichTextRun>& Runs() const;

private:
    void Make() const;

    mutable std::string text_;
    mutable std::function<std::string()> make_;
    mutable std::vector<RichTextRun> runs_;
    mutable bool parsed_ = false;
    mutable bool parsedRich_ = true;  // the richText the runs were made with
};

}  // namespace zorvic::platform
