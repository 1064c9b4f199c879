/*
 * Finds which positions a forward move crosses. One interval test serves events and the end: open
 * at from and closed at to, so back-to-back moves neither repeat nor miss a position. includeFrom
 * closes the start too.
 */
#include "engine/animation/EventTiming.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool Crossed(double position, const EventWindow& window) {
    const bool afterFrom = window.includeFrom ? position >= window.from : position > window.from;
    return afterFrom && position <= window.to;
}

}  // namespace

std::vector<std::size_t> CrossedEvents(const std::vector<double>& times,
                                       const EventWindow& window) {
    std::vector<std::size_t> crossed;
    // Written as a negation so that a NaN bound also crosses nothing.
    if (times.empty() || !(window.to > window.from)) {
        return crossed;
    }
    if (!window.looping) {
        for (std::size_t i = 0; i < times.size(); ++i) {
            if (Crossed(times[i], window)) {
                crossed.push_back(i);
            }
        }
        return crossed;
    }
    // An event at t of loop k sits at k + t, with t in [0, 1]; loop floor(from) - 1 can still
    // hold an event at its end.
    const long long first = static_cast<long long>(std::floor(window.from)) - 1;
    // A move from 1.9 to 3.1 tries loops 0 to 3: an event at 0.5 fires once, at 2.5, and one at 0
    // fires at 2 and 3.
    long long last = static_cast<long long>(std::floor(window.to));
    if (last - first > kMaxLoopsPerAdvance) {
        log::Warning("an animation advance spans " + std::to_string(last - first) +
                     " loops; events fire for the first " + std::to_string(kMaxLoopsPerAdvance));
        last = first + kMaxLoopsPerAdvance;
    }
    for (long long loop = first; loop <= last; ++loop) {
        for (std::size_t i = 0; i < times.size(); ++i) {
            if (Crossed(static_cast<double>(loop) + times[i], window)) {
                crossed.push_back(i);
            }
        }
    }
    return crossed;
}

bool CrossesEnd(const EventWindow& window) {
    // Only position 1 counts, not the end of later loops: a looping state moving from 1.8 to 2.2
    // does not cross it.
    return window.to > window.from && Crossed(1.0, window);
}

}  // namespace engine
