// IClock: every wall-clock read of the game. Whole seconds since 1970-01-01 UTC.
#pragma once

#include <cstdint>

namespace zorvic::platform {

class IClock {
public:
    virtual ~IClock() = default;
    virtual std::int64_t UtcSeconds() const = 0;
    // Local wall time as seconds since 1970 (UTC plus the zone's offset).
    virtual std::int64_t LocalSeconds() const = 0;
};

class SystemClock : public IClock {
public:
    std::int64_t UtcSeconds() const override;
    std::int64_t LocalSeconds() const override;
};

// A settable clock for tests and headless runs; it advances only when told,
// keeping fractions of a second so simulated frames add up.
class FakeClock : public IClock {
public:
    explicit FakeClock(std::int64_t utcSeconds = 0, std::int64_t localOffsetSeconds = 0)
        : utc_(static_cast<double>(utcSeconds)), offset_(localOffsetSeconds) {}

    std::int64_t UtcSeconds() const override { return static_cast<std::int64_t>(utc_); }
    std::int64_t LocalSeconds() const override { return UtcSeconds() + offset_; }

    void Set(std::int64_t utcSeconds) { utc_ = static_cast<double>(utcSeconds); }
    void Advance(double seconds) { utc_ += seconds; }
    void SetLocalOffset(std::int64_t seconds) { offset_ = seconds; }

private:
    double utc_;
    std::int64_t offset_;
};

}  // namespace zorvic::platform
