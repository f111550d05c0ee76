// Sequence: a handle to a timeline of tweens, waits and callbacks played as
// one tween. Build it in the frame it is made (before it first plays):
//   runner.CreateSequence().Append(scaleUp).Append(rise).Join(fade).AppendCallback(done);
#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace zorvic::platform {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the start of the last placed tween.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything placed so far later by seconds.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    friend class TweenRunner;
    explicit Sequence(const Tween& handle) : Tween(handle) {}
    SequenceCore* Seq() const;
    TweenCore* Child(const Tween& tween) const;
};

}  // namespace zorvic::platform
