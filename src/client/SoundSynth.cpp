#include "client/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zorvic::client {

namespace {

using core::Sound;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A clip being written: time in seconds, voices added on top of each other.
class Clip {
public:
    Clip(float seconds, int rate)
        : rate_(rate), samples_(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 0.0f) {}

    float Seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(rate_); }

    // A tone sweeping from `from` to `to` Hz over its length, starting at
    // `start`, with a quick attack and an exponential decay; `bright` mixes
    // in odd harmonics (a softened square) for a chiptune ring.
    void Tone(float start, float length, float from, float to, float gain, float decay, float bright = 0.0f) {
        float phase = 0.0f;
        ForSpan(start, length, [&](float t, float& out) {
            const float frequency = from + (to - from) * std::min(t / length, 1.0f);
            phase += kTwoPi * frequency / static_cast<float>(rate_);
            const float wave = std::sin(phase) + bright * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
            out += wave * gain * Envelope(t, 0.004f, decay);
        });
    }

    // Noise through a one-pole filter: `cutoff` in Hz; a high pass takes
    // what the low pass leaves.
    void Noise(float start, float length, float cutoff, bool highPass, float gain, float decay) {
        const float k = 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(rate_));
        float low = 0.0f;
        ForSpan(start, length, [&](float t, float& out) {
            const float white = NextNoise();
            low += k * (white - low);
            out += (highPass ? white - low : low) * gain * Envelope(t, 0.001f, decay);
        });
    }

    std::vector<float> Finish() {
        // Ends go to silence over a few milliseconds, so nothing clicks.
        const std::size_t fade = std::min<std::size_t>(samples_.size(), static_cast<std::size_t>(rate_ / 200));
        for (std::size_t i = 0; i < fade; ++i)
            samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        float peak = 0.0f;
        for (float s : samples_) peak = std::max(peak, std::abs(s));
        if (peak > 0.95f) {
            for (float& s : samples_) s *= 0.95f / peak;
        }
        return std::move(samples_);
    }

private:
    static float Envelope(float t, float attack, float decay) {
        const float rise = t < attack ? t / attack : 1.0f;
        return rise * std::exp(-t / decay);
    }

    template <class F>
    void ForSpan(float start, float length, F&& write) {
        const auto first = static_cast<std::size_t>(start * static_cast<float>(rate_));
        const auto count = static_cast<std::size_t>(length * static_cast<float>(rate_));
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i)
            write(static_cast<float>(i) / static_cast<float>(rate_), samples_[first + i]);
    }

    float NextNoise() {
        noise_ = noise_ * 1664525u + 1013904223u;  // the same clip every time
        return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

    int rate_;
    std::vector<float> samples_;
    std::uint32_t noise_ = 0x2545F491u;
};

}  // namespace

std::vector<float> SoundSynth::Make(Sound sound, int sampleRate) {
    switch (sound) {
        case Sound::Chop: {  // a dull wooden knock
            Clip c(0.16f, sampleRate);
            c.Noise(0, 0.05f, 1800, false, 0.9f, 0.012f);
            c.Tone(0, 0.16f, 210, 120, 0.7f, 0.035f);
            c.Tone(0, 0.08f, 520, 380, 0.2f, 0.015f);
            return c.Finish();
        }
        case Sound::StoneBreak: {  // a sharp crack with gravel after it
            Clip c(0.22f, sampleRate);
            c.Noise(0, 0.04f, 2500, true, 0.9f, 0.006f);
            c.Tone(0, 0.06f, 1150, 900, 0.35f, 0.01f, 0.6f);
            c.Noise(0.015f, 0.2f, 3200, true, 0.35f, 0.05f);
            c.Tone(0, 0.12f, 160, 90, 0.35f, 0.03f);
            return c.Finish();
        }
        case Sound::Hit: {  // a punchy thud
            Clip c(0.16f, sampleRate);
            c.Tone(0, 0.16f, 150, 55, 0.9f, 0.045f);
            c.Noise(0, 0.03f, 900, false, 0.6f, 0.008f);
            return c.Finish();
        }
        case Sound::Critical: {  // the thud with a bright ring over it
            Clip c(0.42f, sampleRate);
            c.Tone(0, 0.18f, 170, 50, 0.9f, 0.05f);
            c.Noise(0, 0.04f, 2000, true, 0.5f, 0.01f);
            c.Tone(0.01f, 0.4f, 1320, 1320, 0.28f, 0.12f, 0.3f);
            c.Tone(0.01f, 0.4f, 1980, 1975, 0.18f, 0.09f);
            return c.Finish();
        }
        case Sound::Pickup: {  // three quick notes upwards
            Clip c(0.3f, sampleRate);
            const float notes[] = {784, 1047, 1568};
            for (int i = 0; i < 3; ++i) c.Tone(0.06f * static_cast<float>(i), 0.15f, notes[i], notes[i], 0.35f, 0.05f, 0.5f);
            return c.Finish();
        }
        case Sound::Coin: {  // the classic two-note coin
            Clip c(0.32f, sampleRate);
            c.Tone(0, 0.06f, 988, 988, 0.35f, 0.08f, 0.8f);
            c.Tone(0.06f, 0.26f, 1319, 1319, 0.35f, 0.09f, 0.8f);
            return c.Finish();
        }
        case Sound::LevelUp: {  // a rising major arpeggio that rings out
            Clip c(0.9f, sampleRate);
            const float notes[] = {523, 659, 784, 1047};
            for (int i = 0; i < 4; ++i) {
                const float start = 0.085f * static_cast<float>(i);
                c.Tone(start, 0.9f - start, notes[i], notes[i], 0.26f, i == 3 ? 0.3f : 0.1f, 0.5f);
            }
            c.Tone(0.255f, 0.6f, 1568, 1568, 0.08f, 0.25f);
            return c.Finish();
        }
        case Sound::Button: {  // a soft click
            Clip c(0.06f, sampleRate);
            c.Noise(0, 0.006f, 3000, true, 0.5f, 0.002f);
            c.Tone(0, 0.06f, 1650, 1500, 0.35f, 0.012f);
            return c.Finish();
        }
        case Sound::WindowOpen: {  // a short rising swish
            Clip c(0.18f, sampleRate);
            c.Tone(0, 0.18f, 320, 760, 0.32f, 0.07f);
            c.Noise(0, 0.14f, 1500, true, 0.12f, 0.05f);
            return c.Finish();
        }
    }
    return {};
}

}  // namespace zorvic::client
