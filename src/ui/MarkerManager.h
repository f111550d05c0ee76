// MarkerManager: the screen-edge arrows that point at buildings out of view.
// Registered as a service when created. Every frame each arrow looks where
// its target is on the screen: on screen the arrow hides (and the building
// shows its own icon); off screen it shows (looked at again only when the
// camera, the screen or the target moved since). Where a shown arrow sits is only
// seen, so it is worked out when the window is about to draw (from where the
// target was when the frame looked): on the screen edge in the target's
// direction (mirrored when the target is behind the camera), turned towards
// it with its icon upright, shrunk and faded with distance. An arrow that
// would sit on a HUD panel slides along the edge to the nearest free place,
// still pointing at its target.
//
// Authored: "markersData" (MarkerType name -> icon sprite), "markerTemplate"
// (the arrow template, a Marker view), "root" (path of the container the
// arrows are shown in, in the object's screen canvas), "size" (the arrow's
// size in pixels, which keeps it inside the screen), "keepOff" (the HUD
// panels arrows stay off, as "CanvasName/widget path"; a canvas not up
// keeps nothing off).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IProcessable.h"
#include "core/Pool.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldReader.h"
#include "ui/IMarkable.h"
#include "ui/Marker.h"
#include "ui/MarkerType.h"

namespace zorvic::platform {
class Camera;
class ScreenProjection;
}  // namespace zorvic::platform

namespace zorvic::ui {

class MarkerManager : public platform::Behaviour, public core::IProcessable {
public:
    static constexpr float kNearPixels = 2000;
    static constexpr float kFarPixels = 5000;

    std::map<MarkerType, std::string> markersData;
    std::string markerTemplate;
    platform::Widget* root = nullptr;
    platform::Camera* mainCamera = nullptr;
    platform::Vector3 screenCentre{0};
    platform::Vector3 screenBounds{0};
    std::unique_ptr<core::Pool<Marker>> pool;
    std::vector<Marker*> markers;
    platform::Vector2 size{80, 80};
    std::vector<std::string> keepOff;

    // A screen rectangle, pixels from the bottom left.
    struct Area {
        platform::Vector2 min, max;
    };

    void ReadFields(platform::FieldReader& reader);

    // An arrow pointing at target for owner, shown from the next frame on when off screen.
    Marker* GetMarker(ui::IMarkable& owner, platform::Transform& target, MarkerType type);
    void Remove(Marker* marker);
    const std::string& Sprite(MarkerType type) const;

    // The keepOff panels where they are on the screen now (the icons over
    // buildings keep off them too).
    const std::vector<Area>& KeepOffAreas() {
        FindAreas();
        return areas_;
    }

    void Process(float deltaTime) override;
    // Places, turns and fades the shown arrows (the window calls it through
    // the canvas registry's beforeDraw, right before it draws them).
    void LayOut();

    // Where an arrow goes on the screen edge for a target at screen point s,
    // with the screen's centre and the bounds around it; sets angle (degrees).
    static platform::Vector3 EdgePosition(platform::Vector3 s, platform::Vector3 centre,
                                          platform::Vector3 bounds, float& angleDegrees);
    // Where an arrow of that half size at `at` on the edge (the rectangle of
    // centre +- bounds) goes to stay off every area: `at` when it is free,
    // else the nearest free place along the edge (`at` when there is none).
    static platform::Vector3 OffAreas(platform::Vector3 at, platform::Vector3 centre, platform::Vector3 bounds,
                                      platform::Vector2 half, const std::vector<Area>& areas);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void UpdateScreen();
    void FindAreas();
    void Look(Marker& marker, const platform::ScreenProjection* projection);
    void Place(Marker& marker);

    std::vector<Area> areas_;  // the keepOff panels as last drawn, kept from draw to draw
    // The view the arrows were last looked at from.
    struct View {
        const platform::Camera* camera = nullptr;
        std::uint32_t version = 0;
        float fieldOfView = 0;
        int width = 0, height = 0;
        bool operator==(const View&) const = default;
    };
    View looked_;
    platform::Subscription drawn_;
};

}  // namespace zorvic::ui
