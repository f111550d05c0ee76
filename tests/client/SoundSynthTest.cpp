/*
 * Checks the generated sound effects as plain sample arrays, then the player that mixes them.
 * SoundSynth::Make is measured for length, peak and loudness, and SoundPlayer is driven by calling
 * Mix directly, so no audio device is needed. Time passes for the player just by the number of
 * samples asked for.
 */
#include "client/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "client/SoundPlayer.h"

namespace zorvic::client {
namespace {

using core::Sound;

// Root mean square, the measure of loudness used below. The sum is kept in double so that many
// small squares are not lost, and an empty clip gives 0 instead of a division by zero.
float Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// Every effect is short, audible, within range, ends in silence, is the same
// each time, and sounds unlike the others (by length and loudness at least).
TEST(SoundSynthTest, EachEffectIsAShortCleanClipOfItsOwn) {
    std::set<std::pair<int, int>> shapes;
    for (std::size_t i = 0; i < core::kSoundCount; ++i) {
        const auto sound = static_cast<Sound>(i);
        const std::string name(core::kSoundNames[i]);
        const std::vector<float> clip = SoundSynth::Make(sound);
        const float seconds = static_cast<float>(clip.size()) / SoundSynth::kSampleRate;
        EXPECT_GE(seconds, 0.04f) << name;
        EXPECT_LE(seconds, 1.0f) << name;
        float peak = 0;
        for (float s : clip) peak = std::max(peak, std::abs(s));
        EXPECT_LE(peak, 0.95f) << name;
        EXPECT_GT(peak, 0.2f) << name;
        EXPECT_GT(Rms(clip), 0.02f) << name;
        EXPECT_LT(std::abs(clip.back()), 1e-3f) << name << " clicks at its end";
        EXPECT_EQ(clip, SoundSynth::Make(sound)) << name;
        // Length and loudness are cut to whole hundredths, so 0.256 seconds at 0.127 becomes (25,
        // 12). Two sounds with the same pair would merge in the set and make the final count too
        // small.
        shapes.insert({static_cast<int>(seconds * 100), static_cast<int>(Rms(clip) * 100)});
    }
    EXPECT_EQ(shapes.size(), core::kSoundCount);
}

TEST(SoundPlayerTest, VoicesMixAtTheMasterVolumeAndEnd) {
    SoundPlayer player;
    std::vector<float> out(4800);
    player.Mix(out.data(), static_cast<int>(out.size()));
    EXPECT_EQ(Rms(out), 0.0f) << "silence while nothing plays";

    // The start of one coin at a volume; a second of output plays it out.
    std::vector<float> second(SoundSynth::kSampleRate);
    // The extra second of mixing finishes the coin, as clips last a second at most, so the next
    // call starts with no voice left over.
    auto coinAt = [&](float volume) {
        player.SetVolume(volume);
        player.Start(Sound::Coin);
        player.Mix(out.data(), static_cast<int>(out.size()));
        const float rms = Rms(out);
        for (float s : out) EXPECT_LE(std::abs(s), 1.0f);
        player.Mix(second.data(), static_cast<int>(second.size()));
        EXPECT_EQ(player.Playing(), 0u);
        return rms;
    };
    const float loud = coinAt(1);
    EXPECT_GT(loud, 0.01f);
    const float half = coinAt(0.5f);
    // Half the volume should give about half the loudness; the margin allows a tenth of the loud
    // value either way.
    EXPECT_LT(half, loud * 0.6f);
    EXPECT_GT(half, loud * 0.4f);
    EXPECT_EQ(coinAt(0), 0.0f) << "muted";
}

TEST(SoundPlayerTest, TooManyAtOnceCutTheOldestInsteadOfPilingUp) {
    SoundPlayer player;
    std::vector<float> out(480);
    for (std::size_t i = 0; i < SoundPlayer::kVoices * 3; ++i) {
        player.Start(Sound::LevelUp);
        player.Mix(out.data(), static_cast<int>(out.size()));
        // Voices add up, so the sum may pass 1 here; the limit of 4 shows that it does not grow
        // with the number of starts.
        for (float s : out) ASSERT_LE(std::abs(s), 4.0f);
    }
    EXPECT_EQ(player.Playing(), SoundPlayer::kVoices);
    // Without a device the player is closed and Play does nothing.
    SoundPlayer closed;
    closed.Play(Sound::Coin);
    EXPECT_FALSE(closed.IsOpen());
    EXPECT_EQ(closed.Playing(), 0u);
}

}  // namespace
}  // namespace zorvic::client
