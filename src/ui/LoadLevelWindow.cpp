/*
 * Builds a loading screen in code and shows progress on it as a bar and a percentage. The
 * constructor makes the widgets once; Refresh then reaches them through the stored pointers. The
 * service entries last from OnCreate to OnDestroy, while the canvas is registered only from
 * OnEnable to OnDisable.
 */
#include "ui/LoadLevelWindow.h"

#include <cmath>
#include <string>

#include "platform/base/Service.h"
#include "platform/widgets/CanvasRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace zorvic::ui {

using platform::Service;

LoadLevelWindow::LoadLevelWindow() {
    // Over everything else while it is up.
    canvas_.sortingOrder = 1000;
    auto& background = canvas_.Add<platform::Image>("Background");
    background.color = {0.08f, 0.09f, 0.12f, 1.0f};
    background.rect.anchorMin = {0, 0};
    background.rect.anchorMax = {1, 1};
    background.rect.sizeDelta = {0, 0};
    auto& bar = canvas_.Add<platform::Image>("Bar");
    bar.color = {0.2f, 0.2f, 0.24f, 1.0f};
    // Both anchors on one point mean no stretching, so sizeDelta is the bar's full size.
    bar.rect.anchorMin = bar.rect.anchorMax = {0.5f, 0.2f};
    bar.rect.sizeDelta = {800, 48};
    // A child of the bar, so its corner-to-corner anchors span the bar and not the screen.
    fill_ = &bar.Add<platform::Image>("Fill");
    fill_->color = {0.95f, 0.75f, 0.2f, 1.0f};
    fill_->type = platform::ImageType::Filled;
    fill_->fillMethod = platform::FillMethod::Horizontal;
    fill_->rect.anchorMin = {0, 0};
    fill_->rect.anchorMax = {1, 1};
    fill_->rect.sizeDelta = {0, 0};
    label_ = &canvas_.Add<platform::Text>("Label");
    label_->rect.anchorMin = label_->rect.anchorMax = {0.5f, 0.2f};
    label_->rect.anchoredPosition = {0, 70};
    label_->rect.sizeDelta = {400, 60};
    Refresh(0.0f);
}

// The label rounds to whole percents: 0.125 gives 12.5 and reads "13%".
void LoadLevelWindow::Refresh(float value) {
    fill_->SetFillAmount(value);
    // No decimals, halves away from zero.
    label_->SetText(std::to_string(static_cast<long long>(std::round(value * 100.0f))) + "%");
}

void LoadLevelWindow::OnCreate() {
    Service<LoadLevelWindow>::Set(this);
    // Registered under the interface too, so callers can drive the progress knowing only
    // core::ILoadingView.
    Service<core::ILoadingView>::Set(this);
}

void LoadLevelWindow::OnEnable() {
    canvas_.SetActive(true);
    if (auto* canvases = Service<platform::CanvasRegistry>::Find()) canvases->Add(canvas_);
}

void LoadLevelWindow::OnDisable() {
    canvas_.SetActive(false);
    if (auto* canvases = Service<platform::CanvasRegistry>::Find()) canvases->Remove(canvas_);
}

void LoadLevelWindow::OnDestroy() {
    Service<core::ILoadingView>::Unset(this);
    Service<LoadLevelWindow>::Unset(this);
}

}  // namespace zorvic::ui
