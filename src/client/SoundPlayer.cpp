/*
 * Keeps one ready-made clip for each sound and mixes the running voices into the device's buffer.
 * Play, on the caller's side, locks the device and lets Start fill a voice; SDL's audio thread
 * calls Callback, which runs Mix over the same voices. The device lock keeps those two apart,
 * while the volume is atomic and needs no lock. Voices point into the clips, so the clips must
 * stay unchanged after construction.
 */
#include "client/SoundPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "client/AlsaMessages.h"
#include "client/SoundSynth.h"

namespace zorvic::client {

namespace {

using core::Sound;

// Loudness of each effect beside the others.
float GainOf(Sound sound) {
    // There is no default case, so compilers can warn when a new Sound lacks an entry; until it
    // gets one it plays at 0.5.
    switch (sound) {
        case Sound::Chop:
        case Sound::Hit:
            return 0.55f;
        case Sound::StoneBreak:
            return 0.5f;
        case Sound::Critical:
            return 0.65f;
        case Sound::Pickup:
        case Sound::LevelUp:
            return 0.5f;
        case Sound::Coin:
            return 0.4f;
        case Sound::Button:
            return 0.35f;
        case Sound::WindowOpen:
            return 0.3f;
    }
    return 0.5f;
}

bool Detuned(Sound sound) {
    return sound == Sound::Chop || sound == Sound::StoneBreak || sound == Sound::Hit;
}

}  // namespace

SoundPlayer::SoundPlayer() {
    for (std::size_t i = 0; i < core::kSoundCount; ++i)
        clips_[i] = SoundSynth::Make(static_cast<Sound>(i), SoundSynth::kSampleRate);
}

// Closing the device ends the callbacks, so it comes before the clips and voices are destroyed.
SoundPlayer::~SoundPlayer() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::Open(std::string& error) {
    const AlsaMessages quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    // Set before the device is opened, so the destructor shuts the subsystem down even if that
    // next step fails.
    audioStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = SoundSynth::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;  // about 21 ms: short enough to feel at once
    wanted.callback = &SoundPlayer::Callback;
    wanted.userdata = this;
    // SDL converts to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device_) {
        error = std::string("no audio device: ") + SDL_GetError();
        return false;
    }
    // SDL opens a device paused; the callback starts to run from here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SoundPlayer::Play(Sound sound) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    Start(sound);
    SDL_UnlockAudioDevice(device_);
}

// Takes no lock itself: with an open device, go through Play.
void SoundPlayer::Start(Sound sound) {
    const auto index = static_cast<std::size_t>(sound);
    if (index >= clips_.size() || clips_[index].empty()) return;
    // A free voice, else the one furthest through its clip.
    Voice* voice = &voices_[0];
    for (Voice& v : voices_) {
        if (!v.clip) {
            voice = &v;
            break;
        }
        if (v.position > voice->position) voice = &v;
    }
    float step = 1.0f;
    if (Detuned(sound)) {
        // The top 24 bits become a fraction from 0 to just under 1, so the step runs from 0.94 to
        // just under 1.06, about 6 percent slower or faster.
        detune_ = detune_ * 1664525u + 1013904223u;
        step = 0.94f + 0.12f * static_cast<float>(detune_ >> 8) / static_cast<float>(1u << 24);
    }
    *voice = Voice{&clips_[index], 0.0, step, GainOf(sound)};
}

std::size_t SoundPlayer::Playing() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip != nullptr; }));
}

void SoundPlayer::Mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    const float volume = std::clamp(volume_.load(), 0.0f, 1.0f);
    for (Voice& voice : voices_) {
        if (!voice.clip) continue;
        const std::vector<float>& clip = *voice.clip;
        const float gain = voice.gain * volume;
        for (int i = 0; i < frames; ++i) {
            const auto at = static_cast<std::size_t>(voice.position);
            // Blending needs the next sample as well, so a voice ends at its clip's last sample
            // and becomes free.
            if (at + 1 >= clip.size()) {
                voice.clip = nullptr;
                break;
            }
            const float t = static_cast<float>(voice.position - static_cast<double>(at));
            // At position 2.25 this is three quarters of sample 2 and one quarter of sample 3.
            out[i] += (clip[at] + (clip[at + 1] - clip[at]) * t) * gain;
            voice.position += voice.step;
        }
    }
    // Many voices at once are squeezed softly instead of clipping.
    for (int i = 0; i < frames; ++i) out[i] = out[i] / (1.0f + std::abs(out[i]) * 0.25f);
}

void SoundPlayer::Callback(void* player, std::uint8_t* stream, int bytes) {
    // The buffer is mono floats, so 4096 bytes are 1024 frames.
    static_cast<SoundPlayer*>(player)->Mix(reinterpret_cast<float*>(stream),
                                           bytes / static_cast<int>(sizeof(float)));
}

}  // namespace zorvic::client
