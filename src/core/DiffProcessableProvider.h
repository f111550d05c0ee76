// DiffProcessableProvider: puts its object into the wall-clock tick. The object
// must carry a script that implements IDiffProcessable (a mine).
#pragma once

#include "core/DiffProcessableComponent.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Provider.h"

namespace zorvic::core {

class DiffProcessableProvider : public platform::Provider<DiffProcessableComponent> {
public:
    void ReadFields(platform::FieldReader& reader) { reader.RequireOnObject(value.diffProcessable); }

protected:
    void Capture(DiffProcessableComponent& component) override {
        if (!component.diffProcessable) {
            component.diffProcessable = GetSceneObject().GetBehaviour<IDiffProcessable>();
        }
    }
};

}  // namespace zorvic::core
