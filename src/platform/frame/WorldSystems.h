// WorldSystems: the behaviour that holds a scene's per-frame systems, in the
// order its data lists them:
//   {"type": "WorldSystems", "fields": {
//       "update": [{"type": "ProcessSystem"},
//                  {"type": "SynchronizeTransformPositionSystem", "distanceToHide": 900}],
//       "lateUpdate": [{"type": "CameraFollowSystem"}]}}
// Systems are made by name (Service<SystemRegistry>) when the fields are read,
// each reading its own fields beside "type". On the object's first frame they
// are started (services are registered by then) and handed to the game loop
// (Service<GameLoop>); they leave it when the object is destroyed.
#pragma once

#include <memory>

#include "platform/ecs/Systems.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"

namespace zorvic::platform {

class WorldSystems : public Behaviour {
public:
    void ReadFields(FieldReader& reader);
    Systems* GetSystems() const { return systems_.get(); }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Systems> systems_;
    bool running_ = false;
};

}  // namespace zorvic::platform
