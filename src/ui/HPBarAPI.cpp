/*
 * Drives a two-layer health bar: hpSlider jumps to the new value while hpSlider2 trails behind it
 * to show the loss. UpdateValue sets the target, the trailing speed and the timers, and Process
 * then moves the trail, hides the bar when its time is up and turns it to the camera. Once the
 * timers have run out, the bar is hidden and both layers agree, Process does no more than mark it
 * as resting. Init, UpdateValue and SetShow clear that mark.
 */
#include "ui/HPBarAPI.h"

#include <algorithm>

#include "core/FloatExtension.h"
#include "economy/LootResourcesExtension.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasHost.h"

namespace zorvic::ui {

void HPBarAPI::ReadFields(platform::FieldReader& reader) {
    platform::ReadWidget(reader, "canvas", canvas, false);
    platform::ReadWidget(reader, "hpSlider", hpSlider);
    platform::ReadWidget(reader, "hpSlider2", hpSlider2);
    platform::ReadWidget(reader, "costView", costView, false);
    platform::ReadWidget(reader, "hp", hp, false);
    reader.ReadOptional("maxHP", maxHP);
    reader.ReadOptional("speed", speed);
}

void HPBarAPI::OnCreate() {
    if (!canvasC) {
        if (auto* host = GetSceneObject().GetBehaviourInParent<platform::CanvasHost>())
            canvasC = &host->GetCanvas();
    }
}

// Sets both layers alike, so no trail starts, and does not show the bar.
void HPBarAPI::Init(const economy::LootResources& loot, float value) {
    SetResting(false);
    UpdateCost(loot);
    if (hpSlider) hpSlider->SetFillAmount(value);
    if (hpSlider2) hpSlider2->SetFillAmount(value);
    isInited = true;
}

void HPBarAPI::Init(const economy::LootResources& loot, bool withHP) {
    SetResting(false);
    UpdateCost(loot);
    if (hp) hp->SetActive(withHP);
    // Only the colour changes; the authored alpha is kept.
    if (withHP && hpSlider) hpSlider->color = platform::Color{1.0f, 0.2f, 0.2f, hpSlider->color.a};
    isInited = true;
    // Starts at full health through the ordinary hit path, which also shows the bar and starts its
    // hide timer when both sliders exist.
    UpdateValue(1, false);
}

void HPBarAPI::UpdateCost(const economy::LootResources& loot) {
    if (costView) costView->SetText(economy::LootResourcesExtension::ToStringCost(loot));
}

void HPBarAPI::UpdateValue(float fraction, bool isRegen) {
    SetResting(false);
    // Only the lower end is clamped, so overkill damage reads as zero. With maxHP at 200, a
    // fraction of 0.35 is written as 70 hit points.
    fraction = std::max(fraction, 0.0f);
    if (hp) hp->SetText(core::FloatExtension::Format(fraction * maxHP));
    if (!hpSlider || !hpSlider2) return;
    // A heal moves only the main layer; Process lifts the trailing one to match. It neither shows
    // the bar nor extends its time.
    if (isRegen) {
        hpSlider->SetFillAmount(fraction);
        return;
    }
    const float trailing = hpSlider2->FillAmount();
    // Equal layers mean no trail is running, so this hit gets the initial delay. From 1 to 0.6 the
    // speed is 0.4 / kFirstTrailSeconds. A second hit to 0.3 while the trail stands at 0.9 gives
    // 0.6 / kNextTrailSeconds and does not restart the delay.
    if (trailing == hpSlider->FillAmount()) {
        remainingTimeToChange = kTrailDelay;
        speed = (trailing - fraction) / kFirstTrailSeconds;
    } else {
        speed = (trailing - fraction) / kNextTrailSeconds;
    }
    // Must follow the comparison above, which needs the fill from before this hit.
    hpSlider->SetFillAmount(fraction);
    SetShow(true);
    remainingTimeToHide = kShowSeconds;
}

void HPBarAPI::Process(float deltaTime) {
    // At rest a frame would only count the timers further below zero: the bar
    // rests until a hit, a heal or a show wakes it.
    if (AtRest()) {
        SetResting(true);
        return;
    }
    remainingTimeToChange -= deltaTime;
    remainingTimeToHide -= deltaTime;
    if (!hpSlider || !hpSlider2) return;
    const float main = hpSlider->FillAmount();
    float trailing = hpSlider2->FillAmount();
    if (remainingTimeToChange <= 0 && trailing > main) trailing -= speed * deltaTime;
    // Stops the trail from overshooting the main layer and lifts it after a heal. It also makes
    // the two fills exactly equal, which AtRest tests for.
    if (trailing < main) trailing = main;
    hpSlider2->SetFillAmount(trailing);

    // The trailing fill decides, so after a fatal hit the bar stays until the trail has drained or
    // the time is up.
    const bool show = remainingTimeToHide > 0 && hpSlider2->FillAmount() > 0;
    if (show != IsShown()) SetShow(show);
    if (show) FaceCamera();
    // Checked again because this frame may have hidden the bar or closed the last gap.
    if (AtRest()) SetResting(true);
}

bool HPBarAPI::AtRest() const {
    return remainingTimeToChange <= 0 && remainingTimeToHide <= 0 && !IsShown() &&
           (!hpSlider || !hpSlider2 || hpSlider2->FillAmount() == hpSlider->FillAmount());
}

void HPBarAPI::SetShow(bool value) {
    SetResting(false);
    if (canvasC) canvasC->SetActive(value);
    // The camera is looked up when first needed and again after the watched one is destroyed, and
    // only for a canvas with an event camera.
    if (!cameraAlive_ && canvasC && canvasC->hasEventCamera) {
        if (const platform::Camera* camera = platform::Camera::Main()) {
            cameraTransform = &camera->GetTransform();
            cameraAlive_ = camera->GetSceneObject().lifetime.Watch();
        }
    }
    if (value) FaceCamera();
}

void HPBarAPI::SetShow(bool value, float remainingTime) {
    // For a show, the time given here replaces what was left, and Process hides the bar when it
    // runs out.
    remainingTimeToHide = remainingTime;
    SetShow(value);
}

void HPBarAPI::FaceCamera() {
    // Copies the camera's rotation instead of aiming at its position, so bars across the screen
    // stay parallel to the view.
    if (cameraTransform && cameraAlive_) GetTransform().SetRotation(cameraTransform->Rotation());
}

}  // namespace zorvic::ui
