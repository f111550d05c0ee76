// PortraitCadence: when the hero's portrait is drawn again. Thirty times a
// second at most (its sway turns it a quarter of a degree in that time), and at once
// when the request (the gear, the angle) or the view's size changes; the
// weapon glow's beat alone waits for the next turn.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "client/PortraitRequest.h"

namespace zorvic::client {

class PortraitCadence {
public:
    static constexpr float kRedrawSeconds = 1.0f / 30.0f;

    bool Due(const PortraitRequest& request, glm::ivec2 pixels, float time) const {
        if (!drawn_ || drawn_->pixels != pixels || time < drawn_->time ||
            time - drawn_->time >= kRedrawSeconds)
            return true;
        PortraitRequest now = request, then = drawn_->request;
        now.gear.aura.a = then.gear.aura.a = 0.0f;
        return !(now == then);
    }
    void Drew(const PortraitRequest& request, glm::ivec2 pixels, float time) {
        drawn_ = Drawn{request, pixels, time};
    }
    // Nothing drawn is kept: the next request is due at once.
    void Forget() { drawn_.reset(); }

private:
    struct Drawn {
        PortraitRequest request;
        glm::ivec2 pixels{0};
        float time = 0.0f;
    };
    std::optional<Drawn> drawn_;
};

}  // namespace zorvic::client
