#include "ui/MarkerManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Service.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/widgets/CanvasHost.h"

namespace zorvic::ui {

using platform::Vector3;

namespace {

float InverseLerp(float a, float b, float v) {
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

}  // namespace

void MarkerManager::ReadFields(platform::FieldReader& reader) {
    std::map<std::string, std::string> icons;
    reader.Read("markersData", icons);
    for (const auto& [name, sprite] : icons) {
        const auto type = core::EnumFromName<MarkerType>(kMarkerTypeNames, name);
        if (!type) reader.Fail("markersData", "\"" + name + "\" is not a marker type");
        markersData[*type] = sprite;
    }
    reader.ReadTemplate("markerTemplate", markerTemplate);
    platform::ReadWidget(reader, "root", root);
    reader.ReadOptional("size", size);
}

void MarkerManager::OnCreate() {
    platform::Service<MarkerManager>::Set(this);
    pool = std::make_unique<core::Pool<Marker>>(markerTemplate);
    UpdateScreen();
}

void MarkerManager::OnDestroy() {
    platform::Service<MarkerManager>::Unset(this);
}

void MarkerManager::UpdateScreen() {
    screenCentre = Vector3(platform::Screen::width / 2.0f, platform::Screen::height / 2.0f, 0);
    screenBounds = screenCentre - Vector3(size.x / 2, size.y / 2, 0);
}

const std::string& MarkerManager::Sprite(MarkerType type) const {
    static const std::string none;
    const auto it = markersData.find(type);
    return it == markersData.end() ? none : it->second;
}

Marker* MarkerManager::GetMarker(ui::IMarkable& owner, platform::Transform& target, MarkerType type) {
    Marker* marker = pool->Get(&GetTransform());
    if (root) marker->AttachTo(*root);
    marker->Set(owner, target, Sprite(type));
    markers.push_back(marker);
    return marker;
}

void MarkerManager::Remove(Marker* marker) {
    const auto it = std::find(markers.begin(), markers.end(), marker);
    if (it == markers.end()) return;
    markers.erase(it);
    pool->Reclaim(marker);
}

void MarkerManager::Process(float /*deltaTime*/) {
    if (markers.empty()) return;
    if (!mainCamera || !mainCamera->IsActiveAndEnabled()) mainCamera = platform::Camera::Main();
    UpdateScreen();
    for (std::size_t i = 0; i < markers.size();) {
        Marker& marker = *markers[i];
        if (!marker.TargetAlive()) {
            // Its building went with its scene; the arrow goes back for the next one.
            Remove(&marker);
            continue;
        }
        Place(marker);
        ++i;
    }
}

void MarkerManager::Place(Marker& marker) {
    if (!mainCamera) {
        marker.SetShown(false);
        return;
    }
    const Vector3 s = mainCamera->WorldToScreenPoint(marker.target->Position());
    const float w = static_cast<float>(platform::Screen::width),
                h = static_cast<float>(platform::Screen::height);
    const bool onScreen = s.z > 0 && s.x > 0 && s.x < w && s.y > 0 && s.y < h;
    marker.SetShown(!onScreen);
    if (onScreen) return;

    const float t = InverseLerp(kNearPixels, kFarPixels, std::hypot(s.x, s.y));
    const float fade = 1.0f + (0.5f - 1.0f) * t;
    platform::Widget& arrow = marker.Root();
    arrow.scale = Vector3(fade, fade, 1);
    if (marker.mainImage) marker.mainImage->color.a = fade;
    if (marker.markerIcon) marker.markerIcon->color.a = fade;

    float angle = 0;
    const Vector3 at = EdgePosition(s, screenCentre, screenBounds, angle);
    // Screen points are pixels from the bottom left; the arrow sits there by its anchors.
    arrow.rect.anchorMin = arrow.rect.anchorMax = platform::Vector2(at.x / w, at.y / h);
    arrow.rect.anchoredPosition = platform::Vector2(0);
    arrow.rotation = angle - 90;
    if (marker.iconTransform) marker.iconTransform->rotation = -arrow.rotation;
}

Vector3 MarkerManager::EdgePosition(Vector3 s, Vector3 centre, Vector3 bounds, float& angleDegrees) {
    Vector3 p = s - centre;
    if (p.z < 0) p = -p;
    const float angle = std::atan2(p.y, p.x);
    angleDegrees = angle * 180.0f / std::numbers::pi_v<float>;
    const float slope = std::tan(angle);
    float x = p.x > 0 ? bounds.x : -bounds.x;
    float y = slope * x;
    if (y > bounds.y) {
        y = bounds.y;
        x = y / slope;
    } else if (y < -bounds.y) {
        y = -bounds.y;
        x = y / slope;
    }
    return centre + Vector3(x, y, 0);
}

}  // namespace zorvic::ui
