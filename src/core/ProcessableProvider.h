// ProcessableProvider: puts its object into the per-frame tick. The object
// must carry a script that implements IProcessable; that script is what the
// ProcessableComponent points at.
#pragma once

#include "core/ProcessableComponent.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Provider.h"

namespace zorvic::core {

class ProcessableProvider : public platform::Provider<ProcessableComponent> {
public:
    void ReadFields(platform::FieldReader& reader) { reader.RequireOnObject(value.processable); }

protected:
    void Capture(ProcessableComponent& component) override {
        if (!component.processable) component.processable = GetSceneObject().GetBehaviour<IProcessable>();
    }
};

}  // namespace zorvic::core
