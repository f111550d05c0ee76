// AWindow: the base of every screen. A window is a panel (a canvas group) in
// the canvas of its scene object; it is shown and hidden with a short fade and
// a springy scale, never created or destroyed during play. Gameplay code asks
// for windows through OpenWindowComponent requests; pop-ups may open and close
// themselves directly.
//
// Authored fields (scene data):
//   "panel": path of the panel (a CanvasGroup) in the object's canvas
//   "title": path of the title text (optional)
//   "withRaycaster": whether opening and closing also switch the canvas's input
//   "startSize", "finalSize": the open scale and the scale it springs from
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widget.h"

namespace zorvic::ui {

class AWindow : public platform::Behaviour {
public:
    platform::Widget* rectTransform = nullptr;  // the panel
    platform::Tween alphaAnimation;
    platform::Tween scaleAnimation;
    platform::Text* name = nullptr;  // title
    platform::CanvasGroup* canvasGroup = nullptr;
    platform::Canvas* graphicRaycaster = nullptr;
    bool withRaycaster = false;
    float startSize = 2.0f;
    float finalSize = 1.8f;

    void ReadFields(platform::FieldReader& reader);

    // Fills what was not authored: the panel's canvas group and the canvas
    // whose input the window switches.
    virtual void Validate();
    // Runs once when the window's object is created.
    virtual void Create() {}
    virtual void Open();
    virtual void Close();
    virtual void RefreshView() = 0;

protected:
    void OnCreate() override;
};

}  // namespace zorvic::ui
