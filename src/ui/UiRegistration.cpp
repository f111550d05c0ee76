/*
 * Ties the interface's behaviour and system classes to the string keys the two registries know
 * them by. Much of what is registered works in pairs: WindowProvider and WindowButtonProvider put
 * components on entities, and WindowSystem reads the windows and serves the requests the buttons
 * post.
 */
#include "ui/UiRegistration.h"

#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/SystemRegistry.h"
#include "ui/FloatingNumber.h"
#include "ui/FloatingNumbersSystem.h"
#include "ui/FloatingTextProvider.h"
#include "ui/FlyingResourceView.h"
#include "ui/FlyingResourceViews.h"
#include "ui/HPBarAPI.h"
#include "ui/InfoWindow.h"
#include "ui/LoadLevelWindow.h"
#include "ui/Marker.h"
#include "ui/MarkerManager.h"
#include "ui/NewItem.h"
#include "ui/NoticeWindow.h"
#include "ui/RespawnWindow.h"
#include "ui/ViewContainer.h"
#include "ui/WindowButtonProvider.h"
#include "ui/WindowProvider.h"
#include "ui/WindowSystem.h"
#include "ui/WorldMarker.h"

namespace zorvic::ui {

// A key is separate from the C++ name, so renaming a class must leave its string alone, or scene
// data that uses the old key no longer matches.
void RegisterUiTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& systems) {
    behaviours.Register<WindowProvider>("WindowProvider");
    behaviours.Register<WindowButtonProvider>("WindowButtonProvider");
    behaviours.Register<ViewContainer>("ViewContainer");
    // WindowProvider looks for an AWindow on its own scene object, so a window behaviour such as
    // this one belongs on the same object as its provider.
    behaviours.Register<RespawnWindow>("RespawnWindow");
    behaviours.Register<NoticeWindow>("NoticeWindow");
    behaviours.Register<InfoWindow>("InfoWindow");
    behaviours.Register<NewItem>("NewItem");
    behaviours.Register<FloatingNumber>("FloatingNumber");
    behaviours.Register<FloatingTextProvider>("FloatingTextProvider");
    behaviours.Register<HPBarAPI>("HPBarAPI");
    behaviours.Register<LoadLevelWindow>("LoadLevelWindow");
    behaviours.Register<WorldMarker>("WorldMarker");
    behaviours.Register<Marker>("Marker");
    behaviours.Register<MarkerManager>("MarkerManager");
    behaviours.Register<FlyingResourceView>("FlyingResourceView");
    behaviours.Register<FlyingResourceViews>("FlyingResourceViews");
    systems.Register<WindowSystem>("WindowSystem");
    systems.Register<FloatingNumbersSystem>("FloatingNumbersSystem");
}

}  // namespace zorvic::ui
