// SoundPlayer: plays the game's sound effects through SDL's audio device.
// The clips are synthesised once (SoundSynth); each play takes one of a few
// voices (the oldest is cut when all are busy), blows and hits a little
// detuned each time so repeats do not drone. Master volume and mute apply at
// once. Without a sound card the player stays closed and the game is silent.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Sound.h"

namespace zorvic::client {

class SoundPlayer {
public:
    static constexpr std::size_t kVoices = 12;

    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Opens the default output; false with the reason when there is none.
    bool Open(std::string& error);
    bool IsOpen() const { return device_ != 0; }

    // 0..1 for everything; 0 mutes.
    void SetVolume(float volume) { volume_.store(volume); }
    void Play(core::Sound sound);

    // Mixes the playing voices into `out` (mono); the audio thread's work,
    // callable directly so it can be tested without a device.
    void Mix(float* out, int frames);
    // Starts a voice without a device (tests).
    void Start(core::Sound sound);
    std::size_t Playing() const;

private:
    struct Voice {
        const std::vector<float>* clip = nullptr;
        double position = 0;  // in samples of the clip
        float step = 1;       // samples of the clip a sample of output
        float gain = 1;
    };

    static void Callback(void* player, std::uint8_t* stream, int bytes);

    std::array<std::vector<float>, core::kSoundCount> clips_;
    std::array<Voice, kVoices> voices_{};
    std::atomic<float> volume_{1.0f};
    std::uint32_t detune_ = 0x9E3779B9u;
    std::uint32_t device_ = 0;
    bool audioStarted_ = false;
};

}  // namespace zorvic::client
