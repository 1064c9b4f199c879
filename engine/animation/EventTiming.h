#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// When a state's events fire. Positions are normalised: 1 is one length of the clip.
//
// - An event at t fires when an advance moves time from before t to t or later:
//   from < t <= to. Landing exactly on t fires it; stopping just short of it does not, and
//   the next advance that reaches it does.
// - A play from the start counts as starting just before 0, so an event at 0 fires on the
//   first advance after the play. A time written by hand is where the state stands: an
//   event exactly there does not fire, events after it do.
// - A looping clip's events recur every loop: an event at t fires for each whole k with
//   from < k + t <= to. A long step fires every crossing in order, loop by loop and each loop
//   in time order, across wraps and across several loops.
// - A non-looping clip's events fire only within [0, 1] (it stops at its end).
// - Only forward moves fire: dt 0, speed 0 and negative speed fire nothing.
struct EventWindow {
    double from = 0.0;
    double to = 0.0;
    bool includeFrom = false;  // the first advance after a play from the start
    bool looping = false;
};

// Most loops one advance fires events for; later loops of an absurd step are skipped so a
// frame cannot hang.
inline constexpr long long kMaxLoopsPerAdvance = 1000;

// Indices into `times` (normalised, ascending) of the events the move crosses, in firing
// order; a looping event appears once per loop crossed.
std::vector<std::size_t> CrossedEvents(const std::vector<double>& times, const EventWindow& window);

// Whether the move reaches the end (normalised 1) from before it, as an event at the end would.
bool CrossesEnd(const EventWindow& window);

}  // namespace engine
