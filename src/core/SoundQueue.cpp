/*
 * Queues raised sounds for a later drain; refusing repeats also keeps count_ within order_, which
 * has one slot per kind.
 */
#include "core/SoundQueue.h"

#include "platform/base/Service.h"

namespace zorvic::core {

void SoundQueue::Play(Sound sound) {
    if (auto* queue = platform::Service<SoundQueue>::Find()) queue->Push(sound);
}

void SoundQueue::Push(Sound sound) {
    const auto index = static_cast<std::size_t>(sound);
    if (index >= kSoundCount || queued_.test(index)) return;
    queued_.set(index);
    order_[count_++] = sound;
}

}  // namespace zorvic::core
