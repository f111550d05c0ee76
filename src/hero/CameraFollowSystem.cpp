#include "hero/CameraFollowSystem.h"

#include <algorithm>

#include "hero/CameraComponent.h"
#include "hero/Player.h"
#include "hero/PlayerComponent.h"
#include "platform/ecs/World.h"
#include "platform/scene/Transform.h"

namespace zorvic::hero {

void CameraFollowSystem::Start(platform::World& world) {
    cameras_ = &world.GetFilter<platform::With<CameraComponent>>();
    players_ = &world.GetFilter<platform::With<PlayerComponent>>();
}

void CameraFollowSystem::Update(float deltaTime) {
    if (players_->IsEmpty()) return;
    const Player* player = players_->Get<PlayerComponent>(0).player;
    if (!player) return;
    const platform::Vector3 goal = player->GetTransform().Position() + offset;
    const float t = std::clamp(deltaTime * 10, 0.0f, 1.0f);
    for (int i = 0; i < cameras_->Count(); ++i) {
        platform::Transform* camera = cameras_->Get<CameraComponent>(i).transform;
        if (!camera) continue;
        camera->SetPosition(camera->Position() + t * (goal - camera->Position()));
    }
}

}  // namespace zorvic::hero
