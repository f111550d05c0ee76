// SequenceCore: a timeline of tweens and callbacks played as one tween.
// Children are placed at times (append, join, insert); a child's own delay
// becomes part of its place. A child reads its start values when the playhead
// first reaches it, so a later step continues from where an earlier one ended.
// Callbacks fire once per forward pass when the playhead reaches them.
#pragma once

#include <functional>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace zorvic::platform {

class SequenceCore : public TweenCore {
public:
    struct Item {
        TweenCore* tween = nullptr;  // or a callback
        Callback callback;
        double at = 0;
    };

    void Insert(double at, TweenCore* tween);
    void Append(TweenCore* tween) { Insert(length_, tween); }
    void Join(TweenCore* tween) { Insert(lastStart_, tween); }
    void InsertCallback(double at, Callback callback);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);

    const std::vector<Item>& Items() const { return items_; }
    double Length() const { return length_; }

protected:
    void Apply(float eased, int loop, bool backward) override;
    void OnLoopBoundary(int finishedLoop) override;
    void OnRewind() override;
    void OnKilled() override;

private:
    void DriveTo(double time);
    void RewindChildren();
    void Grow(double end);

    std::vector<Item> items_;
    double length_ = 0;
    double lastStart_ = 0;
    double lastTime_ = 0;
    bool passStarted_ = false;
};

}  // namespace zorvic::platform
