/*
 * Keeps an edge arrow and its target's own icon in opposite states, and resets the marker between
 * uses from the pool.
 */
#include "ui/Marker.h"

#include "platform/scene/SceneObject.h"

namespace zorvic::ui {

void Marker::ReadFields(platform::FieldReader& reader) {
    AView::ReadFields(reader);
    ReadViewWidget(reader, "mainImage", mainImage);
    ReadViewWidget(reader, "markerIcon", markerIcon);
    ReadViewWidget(reader, "iconTransform", iconTransform, false);
}

void Marker::Set(ui::IMarkable& owner, platform::Transform& to, const std::string& sprite) {
    markable = &owner;
    target = &to;
    // target and markable are plain pointers, so this watch has to be asked before either is used.
    targetAlive_ = to.GetSceneObject().lifetime.Watch();
    lookedAt.reset();
    if (markerIcon) markerIcon->sprite = sprite;
    if (!iconTransform) iconTransform = markerIcon;
}

void Marker::SetShown(bool shown) {
    if (shown == isActive) return;
    isActive = shown;
    Root().SetActive(shown);
    if (markable && TargetAlive()) markable->SetVisible(!shown);
}

void Marker::OnGet() {
    AView::OnGet();
    // Off screen or not is known only once the manager has looked at it.
    isActive = false;
    Root().SetActive(false);
}

void Marker::OnReclaim() {
    // Gives the target its own icon back, which must happen before markable and the watch are
    // cleared below.
    if (isActive && markable && TargetAlive()) markable->SetVisible(true);
    isActive = false;
    markable = nullptr;
    target = nullptr;
    targetAlive_ = {};
    lookedAt.reset();
    AView::OnReclaim();
}

}  // namespace zorvic::ui
