// WorldMarker: the clickable icon floating above a building (build here,
// collect this full mine). It sits on its own object with a world canvas;
// the building sets it up with what a tap does and which icon it shows, and
// shows or hides it.
//
// Authored: "button" (the tap target) and "icon" (its picture), paths in the
// object's canvas.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldReader.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"

namespace zorvic::ui {

class WorldMarker : public platform::Behaviour {
public:
    platform::SceneObject* sceneObject = nullptr;
    platform::Button* button = nullptr;
    platform::Image* icon = nullptr;
    platform::Canvas* graphicRaycaster = nullptr;

    void ReadFields(platform::FieldReader& reader);

    // A tap calls callback (earlier handlers go); the icon shows the sprite.
    void Setup(std::function<void()> callback, const std::string& sprite);
    // Shows or hides the icon and whether it takes taps.
    void SetActive(bool active);
    bool IsShown() const;
    // A tap on the icon, as the player makes it.
    bool Tap();

protected:
    void OnCreate() override;
};

}  // namespace zorvic::ui
