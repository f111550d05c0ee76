// ModelView: what a scene object looks like. The window draws the named
// low-poly model (one of the models it makes in code: "Tree", "TreeDamaged",
// "TreeStump", "StoneSmall", "StoneMedium", "StoneLarge", "StoneDamaged",
// "StoneRubble", "RespawnPoint", "TargetMarker", "Hero", ...; "Stone" picks the
// small, normal or big stone by the object's scale; "Ground" is the terrain,
// centred on the object and as large as its scale in x and z) at the object's
// transform while the object is active, with a blob shadow of the given radius
// under it. The hero's model is posed from the Animator on its object (or an
// ancestor). Headless runs carry it as plain data.
//
// Fields: model (required), tint ([r, g, b, a], default white), shadow (world
// units, default 0: none).
#pragma once

#include <string>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldReader.h"

namespace zorvic::platform {

class ModelView : public Behaviour {
public:
    ModelView() = default;
    explicit ModelView(std::string modelName, float shadowRadius = 0.0f)
        : model(std::move(modelName)), shadow(shadowRadius) {}

    std::string model;
    Color tint{1, 1, 1, 1};
    float shadow = 0.0f;

    void ReadFields(FieldReader& reader) {
        reader.Read("model", model);
        reader.ReadOptional("tint", tint);
        reader.ReadOptional("shadow", shadow);
        if (shadow < 0.0f) reader.Fail("shadow", "must not be negative");
    }
};

}  // namespace zorvic::platform
