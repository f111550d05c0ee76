// DemoViews: the demo's interface as widget trees, made the way the game makes
// its own: a HUD canvas (wallet rows, level and health), a loading window, a
// notice window, and world canvases for health bars, floating numbers and
// refresh signs. The demo sets their state; the client draws them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace zorvic::client::demo {

struct HealthBar {
    std::unique_ptr<platform::Canvas> canvas;
    platform::Image* main = nullptr;
    platform::Image* trailing = nullptr;
    platform::Text* loot = nullptr;
};

struct FloatingNumber {
    std::unique_ptr<platform::Canvas> canvas;
    platform::Text* text = nullptr;
};

struct RefreshSign {
    std::unique_ptr<platform::Canvas> canvas;
    platform::Text* text = nullptr;
};

struct Hud {
    std::unique_ptr<platform::Canvas> canvas;
    std::vector<platform::Text*> amounts;
    platform::Text* level = nullptr;
    platform::Text* experience = nullptr;
    platform::Image* experienceFill = nullptr;
    platform::Image* health = nullptr;
    platform::Text* healthText = nullptr;
};

struct LoadingWindow {
    std::unique_ptr<platform::Canvas> canvas;
    platform::Image* fill = nullptr;
    platform::Text* label = nullptr;
};

struct NoticeWindow {
    std::unique_ptr<platform::Canvas> canvas;
    platform::CanvasGroup* group = nullptr;
    platform::Widget* panel = nullptr;
    std::shared_ptr<int> clicks = std::make_shared<int>(0);
};

HealthBar MakeHealthBar(const std::string& lootText);
FloatingNumber MakeFloatingNumber();
RefreshSign MakeRefreshSign();
Hud MakeHud(const std::vector<std::string>& resources);
LoadingWindow MakeLoadingWindow();
NoticeWindow MakeNoticeWindow(const std::string& message);

}  // namespace zorvic::client::demo
