/*
 * Joins the window to the running game: input goes in through the joystick service and window
 * requests, Update advances the game, and Describe gathers what to draw into a ClientFrame. Most
 * game objects are looked up as services on each call, so one that is absent just leaves out its
 * part.
 */
#include "client/GameView.h"

#include "hero/CameraFollowSystem.h"
#include "items/InventoryCamera.h"
#include "platform/base/Service.h"
#include "platform/frame/GameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/services/DebugConsole.h"
#include "platform/widgets/CanvasRegistry.h"
#include "ui/MarkerManager.h"
#include "ui/WindowRequests.h"
#include "ui/WindowSystem.h"

namespace zorvic::client {

GameView::GameView(platform::GameLoop& loop, app::IApplicationEvents* events,
                   std::function<void(float)> frame)
    : loop_(loop), events_(events), frame_(std::move(frame)) {
    // The service holds a pointer to this object's member, so the destructor has to withdraw it.
    platform::Service<platform::IJoystick>::Set(&joystick_);
}

GameView::~GameView() {
    platform::Service<platform::IJoystick>::Unset(&joystick_);
}

void GameView::Update(float deltaTime) {
    if (frame_) {
        frame_(deltaTime);
    } else {
        loop_.Frame(deltaTime);
    }
}

void GameView::Zoom(float factor) {
    if (auto* camera = platform::Service<hero::CameraFollowSystem>::Find()) camera->ZoomBy(factor);
}

bool GameView::CloseTopWindow() {
    auto* windows = platform::Service<ui::WindowSystem>::Find();
    return windows && windows->CloseTopWindow();
}

void GameView::ToggleEquipment() {
    // Both: the request opens it when closed (over nothing else) and closes it when open.
    if (!platform::Service<ui::WindowSystem>::Find()) return;
    ui::RequestWindow(ui::WindowType::Inventory, ui::WindowButtonType::Both, ui::WindowMode::Single);
}

core::GameSettings::Preferences* GameView::Preferences() {
    auto* settings = platform::Service<core::GameSettings>::Find();
    // Points into the live settings, so the caller's changes take effect there.
    return settings ? &settings->preferences : nullptr;
}

void GameView::Describe(ClientFrame& frame, glm::vec2) {
    // Read must come first: the ground and hero used below come from the same reader.
    loop_.Scenes().LoadedScenes(scenes_);
    reader_.Read(scenes_, frame.world);
    // The ground is handed over only when it has changed.
    if (reader_.TakeGroundChange()) frame.ground = reader_.Ground();
    if (auto* canvases = platform::Service<platform::CanvasRegistry>::Find()) {
        canvases->PrepareDraw();
        // Appended, like the panels below, to whatever the frame already holds.
        frame.canvases.insert(frame.canvases.end(), canvases->All().begin(), canvases->All().end());
    }
    if (auto* markers = platform::Service<ui::MarkerManager>::Find()) {
        // Pixels from the bottom left to points from the top.
        const float height = static_cast<float>(platform::Screen::height);
        // Flipping y swaps the edges: with height 1080, an area from 100 to 300 becomes 780 to
        // 980.
        for (const ui::MarkerManager::Area& area : markers->KeepOffAreas())
            frame.hudPanels.push_back({{area.min.x, height - area.max.y}, {area.max.x, height - area.min.y}});
    }
    frame.console = platform::Service<platform::DebugConsole>::Find();
    const auto* camera = platform::Service<items::InventoryCamera>::Find();
    // The portrait needs an enabled camera with a view, and a hero found by the reader this frame.
    if (camera && camera->Enabled() && camera->view && reader_.Hero()) {
        frame.portrait = PortraitRequest{camera->view, reader_.Hero()->gear, reader_.Hero()->tint,
                                         camera->yaw, camera->distance};
    }
    if (warning_) frame.warning = warning_();
    const auto* windows = platform::Service<ui::WindowSystem>::Find();
    frame.windowOpen = windows && windows->TopWindow().has_value();
}

}  // namespace zorvic::client
