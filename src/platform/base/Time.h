// Time: the frame clock every system, routine and tween reads.
//
// The game loop calls BeginFrame once at the start of each frame with the real
// time the last frame took; headless runs pass kFixedStep. deltaTime is that
// time scaled by timeScale (and capped by maximumDeltaTime, so a stalled window
// does not teleport the world); unscaledDeltaTime is the real time. time and
// unscaledTime add the deltas up since the last Reset. frameCount is the number
// of the current frame: 1 during the first frame, 0 before any frame.
//
// These are class-wide values on purpose, read and set by game code like the
// engine's own frame state (the cheat panel sets timeScale). Tests call Reset.
#pragma once

#include <cstdint>

namespace zorvic::platform {

class Time {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;

    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float timeScale = 1.0f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline double time = 0.0;          // scaled seconds since Reset
    static inline double unscaledTime = 0.0;  // real seconds since Reset
    static inline std::int64_t frameCount = 0;
    // Frames per second the window aims for; -1 leaves it to the platform.
    // Headless runs always step kFixedStep whatever this says.
    static inline int targetFrameRate = -1;

    static void BeginFrame(float unscaledDelta) {
        if (unscaledDelta < 0.0f) unscaledDelta = 0.0f;
        unscaledDeltaTime = unscaledDelta;
        const float capped = unscaledDelta < maximumDeltaTime ? unscaledDelta : maximumDeltaTime;
        deltaTime = capped * (timeScale > 0.0f ? timeScale : 0.0f);
        time += deltaTime;
        unscaledTime += unscaledDeltaTime;
        ++frameCount;
    }

    static void Reset() {
        deltaTime = 0.0f;
        unscaledDeltaTime = 0.0f;
        timeScale = 1.0f;
        maximumDeltaTime = 1.0f / 3.0f;
        time = 0.0;
        unscaledTime = 0.0;
        frameCount = 0;
        targetFrameRate = -1;
    }
};

}  // namespace zorvic::platform
