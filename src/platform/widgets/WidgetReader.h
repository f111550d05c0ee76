// WidgetReader: widget trees from authored data, so windows, bars and labels
// are laid out in templates rather than in code. One description per widget:
//   {"kind": "Text", "name": "Title", "text": "You died", "fontSize": 64,
//    "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
//    "position": [0, -40], "size": [0, 120], "scale": [1, 1, 1], "rotation": 0,
//    "active": true, "layout": {"children": "Vertical", "spacing": 8, ...},
//    "children": [descriptions]}
// Every key but "kind" is optional and starts from the widget's defaults.
// Kinds and their own keys:
//   Panel; ScrollRect (a panel that clips and scrolls its children);
//   CanvasGroup (alpha, interactable, blocksRaycasts, ignoreParentGroups);
//   Text (text, color, fontSize, alignment, wrap, richText);
//   Image (sprite, color, imageType, fillMethod, fillOrigin, fillClockwise,
//          fillAmount, preserveAspect, material);
//   Button (interactable); Toggle (interactable, isOn);
//   Slider (interactable, min, max, value, wholeNumbers);
//   InputField (interactable, text, placeholder, characterLimit, contentType);
//   Canvas (renderMode, sortingOrder, referenceResolution, worldScale, raycasterEnabled).
// "layout" holds the LayoutHints fields by name ("children" is the container's
// ChildLayout; "fitHeight" makes a list as tall as its children). Bad data is a DataError at the field, like any other field.
#pragma once

#include <memory>

#include "platform/scene/Fwd.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Widget.h"

namespace zorvic::platform {

class WidgetReader {
public:
    static std::unique_ptr<Widget> Read(FieldReader& reader);
    // The root of a tree: "kind" may be left out and must be Canvas when given.
    static std::unique_ptr<Canvas> ReadCanvas(FieldReader& reader);
};

}  // namespace zorvic::platform
