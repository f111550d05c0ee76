// CameraProvider: on the world camera; gives its object the CameraComponent
// (the camera and its transform) the camera-follow system moves.
#pragma once

#include "hero/CameraComponent.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Provider.h"

namespace zorvic::hero {

class CameraProvider : public platform::Provider<CameraComponent> {
protected:
    void Capture(CameraComponent& component) override {
        component.camera = GetSceneObject().GetBehaviour<platform::Camera>();
        component.transform = &GetTransform();
    }
};

}  // namespace zorvic::hero
