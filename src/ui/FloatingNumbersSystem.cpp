/*
 * Each frame turns the waiting requests into pooled numbers, then animates and ages the numbers
 * afloat. Spawn only places and fills a number and clears its initialized flag; the Each pass in
 * Update sees that flag, builds the tween sequence and counts timeAlive down until the number is
 * reclaimed. InPoolMarker keeps parked numbers out of both the pass and the count.
 */
#include "ui/FloatingNumbersSystem.h"

#include "core/InPoolMarker.h"
#include "platform/base/DataError.h"
#include "platform/base/Service.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TransformTweens.h"
#include "platform/widgets/WidgetTweens.h"
#include "ui/FloatingTextComponent.h"
#include "ui/SpawnFloatingNumberComponent.h"
#include "ui/UiTweens.h"

namespace zorvic::ui {

using platform::Entity;
using platform::Vector3;

void FloatingNumbersSystem::ReadFields(platform::FieldReader& reader) {
    reader.ReadTemplate("floatingTextTemplate", floatingTextTemplate, false);
}

void FloatingNumbersSystem::Start(platform::World& world) {
    world_ = &world;
    requests_ = &world.GetFilter<platform::With<SpawnFloatingNumberComponent>>();
    numbers_ = world.GetView<platform::With<FloatingTextComponent>, platform::Without<core::InPoolMarker>>();
    pool_ = std::make_unique<core::Pool<FloatingNumber>>(floatingTextTemplate);
    usable_ = false;
    shownFilter_ = &world.GetFilter<platform::With<FloatingTextComponent>, platform::Without<core::InPoolMarker>>();
    if (auto* scenes = platform::Service<platform::SceneManager>::Find()) {
        try {
            // usable_ stays false if this throws or if there is no scene manager, and Spawn then
            // never asks the pool for a number.
            usable_ = scenes->Templates().Validate(floatingTextTemplate, scenes->Behaviours());
        } catch (const platform::DataError& error) {
            platform::Log::Warning(error.what());
        }
    }
    if (!usable_) {
        platform::Log::Warning("FloatingNumbersSystem: no template \"" + floatingTextTemplate +
                               "\" to make floating numbers from; requests are dropped");
    }
    // Read once, so numbers do not follow later camera turns; without a main camera the default
    // rotation stays.
    if (const platform::Camera* camera = platform::Camera::Main())
        cameraRotation_ = camera->GetTransform().Rotation();
}

float FloatingNumbersSystem::RandomShift() {
    // The run's one random source: a stand-in would break --seed repeatability.
    return platform::Service<platform::Random>::Get().Range(-1.0f, 1.0f);
}

void FloatingNumbersSystem::Update(float deltaTime) {
    if (!requests_->IsEmpty()) {
        // Counted before the pass below reclaims anything, so a number that expires in this frame
        // still takes up a place. With 62 afloat and five requests, two are shown and three
        // dropped.
        shown_ = static_cast<std::size_t>(shownFilter_->Count());
        for (Entity request : requests_->Iterate()) Spawn(request);
    }
    // Reclaiming parks a number in its pool; the view's lock keeps the list.
    numbers_.Each([this, deltaTime](Entity, FloatingTextComponent& component) {
        FloatingNumber* number = component.floatingNumber;
        // FloatingTextProvider leaves this null when its object has no floating number.
        if (!number) return;
        if (!number->initialized) {
            number->initialized = true;
            // Animate must run before timeAlive is reduced, since it takes the rise height and the
            // durations from the full lifetime.
            component.sequence = Animate(*number);
        }
        number->timeAlive -= deltaTime;
        if (number->timeAlive <= 0) {
            // Killed before the number is parked, so that an old sequence cannot go on moving it
            // after it is handed out again.
            component.sequence.Kill();
            pool_->Reclaim(number);
        }
    });
}

void FloatingNumbersSystem::Spawn(Entity request) {
    // A copy, because the component is removed on the next line while its values are needed
    // further down.
    const SpawnFloatingNumberComponent spawn = world_->Get<SpawnFloatingNumberComponent>(request);
    world_->Remove<SpawnFloatingNumberComponent>(request);
    // The request is used up before the checks below, so dropped ones do not pile up; an entity
    // that carries other components survives.
    if (!world_->HasAnyComponent(request)) world_->DestroyEntity(request);
    if (!usable_ || shown_ >= kMaxShown) return;

    // A request at (3, 1, 0) with a shift of 0.4 appears at (3.4, 1.5, 0). Dropped requests never
    // get here and so draw no random number.
    const Vector3 at = spawn.position + Vector3(0, kLift, 0) + Vector3(RandomShift(), 0, 0);
    FloatingNumber* number = pool_->Get(at, cameraRotation_);
    if (number->text) {
        number->text->color = spawn.color;
        number->text->SetText(spawn.text);
        number->text->fontSize = spawn.size;
    }
    number->timeAlive = spawn.timeAlive > 0 ? spawn.timeAlive : kDefaultTimeAlive;
    number->initialized = false;
    // The filter was counted once for the whole batch, so the cap holds within a frame only if
    // each spawn is added here.
    ++shown_;
}

platform::Sequence FloatingNumbersSystem::Animate(FloatingNumber& number) const {
    platform::TweenRunner* runner = UiTweens();
    // Leaves before the body is scaled to zero: without tweens the number stays visible at its
    // present size, and Update still times it out.
    if (!runner) return {};
    platform::Sequence sequence = runner->CreateSequence();
    if (platform::Widget* body = number.Body()) {
        body->scale = Vector3(0);
        sequence.Append(platform::DoScale(*runner, *body, number.OwnScale(), kPopSeconds)
                            .SetEase(platform::Ease::OutBack));
    }
    platform::Transform& transform = number.GetTransform();
    // Appended, so the rise begins when the pop ends. A lifetime of 1.4 s gives a rise of 2.1
    // units.
    sequence.Append(platform::DoMoveY(
        *runner, transform, transform.Position().y + number.timeAlive * kRisePerSecond, number.timeAlive));
    // Joined to the rise but twice as long, 2.8 s for a lifetime of 1.4 s, so the text is still
    // partly visible when the number is reclaimed.
    if (number.text) sequence.Join(platform::DoFade(*runner, *number.text, 0.0f, number.timeAlive * 2.0f));
    return sequence;
}

}  // namespace zorvic::ui
