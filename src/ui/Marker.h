// Marker: the arrow on the screen edge that points at a building off screen.
// A pooled view (its widgets live in the marker manager's canvas); the
// manager shows it every frame and places, turns and fades it for drawing.
//
// Authored: AView's "widget", and the paths in it: "mainImage" (the arrow),
// "markerIcon" (what it points at) and "iconTransform" (the part kept upright,
// the icon itself when not given).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Image.h"
#include "ui/AView.h"
#include "ui/IMarkable.h"

namespace zorvic::ui {

class Marker : public AView {
public:
    platform::Image* mainImage = nullptr;
    platform::Image* markerIcon = nullptr;
    platform::Widget* iconTransform = nullptr;
    bool isActive = false;
    platform::Transform* target = nullptr;
    ui::IMarkable* markable = nullptr;
    // Where its target was on the screen when the manager last looked, and
    // the target's world version then (none: not looked at since Set).
    platform::Vector3 screenPoint{0};
    std::optional<std::uint32_t> lookedAt;

    void ReadFields(platform::FieldReader& reader);

    // Points at target and shows the icon; its target shows its own world icon until the arrow appears.
    void Set(ui::IMarkable& owner, platform::Transform& to, const std::string& sprite);
    bool TargetAlive() const { return targetAlive_.Alive(); }
    // Shows or hides the arrow; the target's world icon does the opposite.
    void SetShown(bool shown);

    void OnGet() override;
    void OnReclaim() override;

private:
    platform::LifetimeWatch targetAlive_;
};

}  // namespace zorvic::ui
