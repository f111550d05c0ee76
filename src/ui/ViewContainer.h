// ViewContainer: a collapsible list section with a header, shown only while it
// holds views. Hidden, its header and body leave the layout and their groups
// are switched off.
// Authored: "root", "headerCanvasGroup" and "canvasGroup" (header and body),
// "headerElement" and "element" (their layout entries; default: the groups).
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Widget.h"

namespace zorvic::ui {

class ViewContainer : public platform::Behaviour {
public:
    platform::Widget* root = nullptr;
    platform::CanvasGroup* headerCanvasGroup = nullptr;
    platform::CanvasGroup* canvasGroup = nullptr;
    platform::Widget* headerElement = nullptr;
    platform::Widget* element = nullptr;
    bool isActive = false;
    int viewNums = 0;

    void ReadFields(platform::FieldReader& reader);

    void AddView();
    void RemoveView();
    void Reset();
    // Shown only with views inside; nothing happens when the state stays.
    void SetActive(bool flag);

protected:
    // Starts hidden.
    void OnCreate() override;
};

}  // namespace zorvic::ui
