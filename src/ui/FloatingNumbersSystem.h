// FloatingNumbersSystem: turns SpawnFloatingNumberComponent requests into
// pooled floating numbers and animates them. A number appears half a unit
// above the requested point, shifted at random up to one unit along world
// right, turned like the camera was when the system started. It pops from
// nothing to its own scale in 0.2 s (with overshoot), then rises timeAlive x
// 1.5 units over timeAlive seconds while fading over twice that, and goes back
// to the pool when its time is up. A request without a lifetime gets 1.4 s.
// At most kMaxShown float at once: requests beyond are dropped (a pile of loot
// paid in one frame shows its first texts), so the pool stays that small.
//
// Authored: "floatingTextTemplate" (default "ui/FloatingNumber"). Without a
// template that builds, requests are dropped with one warning.
#pragma once

#include <memory>
#include <string>

#include "core/Pool.h"
#include "platform/base/Math.h"
#include "platform/ecs/Filter.h"
#include "platform/ecs/ISystem.h"
#include "platform/ecs/View.h"
#include "platform/ecs/World.h"
#include "platform/scene/Fwd.h"
#include "platform/tween/Sequence.h"
#include "ui/FloatingNumber.h"

namespace zorvic::ui {

struct FloatingTextComponent;

class FloatingNumbersSystem : public platform::ISystem {
public:
    static constexpr float kDefaultTimeAlive = 1.4f;
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kRisePerSecond = 1.5f;
    static constexpr float kLift = 0.5f;
    static constexpr std::size_t kMaxShown = 64;

    std::string floatingTextTemplate = "ui/FloatingNumber";

    void ReadFields(platform::FieldReader& reader);
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

    core::Pool<FloatingNumber>& GetPool() { return *pool_; }

private:
    void Spawn(platform::Entity request);
    platform::Sequence Animate(FloatingNumber& number) const;
    float RandomShift();

    platform::World* world_ = nullptr;
    platform::Filter* requests_ = nullptr;
    platform::View<FloatingTextComponent> numbers_;
    std::unique_ptr<core::Pool<FloatingNumber>> pool_;
    platform::Quaternion cameraRotation_{1, 0, 0, 0};
    bool usable_ = false;
    platform::Filter* shownFilter_ = nullptr;
    std::size_t shown_ = 0;  // floating now, counted as this frame's requests come
};

}  // namespace zorvic::ui
