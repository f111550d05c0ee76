/*
 * Builds a widget tree by recursion. Read picks the class from the kind, then ReadCommon fills the
 * fields shared by all widgets, hands over to ReadKindFields for the rest, and calls Read for each
 * child, which the new widget adopts. ReadCanvas enters the same path for the root, the one place
 * where a Canvas is accepted. Plain members are read in place, while state behind a setter goes
 * through a local first. The code counts on a field that is not given leaving its target as it
 * was, so the defaults of the widget classes are also the defaults of the data.
 */
#include "platform/widgets/WidgetReader.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/FieldReader.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace zorvic::platform {

namespace {

template <class E>
using Names = std::vector<std::pair<std::string, E>>;

// Shared by Read and ReadCanvas. ScrollRect has no entry because it has no WidgetKind; Read must
// recognise it before it looks a name up here.
const Names<WidgetKind>& KindNames() {
    static const Names<WidgetKind> names = {
        {"Panel", WidgetKind::Panel},           {"Text", WidgetKind::Text},
        {"Image", WidgetKind::Image},           {"Button", WidgetKind::Button},
        {"Toggle", WidgetKind::Toggle},         {"Slider", WidgetKind::Slider},
        {"InputField", WidgetKind::InputField}, {"CanvasGroup", WidgetKind::CanvasGroup},
        {"Canvas", WidgetKind::Canvas},
    };
    return names;
}

// The class made for a kind must report that same kind from Kind(), since ReadKindFields casts by
// it. A new kind needs a case here, a name in KindNames and a case in ReadKindFields; without the
// case here it would become a plain panel.
std::unique_ptr<Widget> Make(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Text:
            return std::make_unique<Text>();
        case WidgetKind::Image:
            return std::make_unique<Image>();
        case WidgetKind::Button:
            return std::make_unique<Button>();
        case WidgetKind::Toggle:
            return std::make_unique<Toggle>();
        case WidgetKind::Slider:
            return std::make_unique<Slider>();
        case WidgetKind::InputField:
            return std::make_unique<InputField>();
        case WidgetKind::CanvasGroup:
            return std::make_unique<CanvasGroup>();
        case WidgetKind::Canvas:
            return std::make_unique<Canvas>();
        case WidgetKind::Panel:
            break;
    }
    return std::make_unique<Widget>();
}

// The reader is the nested layout object, so "children" here is the arrangement of the children
// and does not clash with the widget's own "children", the list of child widgets.
void ReadLayout(FieldReader& reader, LayoutHints& layout) {
    reader.ReadEnum("children", layout.children,
                    {{"None", ChildLayout::None},
                                       {"Horizontal", ChildLayout::Horizontal},
                                       {"Vertical", ChildLayout::Vertical},
                                       {"Grid", ChildLayout::Grid}},
                    false);
    reader.ReadOptional("spacing", layout.spacing);
    reader.ReadOptional("cellSize", layout.cellSize);
    reader.ReadOptional("paddingLeft", layout.paddingLeft);
    reader.ReadOptional("paddingRight", layout.paddingRight);
    reader.ReadOptional("paddingTop", layout.paddingTop);
    reader.ReadOptional("paddingBottom", layout.paddingBottom);
    reader.ReadOptional("ignoreLayout", layout.ignoreLayout);
    reader.ReadOptional("preferredWidth", layout.preferredWidth);
    reader.ReadOptional("preferredHeight", layout.preferredHeight);
    reader.ReadOptional("fitHeight", layout.fitHeight);
}

void ReadText(FieldReader& reader, Text& text) {
    std::string content;
    // Goes through SetText, which also marks the runs stale.
    if (reader.ReadOptional("text", content)) text.SetText(std::move(content));
    reader.ReadOptional("color", text.color);
    reader.ReadOptional("fontSize", text.fontSize);
    reader.ReadEnum("alignment", text.alignment,
                    {{"TopLeft", TextAlign::TopLeft},
                                     {"Top", TextAlign::Top},
                                     {"TopRight", TextAlign::TopRight},
                                     {"Left", TextAlign::Left},
                                     {"Center", TextAlign::Center},
                                     {"Right", TextAlign::Right},
                                     {"BottomLeft", TextAlign::BottomLeft},
                                     {"Bottom", TextAlign::Bottom},
                                     {"BottomRight", TextAlign::BottomRight}},
                    false);
    reader.ReadOptional("wrap", text.wrap);
    // May follow the text, because nothing is parsed until Runs is first called, and Runs compares
    // this flag with the one it last used.
    reader.ReadOptional("richText", text.richText);
}

void ReadImage(FieldReader& reader, Image& image) {
    reader.ReadOptional("sprite", image.sprite);
    reader.ReadOptional("color", image.color);
    reader.ReadEnum("imageType", image.type,
                    {{"Simple", ImageType::Simple},
                                     {"Sliced", ImageType::Sliced},
                                     {"Tiled", ImageType::Tiled},
                                     {"Filled", ImageType::Filled}},
                    false);
    reader.ReadEnum("fillMethod", image.fillMethod,
                    {{"Horizontal", FillMethod::Horizontal},
                                      {"Vertical", FillMethod::Vertical},
                                      {"Radial90", FillMethod::Radial90},
                                      {"Radial180", FillMethod::Radial180},
                                      {"Radial360", FillMethod::Radial360}},
                    false);
    reader.ReadOptional("fillOrigin", image.fillOrigin);
    reader.ReadOptional("fillClockwise", image.fillClockwise);
    // The local starts from the current amount, and the setter runs only when the field was read.
    float fill = image.FillAmount();
    if (reader.ReadOptional("fillAmount", fill)) image.SetFillAmount(fill);
    reader.ReadOptional("preserveAspect", image.preserveAspect);
    reader.ReadOptional("material", image.material);
}

void ReadSlider(FieldReader& reader, Slider& slider) {
    // Both bounds start from the slider's own, 0 and 1, so either can be given alone: max 10 gives
    // 0 to 10, while min 3 gives 3 to 3, as SetRange raises the maximum.
    float min = slider.MinValue();
    float max = slider.MaxValue();
    reader.ReadOptional("min", min);
    reader.ReadOptional("max", max);
    // The range must be in place before the value: a value of 50 with max 100 would be clamped to
    // 1 under the default range. This call can move the value and raise the event, but the slider
    // has not been handed out yet, so there is no listener.
    slider.SetRange(min, max);
    // Also before the value, so that 2.6 is stored as 3 when whole numbers are on.
    reader.ReadOptional("wholeNumbers", slider.wholeNumbers);
    float value = slider.Value();
    if (reader.ReadOptional("value", value)) slider.SetValueWithoutNotify(value);
}

void ReadInputField(FieldReader& reader, InputField& field) {
    reader.ReadOptional("placeholder", field.placeholder);
    reader.ReadOptional("characterLimit", field.characterLimit);
    reader.ReadEnum("contentType", field.contentType,
                    {{"Standard", InputContent::Standard},
                                        {"IntegerNumber", InputContent::IntegerNumber},
                                        {"DecimalNumber", InputContent::DecimalNumber},
                                        {"Alphanumeric", InputContent::Alphanumeric}},
                    false);
    std::string text;
    // Set last, when the character limit and content type already hold their final values.
    if (reader.ReadOptional("text", text)) field.SetTextWithoutNotify(text);
}

void ReadCanvasFields(FieldReader& reader, Canvas& canvas) {
    reader.ReadEnum("renderMode", canvas.renderMode,
                    {{"Screen", RenderMode::Screen}, {"World", RenderMode::World}}, false);
    reader.ReadOptional("sortingOrder", canvas.sortingOrder);
    reader.ReadOptional("referenceResolution", canvas.referenceResolution);
    reader.ReadOptional("worldScale", canvas.worldScale);
    reader.ReadOptional("raycasterEnabled", canvas.raycasterEnabled);
}

void ReadKindFields(FieldReader& reader, Widget& widget) {
    // One cast covers every control derived from Selectable. The field of the same name on a
    // CanvasGroup is a separate member, read in its case below.
    if (auto* selectable = dynamic_cast<Selectable*>(&widget))
        reader.ReadOptional("interactable", selectable->interactable);
    // The static casts below are valid only while Kind() matches the real class. A ScrollRect
    // reports Panel, so it gets no fields beyond the common ones.
    switch (widget.Kind()) {
        case WidgetKind::Text:
            ReadText(reader, static_cast<Text&>(widget));
            break;
        case WidgetKind::Image:
            ReadImage(reader, static_cast<Image&>(widget));
            break;
        case WidgetKind::Toggle: {
            bool on = false;
            // Without notification, as this is the starting state and not a change. The false
            // above is only a placeholder and is never applied unless the field was read.
            if (reader.ReadOptional("isOn", on)) static_cast<Toggle&>(widget).SetIsOnWithoutNotify(on);
            break;
        }
        case WidgetKind::Slider:
            ReadSlider(reader, static_cast<Slider&>(widget));
            break;
        case WidgetKind::InputField:
            ReadInputField(reader, static_cast<InputField&>(widget));
            break;
        case WidgetKind::CanvasGroup: {
            auto& group = static_cast<CanvasGroup&>(widget);
            float alpha = group.alpha;
            // Alpha is written through its setter, unlike the three flags that follow.
            if (reader.ReadOptional("alpha", alpha)) group.SetAlpha(alpha);
            reader.ReadOptional("interactable", group.interactable);
            reader.ReadOptional("blocksRaycasts", group.blocksRaycasts);
            reader.ReadOptional("ignoreParentGroups", group.ignoreParentGroups);
            break;
        }
        case WidgetKind::Canvas:
            ReadCanvasFields(reader, static_cast<Canvas&>(widget));
            break;
        case WidgetKind::Panel:
        case WidgetKind::Button:
            break;
    }
}

// Runs for each widget of the tree, the root included. By the time it returns, the widget has its
// whole subtree, so the recursion goes as deep as the tree.
void ReadCommon(FieldReader& reader, Widget& widget) {
    reader.ReadOptional("name", widget.name);
    bool active = true;
    if (reader.ReadOptional("active", active)) widget.SetActive(active);
    reader.ReadOptional("anchorMin", widget.rect.anchorMin);
    reader.ReadOptional("anchorMax", widget.rect.anchorMax);
    reader.ReadOptional("pivot", widget.rect.pivot);
    reader.ReadOptional("position", widget.rect.anchoredPosition);
    // This is sizeDelta, which is added to the span between the anchors: a size of 0 with anchors
    // 0 and 1 fills the parent, while with equal anchors it is the plain size.
    reader.ReadOptional("size", widget.rect.sizeDelta);
    reader.ReadOptional("scale", widget.scale);
    reader.ReadOptional("rotation", widget.rotation);
    if (reader.Has("layout")) ReadLayout(reader.Object("layout"), widget.layout);
    ReadKindFields(reader, widget);
    // List order becomes child order, and so drawing order, with later children on top. Children
    // go through Read, which is why a nested Canvas is reported there.
    for (FieldReader* child : reader.Objects("children", false)) widget.Adopt(WidgetReader::Read(*child));
}

}  // namespace

std::unique_ptr<Widget> WidgetReader::Read(FieldReader& reader) {
    std::string kindName;
    // The kind is first read as a plain string, because ReadEnum could not match this name against
    // KindNames.
    if (reader.ReadOptional("kind", kindName) && kindName == "ScrollRect") {
        // A panel of its own class, not a kind of its own: it draws as a panel.
        auto scroll = std::make_unique<ScrollRect>();
        ReadCommon(reader, *scroll);
        return scroll;
    }
    // A widget that names no kind is a panel.
    WidgetKind kind = WidgetKind::Panel;
    reader.ReadEnum("kind", kind, KindNames());
    if (kind == WidgetKind::Canvas) reader.Fail("kind", "a Canvas is only the root of a tree");
    // The kind is one that Make can build even after the failure above, so this step does not rely
    // on Fail leaving the function.
    std::unique_ptr<Widget> widget = Make(kind);
    ReadCommon(reader, *widget);
    return widget;
}

std::unique_ptr<Canvas> WidgetReader::ReadCanvas(FieldReader& reader) {
    // Starts as Canvas, so a root that leaves its kind out passes the check below.
    WidgetKind kind = WidgetKind::Canvas;
    reader.ReadEnum("kind", kind, KindNames(), false);
    if (kind != WidgetKind::Canvas) reader.Fail("kind", "the root of a widget tree is a Canvas");
    // Made directly and not through Make, since the caller is given a Canvas and not a Widget. It
    // is a Canvas whatever kind was read, which keeps the cast in ReadKindFields valid.
    auto canvas = std::make_unique<Canvas>();
    ReadCommon(reader, *canvas);
    return canvas;
}

}  // namespace zorvic::platform
