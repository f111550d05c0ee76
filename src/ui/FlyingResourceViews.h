// FlyingResourceViews: the burst of resource icons that flies from a point on
// the screen into the wallet when a full mine is emptied from its marker.
// Registered as a service when created; it sits on the HUD, whose canvas the
// icons fly over.
//
// Icons fly in the canvas's units measured from its top right corner, where
// the wallet is: each starts at the given screen point spread sideways by up
// to `spread`, and lands at the wallet row of its kind (`targets`, or
// `defaultTarget`) after a random time between the two durations, with the
// authored ease; each landing shakes the wallet panel's scale briefly.
//
// Authored: "root" (container of the icons in the canvas), "resourcePanel"
// (the widget shaken), "particleTemplate" (a FlyingResourceView template),
// "amount", "minAnimDuration", "maxAnimDuration", "easeType" (an ease name),
// "spread", "targets" (resource name -> [x, y]), "defaultTarget".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "economy/ResourceType.h"
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldReader.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"
#include "ui/FlyingResourceView.h"

namespace zorvic::platform {
class Canvas;
}

namespace zorvic::ui {

class FlyingResourceViews : public platform::Behaviour {
public:
    platform::Widget* resourcePanel = nullptr;
    platform::Widget* source = nullptr;  // where the icons fly, over everything else
    std::string particleTemplate;
    std::unique_ptr<core::Pool<FlyingResourceView>> pool;
    int amount = 6;
    float minAnimDuration = 0.45f;
    float maxAnimDuration = 0.8f;
    platform::Ease easeType = platform::Ease::InQuad;
    float spread = 40;
    std::map<economy::ResourceType, platform::Vector2> targets;
    platform::Vector2 defaultTarget{-80, -30};

    void ReadFields(platform::FieldReader& reader);

    // A burst of icons of the kind from a screen point (pixels from the bottom left).
    void Animate(economy::ResourceType type, platform::Vector3 screenPosition);
    // Icons in the air now.
    int Flying() const { return static_cast<int>(flying_.size()); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Land(FlyingResourceView* view);
    platform::Vector2 Target(economy::ResourceType type) const;

    platform::Canvas* canvas_ = nullptr;
    std::vector<FlyingResourceView*> flying_;
    platform::Tween shake_;
    platform::Vector3 panelScale_{1};
};

}  // namespace zorvic::ui
