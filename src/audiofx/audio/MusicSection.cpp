/*
 * Checks music sections and converts sample positions of sections and transitions to seconds.
 * CalculateDurations has to follow any change of the positions. Problem judges the stored
 * durations alone and IsSwitchable the name and positions alone, so a section can pass one and
 * fail the other.
 */
#include "audiofx/audio/MusicSection.h"

#include <cmath>

namespace game::music {

bool Section::IsSwitchable() const {
    // Unplaced positions default to -1, so sample 0 counts as placed; a name that is present but
    // empty passes.
    return name.has_value() && intro >= 0 && start >= 0 && end >= 0 && stop >= 0;
}

std::string Section::Problem() const {
    // NaN <= 0.0 is false, so without isfinite a NaN body would pass.
    if (!std::isfinite(mainDuration) || mainDuration <= 0.0) {
        return "its body is not longer than 0 s";
    }
    if (!std::isfinite(introDuration) || introDuration < 0.0 || !std::isfinite(outroDuration) ||
        outroDuration < 0.0) {
        return "its lead-in or tail is negative or not a number";
    }
    return {};
}

void Section::Describe(engine::Schema<Section>& s) {
    s.Field("name", &Section::name);
    s.Field("intro", &Section::intro);
    s.Field("start", &Section::start);
    s.Field("end", &Section::end);
    s.Field("stop", &Section::stop);
    s.Field("introDuration", &Section::introDuration);
    s.Field("mainDuration", &Section::mainDuration);
    s.Field("outroDuration", &Section::outroDuration);
    s.Field("linkedSection", &Section::linkedSection);
}

void Transition::Describe(engine::Schema<Transition>& s) {
    s.Field("name", &Transition::name);
    s.Field("intro", &Transition::intro);
    s.Field("end", &Transition::end);
    s.Field("stop", &Transition::stop);
    s.Field("introDuration", &Transition::introDuration);
    s.Field("outroDuration", &Transition::outroDuration);
}

namespace {

// Signed sample differences over the rate, in double precision.
double Seconds(std::int32_t from, std::int32_t to, std::uint32_t sampleRate) {
    if (sampleRate == 0) {
        return 0.0;
    }
    // Widening first keeps the subtraction from overflowing. At rate 48000, 24000 to 72000 gives
    // 1.0; swapped ends give -1.0.
    return static_cast<double>(static_cast<std::int64_t>(to) - from) /
           static_cast<double>(sampleRate);
}

}  // namespace

void Section::CalculateDurations(std::uint32_t sampleRate) {
    introDuration = Seconds(intro, start, sampleRate);
    // At rate 0 this becomes 0, which Problem rejects.
    mainDuration = Seconds(start, end, sampleRate);
    outroDuration = Seconds(end, stop, sampleRate);
}

void Transition::CalculateDurations(std::uint32_t sampleRate) {
    // A transition has no body, so its lead-in runs right up to end.
    introDuration = Seconds(intro, end, sampleRate);
    outroDuration = Seconds(end, stop, sampleRate);
}

}  // namespace game::music
