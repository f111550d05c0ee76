/*
 * Moves the cameras towards a point offset from the first hero entity, with the zoom stretching
 * that offset. Start loads the saved zoom and then registers the service; ZoomBy changes the zoom
 * and writes it back to the preferences. Update only reads it, so a new zoom is eased in like hero
 * movement.
 */
#include "hero/CameraFollowSystem.h"

#include <algorithm>
#include <cmath>

#include "core/GameSettings.h"
#include "hero/CameraComponent.h"
#include "hero/Player.h"
#include "hero/PlayerComponent.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"

namespace zorvic::hero {

void CameraFollowSystem::ReadFields(platform::FieldReader& reader) {
    reader.ReadOptional("offset", offset);
    reader.ReadOptional("minZoom", minZoom);
    reader.ReadOptional("maxZoom", maxZoom);
}

CameraFollowSystem::~CameraFollowSystem() {
    platform::Service<CameraFollowSystem>::Unset(this);
}

void CameraFollowSystem::Start(platform::World& world) {
    cameras_ = world.GetView<platform::With<CameraComponent>>();
    players_ = &world.GetFilter<platform::With<PlayerComponent>>();
    if (const auto* settings = platform::Service<core::GameSettings>::Find())
        zoom_ = settings->preferences.cameraZoom;
    zoom_ = Clamped(zoom_);
    platform::Service<CameraFollowSystem>::Set(this);
}

float CameraFollowSystem::Clamped(float zoom) const {
    // Sorted first because std::clamp is undefined when low exceeds high, which swapped authored
    // limits would cause. A NaN or infinite zoom becomes 1.
    const float low = std::min(minZoom, maxZoom), high = std::max(minZoom, maxZoom);
    return std::isfinite(zoom) ? std::clamp(zoom, low, high) : 1.0f;
}

void CameraFollowSystem::ZoomBy(float factor) {
    // Written as a negation so that NaN is rejected along with zero and negative factors.
    if (!(factor > 0)) return;
    zoom_ = Clamped(zoom_ * factor);
    if (auto* settings = platform::Service<core::GameSettings>::Find())
        settings->preferences.cameraZoom = zoom_;
}

void CameraFollowSystem::Update(float deltaTime) {
    if (players_->IsEmpty()) return;
    const Player* player = players_->Get<PlayerComponent>(0).player;
    if (!player) return;
    const platform::Vector3 goal = player->GetTransform().Position() + offset * zoom_;
    // The share of the remaining gap closed this frame: 0.2 at 0.02 s. Frames of 0.1 s or longer
    // land exactly on the goal, since the cap at 1 prevents overshoot.
    const float t = std::clamp(deltaTime * 10, 0.0f, 1.0f);
    cameras_.Each([&](platform::Entity, const CameraComponent& component) {
        if (platform::Transform* camera = component.transform)
            camera->SetPosition(camera->Position() + t * (goal - camera->Position()));
    });
}

}  // namespace zorvic::hero
