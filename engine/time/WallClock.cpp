/*
 * Supplies calendar time through a replaceable process-wide pointer, with the system clock as the
 * fallback when none is installed. Nothing here owns an installed clock.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

// Returns a reference to the pointer so that SetCurrent can assign through it. Null means the
// system clock.
IWallClock*& Installed() {
    static IWallClock* clock = nullptr;
    return clock;
}

SystemWallClock& System() {
    static SystemWallClock clock;
    return clock;
}

}  // namespace

double SystemWallClock::UtcNow() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

double SystemWallClock::LocalNow() const {
    // One reading serves both the offset lookup and the result, so they describe the same instant.
    // The fraction dropped for localtime_r survives in utc; an offset of two hours ahead adds
    // 7200.
    const double utc = UtcNow();
    const std::time_t seconds = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + static_cast<double>(local.tm_gmtoff);
}

IWallClock& WallClock::Current() {
    IWallClock* clock = Installed();
    return clock ? *clock : System();
}

IWallClock* WallClock::SetCurrent(IWallClock* clock) {
    IWallClock* previous = Installed();
    Installed() = clock;
    return previous;
}

}  // namespace engine
