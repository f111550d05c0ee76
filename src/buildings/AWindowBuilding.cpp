/*
 * Chooses what the zone shows: the build window while unbuilt, then the kind's own window if one
 * exists, else the notice. The choice is made afresh on entering and on leaving.
 */
#include "buildings/AWindowBuilding.h"

#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "ui/NoticeWindow.h"
#include "ui/WindowComponent.h"

namespace zorvic::buildings {

void AWindowBuilding::ReadFields(platform::FieldReader& reader) {
    ABuilding::ReadFields(reader);
    reader.ReadOptional("notice", notice);
}

// Searches the world's window components for the kind's type on every call, so a window added
// later is picked up without any registration here.
bool AWindowBuilding::HasOwnWindow() const {
    const auto windows = World().GetView<platform::With<ui::WindowComponent>>();
    for (auto [entity, window] : windows.Iterate()) {
        if (window.type == OwnWindow()) return true;
    }
    return false;
}

void AWindowBuilding::OnOpenBuilding() {
    if (!IsBuilt()) {
        OpenBuildWindow();
        return;
    }
    if (HasOwnWindow()) {
        RequestWindow(OwnWindow(), ui::WindowButtonType::Open);
    } else if (auto* window = platform::Service<ui::NoticeWindow>::Find()) {
        window->Open(notice);
        showingNotice_ = true;
    }
}

void AWindowBuilding::OnCloseBuilding() {
    // The flag tells what was really opened, so the notice is closed even if a window of the kind
    // has appeared since.
    if (showingNotice_) {
        if (auto* window = platform::Service<ui::NoticeWindow>::Find()) window->Close();
        showingNotice_ = false;
    }
    if (!IsBuilt()) {
        RequestWindow(ui::WindowType::Build, ui::WindowButtonType::Close);
    } else if (HasOwnWindow()) {
        RequestWindow(OwnWindow(), ui::WindowButtonType::Close);
    }
}

}  // namespace zorvic::buildings
