/*
 * Plays a list of tweens and callbacks by turning eased progress into a time on the timeline and
 * driving each item to it. Placing an item grows the length, which is also the duration. DriveTo
 * compares the new time with the last one to choose a direction and to find the callbacks passed;
 * loop boundaries and rewinds reset that state for the next pass.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <utility>

namespace zorvic::platform {

// The length never shrinks; it is kept as a double, with duration as its float copy.
void SequenceCore::Grow(double end) {
    length_ = std::max(length_, end);
    duration = static_cast<float>(length_);
}

void SequenceCore::Insert(double at, TweenCore* tween) {
    if (!tween || tween->parent || tween->started || tween->killed) return;
    // Holding itself or one that holds it would make a loop nothing ever plays.
    for (const TweenCore* holder = this; holder; holder = holder->parent) {
        if (holder == tween) return;
    }
    tween->parent = this;
    // The child's delay becomes part of its position and is then cleared, so it is not waited out
    // twice: at 2 with a delay of 0.5, it starts at 2.5.
    at = std::max(0.0, at) + tween->delay;
    tween->delay = 0;
    items_.push_back({tween, {}, at});
    lastStart_ = at;
    Grow(at + tween->Span());
}

void SequenceCore::InsertCallback(double at, Callback callback) {
    at = std::max(0.0, at);
    items_.push_back({nullptr, std::move(callback), at});
    Grow(at);
}

void SequenceCore::AppendInterval(double seconds) {
    Grow(length_ + std::max(0.0, seconds));
}

void SequenceCore::PrependInterval(double seconds) {
    seconds = std::max(0.0, seconds);
    // Every item and lastStart_ shift together, so a later Join still lines up with the last
    // placed tween.
    for (auto& item : items_) item.at += seconds;
    lastStart_ += seconds;
    Grow(length_ + seconds);
}

void SequenceCore::DriveTo(double time) {
    const bool forward = time >= lastTime_;
    // Fixed before the loop, so items a callback adds are not visited until the next step.
    const std::size_t count = items_.size();
    if (forward) {
        for (std::size_t i = 0; i < count && !killed; ++i) {
            const double at = items_[i].at;
            if (TweenCore* child = items_[i].tween) {
                if (time < at) continue;
                // Clamping to the span lets a large step still land a child exactly on its end.
                const double to = std::clamp(time - at, 0.0, child->Span());
                // A step that ended and stays at its end is left alone: it would
                // only set its end values again (over a running step's before it).
                if (!child->RestsAt(to)) child->GoTo(to);
            } else if ((at > lastTime_ || (!passStarted_ && at >= lastTime_)) && at <= time) {
                // Moved out and back so a callback may add to the sequence while it runs.
                Callback running = std::move(items_[i].callback);
                if (running) running();
                // Looked up by index again because the callback may have grown the list and moved
                // its storage; it is put back so later loops can run it.
                if (i < items_.size() && !items_[i].callback) items_[i].callback = std::move(running);
            }
        }
    } else {
        // Going back, children are driven in reverse order and callbacks do not run.
        for (std::size_t i = count; i-- > 0 && !killed;) {
            TweenCore* child = items_[i].tween;
            if (child && child->started) child->GoTo(std::clamp(time - items_[i].at, 0.0, child->Span()));
        }
    }
    // Until this is set, a callback exactly at lastTime_ counts as passed, which lets one at 0 run
    // on the first step; afterwards only those later than lastTime_ do.
    passStarted_ = true;
    lastTime_ = time;
}

void SequenceCore::RewindChildren() {
    for (std::size_t i = items_.size(); i-- > 0 && !killed;) {
        TweenCore* child = items_[i].tween;
        if (child && child->started) child->Rewind();
    }
    lastTime_ = 0;
    passStarted_ = false;
}

void SequenceCore::Apply(float eased, int, bool) {
    DriveTo(static_cast<double>(eased) * length_);
}

void SequenceCore::OnLoopBoundary(int finishedLoop) {
    const bool yoyo = loopType == LoopType::Yoyo;
    if (yoyo && finishedLoop % 2 == 1) {
        DriveTo(0);
        // The next forward pass starts here, so callbacks at 0 may run again.
        passStarted_ = false;
    } else if (yoyo) {
        DriveTo(length_);
    } else {
        // Reaching the end first completes the children and runs the remaining callbacks before
        // the rewind to 0.
        DriveTo(length_);
        RewindChildren();
    }
}

void SequenceCore::OnRewind() {
    RewindChildren();
}

void SequenceCore::OnKilled() {
    for (auto& item : items_) {
        if (item.tween) item.tween->MarkKilled(false);
    }
}

}  // namespace zorvic::platform
