// FloatingNumber: a pooled world-space text (damage, rewards) that pops up,
// rises and fades. The floating-numbers system hands them out and animates
// them; parked in the pool, a number's object is inactive and its entity
// carries InPoolMarker.
// Authored: "text" (path of the text in the object's canvas).
#pragma once

#include "core/IPoolable.h"
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widget.h"

namespace zorvic::ui {

class FloatingNumber : public platform::Behaviour, public core::IPoolable {
public:
    platform::Text* text = nullptr;
    bool initialized = false;
    float timeAlive = 0;

    void ReadFields(platform::FieldReader& reader);

    // What pops up: the canvas of the number; its authored scale is where the pop ends.
    platform::Widget* Body() const { return body_; }
    platform::Vector3 OwnScale() const { return ownScale_; }

    void OnGet() override;
    void OnReclaim() override;

protected:
    void OnCreate() override;

private:
    platform::Widget* body_ = nullptr;
    platform::Vector3 ownScale_{1};
};

}  // namespace zorvic::ui
