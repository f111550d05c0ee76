// SoundQueue: the sounds the game raised since the window last played them,
// in the order raised, each kind at most once (four splash hits in one frame
// are one hit sound, and a run nobody listens to cannot pile them up). The
// composition root registers one; Play is a no-op without it.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>

#include "core/Sound.h"

namespace zorvic::core {

class SoundQueue {
public:
    // Raises the sound in the registered queue, if there is one.
    static void Play(Sound sound);

    void Push(Sound sound);
    std::size_t Count() const { return count_; }
    bool Holds(Sound sound) const { return queued_.test(static_cast<std::size_t>(sound)); }

    // Calls play(sound) for each queued sound, oldest first, and empties the queue.
    template <class F>
    void Drain(F&& play) {
        const std::size_t count = count_;
        count_ = 0;
        queued_.reset();
        for (std::size_t i = 0; i < count; ++i) play(order_[i]);
    }

private:
    std::array<Sound, kSoundCount> order_{};
    std::bitset<kSoundCount> queued_;
    std::size_t count_ = 0;
};

}  // namespace zorvic::core
