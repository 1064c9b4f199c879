#pragma once

namespace engine {

// Calendar time, reached only through this interface so tests and replays can fix it.
// Both readings are seconds since 1970-01-01 00:00:00 of the respective clock.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual double UtcNow() const = 0;
    // The local clock reading, i.e. UTC plus the local offset (daylight saving included).
    virtual double LocalNow() const = 0;
};

class SystemWallClock final : public IWallClock {
public:
    double UtcNow() const override;
    double LocalNow() const override;
};

// A clock that moves only when told to.
class FakeWallClock final : public IWallClock {
public:
    explicit FakeWallClock(double utcSeconds = 0.0, double localOffsetSeconds = 0.0)
        : utc_(utcSeconds), localOffset_(localOffsetSeconds) {}

    double UtcNow() const override { return utc_; }
    double LocalNow() const override { return utc_ + localOffset_; }

    void Set(double utcSeconds) { utc_ = utcSeconds; }
    void Advance(double seconds) { utc_ += seconds; }
    void SetLocalOffset(double seconds) { localOffset_ = seconds; }

private:
    double utc_;
    double localOffset_;
};

// The process-wide clock everyone reads. It starts as the system clock.
class WallClock {
public:
    static IWallClock& Current();
    // Installs `clock` (nullptr restores the system clock) and returns the previous one.
    // The caller keeps ownership and must restore before the clock dies.
    static IWallClock* SetCurrent(IWallClock* clock);
};

// Installs a clock for a scope (tests) and restores the previous one afterwards.
class ScopedWallClock {
public:
    explicit ScopedWallClock(IWallClock& clock) : previous_(WallClock::SetCurrent(&clock)) {}
    ~ScopedWallClock() { WallClock::SetCurrent(previous_); }
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    IWallClock* previous_;
};

}  // namespace engine
