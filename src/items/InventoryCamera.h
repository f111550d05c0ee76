// InventoryCamera: the camera that shows the hero in the equipment window.
// Off until the window opens; the window draws the hero in the authored view
// rectangle while it is on. Registered as a service.
//
// Authored: "view" (the image the hero is shown in), "yaw" (degrees the hero
// is turned towards the viewer), "distance".
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldReader.h"
#include "platform/widgets/Image.h"

namespace zorvic::items {

class InventoryCamera : public platform::Behaviour {
public:
    platform::Image* view = nullptr;
    float yaw = 200;
    float distance = 4;

    void ReadFields(platform::FieldReader& reader);
    void Enable(bool on) { enabled_ = on; }
    bool Enabled() const { return enabled_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool enabled_ = false;
};

}  // namespace zorvic::items
