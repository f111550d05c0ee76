/*
 * Forwards timeline building from a handle to the sequence core behind it. Each call looks the
 * core up again, leaves the timeline alone when there is none, and returns the handle for
 * chaining. The calls that place a tween also notify the runner, if there is one.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenRunner.h"

namespace zorvic::platform {

// Null when the handle has no core or its core is not a sequence.
SequenceCore* Sequence::Seq() const {
    return dynamic_cast<SequenceCore*>(Core());
}

// A tween of another runner becomes null, which the core's Insert ignores.
TweenCore* Sequence::Child(const Tween& tween) const {
    // Only a tween of the same runner can join.
    return tween.runner_ == runner_ ? tween.Core() : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceCore* seq = Seq()) seq->Append(Child(tween));
    if (runner_) runner_->NoteChanged();
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* seq = Seq()) seq->Join(Child(tween));
    if (runner_) runner_->NoteChanged();
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (SequenceCore* seq = Seq()) seq->Insert(at, Child(tween));
    if (runner_) runner_->NoteChanged();
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* seq = Seq()) seq->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* seq = Seq()) seq->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A callback adds no length, so callbacks appended in a row share one time and run in the
    // order added.
    if (SequenceCore* seq = Seq()) seq->InsertCallback(seq->Length(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (SequenceCore* seq = Seq()) seq->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace zorvic::platform
