/*
 * Decides for each marker whether its target is off screen, and places the arrows that are shown.
 * The work is split in two: Process projects the targets and stores the screen points, and LayOut
 * later turns those points into positions, angles and fades just before drawing. The marker list,
 * the screen bounds and the panel areas are shared by both halves. Markers come from a pool and go
 * back to it through Remove, also when their target has died.
 */
#include "ui/MarkerManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/base/Service.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/scene/ScreenProjection.h"
#include "platform/widgets/CanvasHost.h"
#include "platform/widgets/CanvasRegistry.h"

namespace zorvic::ui {

using platform::Vector3;

namespace {

// Where v lies between a and b, held to 0..1; a and b must differ.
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
    reader.ReadOptional("keepOff", keepOff);
    for (const std::string& path : keepOff) {
        // FindAreas cuts each path at its first slash and takes the slash for granted.
        if (path.find('/') == std::string::npos)
            reader.Fail("keepOff", "\"" + path + "\" is not a canvas name and widget path");
    }
}

void MarkerManager::OnCreate() {
    platform::Service<MarkerManager>::Set(this);
    // GetMarker and Remove use the pool unchecked, so neither may be called before this.
    pool = std::make_unique<core::Pool<Marker>>(markerTemplate);
    UpdateScreen();
    if (auto* canvases = platform::Service<platform::CanvasRegistry>::Find())
        drawn_ = canvases->beforeDraw.Subscribe([this] { LayOut(); });
}

void MarkerManager::OnDestroy() {
    // The subscribed lambda holds this, so it must not outlive the manager.
    drawn_.Reset();
    platform::Service<MarkerManager>::Unset(this);
}

void MarkerManager::UpdateScreen() {
    screenCentre = Vector3(platform::Screen::width / 2.0f, platform::Screen::height / 2.0f, 0);
    // Half the screen less half an arrow, so an arrow centred on the edge still fits: 1920x1080
    // with size 80 gives centre (960, 540) and bounds (920, 500).
    screenBounds = screenCentre - Vector3(size.x / 2, size.y / 2, 0);
}

void MarkerManager::FindAreas() {
    areas_.clear();
    const auto* canvases = platform::Service<platform::CanvasRegistry>::Find();
    if (!canvases) return;
    const platform::Vector2 screen(static_cast<float>(platform::Screen::width),
                                   static_cast<float>(platform::Screen::height));
    for (const std::string& path : keepOff) {
        const std::string_view full(path);
        // Only the first slash splits: "A/b/c" is widget path "b/c" in canvas "A".
        const std::size_t slash = full.find('/');
        const std::string_view canvasName = full.substr(0, slash), widgetPath = full.substr(slash + 1);
        for (const platform::Canvas* canvas : canvases->All()) {
            if (canvas->name != canvasName || canvas->renderMode != platform::RenderMode::Screen ||
                !canvas->ActiveSelf())
                continue;
            const platform::Widget* panel = canvas->Find(widgetPath);
            Area area;
            if (panel && panel->ActiveInHierarchy() && canvas->ScreenRectOf(*panel, screen, area.min, area.max))
                areas_.push_back(area);
        }
    }
}

// A type without an icon yields a static empty string, so the returned reference stays valid
// either way.
const std::string& MarkerManager::Sprite(MarkerType type) const {
    static const std::string none;
    const auto it = markersData.find(type);
    return it == markersData.end() ? none : it->second;
}

// The caller borrows the marker: it goes back to the pool on Remove, or once Process finds its
// target gone.
Marker* MarkerManager::GetMarker(ui::IMarkable& owner, platform::Transform& target, MarkerType type) {
    Marker* marker = pool->Get(&GetTransform());
    if (root) marker->AttachTo(*root);
    marker->Set(owner, target, Sprite(type));
    markers.push_back(marker);
    return marker;
}

void MarkerManager::Remove(Marker* marker) {
    const auto it = std::find(markers.begin(), markers.end(), marker);
    // A marker that is not listed is ignored, so it cannot be reclaimed twice.
    if (it == markers.end()) return;
    markers.erase(it);
    pool->Reclaim(marker);
}

void MarkerManager::Process(float /*deltaTime*/) {
    if (markers.empty()) return;
    if (!mainCamera || !mainCamera->IsActiveAndEnabled()) mainCamera = platform::Camera::Main();
    UpdateScreen();
    View view;
    if (mainCamera) {
        view = {mainCamera, mainCamera->GetTransform().WorldVersion(), mainCamera->fieldOfView,
                platform::Screen::width, platform::Screen::height};
    }
    // An arrow whose target and view stood still since it last looked would see the same.
    const bool sameView = mainCamera && view == looked_;
    // Stored only after the comparison, which would otherwise match whenever there is a camera.
    // Without a camera the empty view is stored, so the next camera counts as a change.
    looked_ = view;
    // Built when the first marker needs it and then shared, so a frame in which nothing moved
    // builds none.
    std::optional<platform::ScreenProjection> projection;
    for (std::size_t i = 0; i < markers.size();) {
        Marker& marker = *markers[i];
        if (!marker.TargetAlive()) {
            // Its building went with its scene; the arrow goes back for the next one.
            Remove(&marker);
            // The index stays put, because Remove erased this entry and the next one slid into its
            // place.
            continue;
        }
        ++i;
        // An empty lookedAt equals no version, so a marker that was just set is looked at even in
        // an unchanged view.
        if (sameView && marker.lookedAt == marker.target->WorldVersion()) continue;
        if (mainCamera && !projection) projection.emplace(mainCamera->Projection());
        Look(marker, projection ? &*projection : nullptr);
    }
}

void MarkerManager::Look(Marker& marker, const platform::ScreenProjection* projection) {
    if (!projection) {
        marker.lookedAt.reset();
        marker.SetShown(false);
        return;
    }
    marker.lookedAt = marker.target->WorldVersion();
    const Vector3 s = (*projection)(marker.target->Position());
    const float w = static_cast<float>(platform::Screen::width),
                h = static_cast<float>(platform::Screen::height);
    // A positive z means in front of the camera. The limits are strict: on a 1920 wide screen, x =
    // 1920 is already off screen.
    const bool onScreen = s.z > 0 && s.x > 0 && s.x < w && s.y > 0 && s.y < h;
    marker.screenPoint = s;
    marker.SetShown(!onScreen);
}

void MarkerManager::LayOut() {
    if (std::none_of(markers.begin(), markers.end(), [](const Marker* m) { return m->isActive; })) return;
    // Measured again, since Place needs bounds that match the screen size at drawing time.
    UpdateScreen();
    FindAreas();
    for (Marker* marker : markers) {
        if (marker->isActive) Place(*marker);
    }
}

void MarkerManager::Place(Marker& marker) {
    const Vector3 s = marker.screenPoint;
    const float w = static_cast<float>(platform::Screen::width),
                h = static_cast<float>(platform::Screen::height);
    const float t = InverseLerp(kNearPixels, kFarPixels, std::hypot(s.x, s.y));
    // Full size and opacity up to 2000 pixels, half from 5000 on: a distance of 3500 gives t = 0.5
    // and fade = 0.75.
    const float fade = 1.0f + (0.5f - 1.0f) * t;
    platform::Widget& arrow = marker.Root();
    arrow.scale = Vector3(fade, fade, 1);
    if (marker.mainImage) marker.mainImage->color.a = fade;
    if (marker.markerIcon) marker.markerIcon->color.a = fade;

    float angle = 0;
    Vector3 at = EdgePosition(s, screenCentre, screenBounds, angle);
    if (!areas_.empty()) {
        const Vector3 free = OffAreas(at, screenCentre, screenBounds, size * 0.5f, areas_);
        if (free != at) {
            // Still pointing at the target (mirrored as on the edge when it is behind).
            const Vector3 aim = s.z < 0 ? screenCentre * 2.0f - s : s;
            // The slide changed the direction to the target, so the angle from EdgePosition no
            // longer fits.
            angle = std::atan2(aim.y - free.y, aim.x - free.x) * 180.0f / std::numbers::pi_v<float>;
            at = free;
        }
    }
    // Screen points are pixels from the bottom left; the arrow sits there by its anchors.
    arrow.rect.anchorMin = arrow.rect.anchorMax = platform::Vector2(at.x / w, at.y / h);
    arrow.rect.anchoredPosition = platform::Vector2(0);
    // An angle of 90, straight up, gives no rotation, so the arrow image has to point up. The icon
    // takes the opposite turn to cancel its parent's.
    arrow.rotation = angle - 90;
    if (marker.iconTransform) marker.iconTransform->rotation = -arrow.rotation;
}

// Follows the ray from the centre through s to the bounds, trying the left or right side first.
// With centre (960, 540), bounds (920, 500) and s = (2960, 1540), the offset is (2000, 1000) and
// the slope 0.5, so x = 920, y = 460 and the result is (1880, 1000).
Vector3 MarkerManager::EdgePosition(Vector3 s, Vector3 centre, Vector3 bounds, float& angleDegrees) {
    Vector3 p = s - centre;
    if (p.z < 0) p = -p;
    const float angle = std::atan2(p.y, p.x);
    angleDegrees = angle * 180.0f / std::numbers::pi_v<float>;
    const float slope = std::tan(angle);
    float x = p.x > 0 ? bounds.x : -bounds.x;
    float y = slope * x;
    // Too steep for the side, so the ray meets the top instead: slope 10 gives y = 9200, cut to
    // 500, and x = 50.
    if (y > bounds.y) {
        y = bounds.y;
        x = y / slope;
    } else if (y < -bounds.y) {
        y = -bounds.y;
        x = y / slope;
    }
    return centre + Vector3(x, y, 0);
}

// Searches outwards from the blocked place in both directions along the edge, testing the whole
// arrow rectangle at each step.
Vector3 MarkerManager::OffAreas(Vector3 at, Vector3 centre, Vector3 bounds, platform::Vector2 half,
                                const std::vector<Area>& areas) {
    auto blocked = [&](platform::Vector2 p) {
        return std::any_of(areas.begin(), areas.end(), [&](const Area& a) {
            // Strict comparisons: an arrow that only touches a panel is not blocked.
            return p.x - half.x < a.max.x && p.x + half.x > a.min.x && p.y - half.y < a.max.y &&
                   p.y + half.y > a.min.y;
        });
    };
    if (!blocked(at)) return at;
    // The edge as one loop from its bottom left corner, anticlockwise.
    const platform::Vector2 low(centre.x - bounds.x, centre.y - bounds.y), size(bounds.x * 2, bounds.y * 2);
    const float loop = 2 * (size.x + size.y);
    // With no edge to walk, the fmod below would divide by zero.
    if (loop <= 0) return at;
    auto pointAt = [&](float d) {
        // Wraps distances of either sign into the loop: with a loop of 5680, -10 becomes 5670.
        d = std::fmod(std::fmod(d, loop) + loop, loop);
        if (d < size.x) return low + platform::Vector2(d, 0);
        d -= size.x;
        if (d < size.y) return low + platform::Vector2(size.x, d);
        d -= size.y;
        if (d < size.x) return low + platform::Vector2(size.x - d, size.y);
        return low + platform::Vector2(0, size.y - (d - size.x));
    };
    const platform::Vector2 p = platform::Vector2(at) - low;
    // Which side `at` is on: the nearest one.
    const float toSide[4] = {std::abs(p.y), std::abs(p.x - size.x), std::abs(p.y - size.y), std::abs(p.x)};
    const int side = static_cast<int>(std::min_element(toSide, toSide + 4) - toSide);
    // Inverse of pointAt. On an 1840x1000 edge, the top point (1000, 1000) starts at 1840 + 1000 +
    // 840 = 3680.
    const float start = side == 0   ? p.x
                        : side == 1 ? size.x + p.y
                        : side == 2 ? size.x + size.y + (size.x - p.x)
                                    : 2 * size.x + size.y + (size.y - p.y);
    constexpr float kStep = 2;
    // Half the loop each way covers the whole edge. On a tie the anticlockwise place wins, as d is
    // tried before -d.
    for (float d = kStep; d <= loop * 0.5f; d += kStep) {
        for (const float way : {d, -d}) {
            const platform::Vector2 q = pointAt(start + way);
            if (!blocked(q)) return Vector3(q, at.z);
        }
    }
    return at;
}

}  // namespace zorvic::ui
