// SoundSynth: the game's sound effects made in code (no recorded files), as
// the icons are drawn in code: each a short mono clip of a few tones, noise
// bursts and sweeps under an envelope, mixed to stay within -1..1.
#pragma once

#include <vector>

#include "core/Sound.h"

namespace zorvic::client {

class SoundSynth {
public:
    static constexpr int kSampleRate = 48000;

    static std::vector<float> Make(core::Sound sound, int sampleRate = kSampleRate);
};

}  // namespace zorvic::client
