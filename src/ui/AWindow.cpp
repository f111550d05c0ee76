/*
 * Fills in a window's panel, canvas group and canvas when its object is created, then shows and
 * hides the panel through one shared animation helper. OnCreate runs Validate before Create, so
 * derived windows find these pointers already resolved. Open and Close are mirror images that
 * differ in the flag they pass on.
 */
#include "ui/AWindow.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Log.h"
#include "platform/widgets/CanvasHost.h"
#include "ui/WindowExtension.h"

namespace zorvic::ui {

void AWindow::ReadFields(platform::FieldReader& reader) {
    platform::ReadWidget(reader, "panel", canvasGroup);
    platform::ReadWidget(reader, "title", name, false);
    reader.ReadOptional("withRaycaster", withRaycaster);
    reader.ReadOptional("startSize", startSize);
    reader.ReadOptional("finalSize", finalSize);
}

void AWindow::Validate() {
    // The two panel pointers stand in for each other: a panel given only as rectTransform serves
    // as the group if it is one, and the next line covers the reverse.
    if (!canvasGroup) canvasGroup = dynamic_cast<platform::CanvasGroup*>(rectTransform);
    if (!rectTransform) rectTransform = canvasGroup;
    if (!graphicRaycaster) {
        if (const auto* host = GetSceneObject().GetBehaviourInParent<platform::CanvasHost>())
            graphicRaycaster = &host->GetCanvas();
    }
}

void AWindow::OnCreate() {
    Validate();
    // Only a warning: Create still runs, and Open and Close skip the animation.
    if (!canvasGroup) {
        platform::Log::Warning("AWindow: window \"" + GetSceneObject().name +
                               "\" has no panel; it cannot be shown");
    }
    Create();
}

void AWindow::Open() {
    if (canvasGroup && rectTransform) {
        WindowExtension::SetActiveWithAnimation(*canvasGroup, *this, true, startSize, finalSize,
                                                *rectTransform);
    }
    // Independent of the panel, so input is switched even when nothing could be animated.
    if (withRaycaster && graphicRaycaster) graphicRaycaster->raycasterEnabled = true;
}

void AWindow::Close() {
    if (canvasGroup && rectTransform) {
        WindowExtension::SetActiveWithAnimation(*canvasGroup, *this, false, startSize, finalSize,
                                                *rectTransform);
    }
    if (withRaycaster && graphicRaycaster) graphicRaycaster->raycasterEnabled = false;
}

}  // namespace zorvic::ui
