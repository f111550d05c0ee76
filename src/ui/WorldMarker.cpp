/*
 * Connects a building's callback and icon to the marker's button and image, and shows or hides the
 * marker together with its canvas's raycasting.
 */
#include "ui/WorldMarker.h"

#include <utility>

#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasHost.h"

namespace zorvic::ui {

void WorldMarker::ReadFields(platform::FieldReader& reader) {
    platform::ReadWidget(reader, "button", button);
    platform::ReadWidget(reader, "icon", icon);
}

void WorldMarker::OnCreate() {
    sceneObject = &GetSceneObject();
    // Without a CanvasHost on this object the pointer stays null, and SetActive switches only the
    // object.
    if (auto* host = GetSceneObject().GetBehaviour<platform::CanvasHost>())
        graphicRaycaster = &host->GetCanvas();
}

void WorldMarker::Setup(std::function<void()> callback, const std::string& sprite) {
    if (button) {
        button->onClick.Clear();
        button->onClick.Add(std::move(callback));
    }
    if (icon) icon->sprite = sprite;
}

void WorldMarker::SetActive(bool active) {
    GetSceneObject().SetActive(active);
    if (graphicRaycaster) graphicRaycaster->raycasterEnabled = active;
}

bool WorldMarker::IsShown() const {
    return GetSceneObject().ActiveInHierarchy();
}

bool WorldMarker::Tap() {
    // IsShown asks about the whole hierarchy, so a marker under a hidden parent refuses the tap
    // before the button is reached.
    return IsShown() && button && button->Click();
}

}  // namespace zorvic::ui
