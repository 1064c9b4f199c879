#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/schema/Schema.h"

namespace game::music {

// A named stretch of a track's clip: a lead-in before its downbeat, a body, and a tail that
// overlaps what follows. Positions are samples of the clip; the durations are worked out when
// the music is authored and only read at run time.
struct Section {
    // Absent (not merely empty) marks a section that is never switched to.
    std::optional<std::string> name;
    std::int32_t intro = -1;
    std::int32_t start = -1;
    std::int32_t end = -1;
    std::int32_t stop = -1;
    double introDuration = 0.0;
    double mainDuration = 0.0;
    double outroDuration = 0.0;
    // The section that follows by default; empty repeats this one.
    std::string linkedSection;

    // Named and placed on the clip: only such a section is ever switched to.
    bool IsSwitchable() const;
    // Empty when the section can be scheduled; otherwise why not. A body of no length would
    // schedule switches at the same instant for ever.
    std::string Problem() const;
    // The three durations from the positions, when the music is authored; 0 at rate 0.
    void CalculateDurations(std::uint32_t sampleRate);

    static void Describe(engine::Schema<Section>& s);
};

// A short stretch (a fill, a riser) on the track's third source, ending on the downbeat of the
// next section.
struct Transition {
    std::string name;
    std::int32_t intro = -1;
    std::int32_t end = -1;
    std::int32_t stop = -1;
    double introDuration = 0.0;
    double outroDuration = 0.0;

    bool IsValid() const { return !name.empty() && intro >= 0 && end >= 0 && stop >= 0; }
    // Both durations from the positions, when the music is authored; 0 at rate 0.
    void CalculateDurations(std::uint32_t sampleRate);

    static void Describe(engine::Schema<Transition>& s);
};

}  // namespace game::music
