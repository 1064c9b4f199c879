/*
 * Holds the arithmetic behind the dialog's focus: which card to show and whether to scroll there,
 * how long the scroll takes, and which cards pop in.
 */
#include "expeditions/map/levels/LevelsFocus.h"

#include <algorithm>
#include <cmath>

namespace game {

LevelsFocus LevelsFocus::Decide(ExpeditionZoneName zone, int requested, int highest,
                                int levelsCount, bool forcedSmoothScroll) {
    // Only the first zone guides a new player by scrolling to the next level.
    const bool firstZone = zone == ExpeditionZoneName::VacationDistrict;
    const bool valid = firstZone && requested >= 0 && requested < levelsCount;
    const bool early = firstZone && highest < kSnapToTargetThreshold;
    if (valid || early || forcedSmoothScroll) {
        // In the first zone, with nothing requested and highest at 1 below the threshold, the
        // result is card 1 with a scroll.
        return {early && requested == -1 ? highest : requested, true};
    }
    // Elsewhere, unless forced, the column jumps: a request for 2 gives 2, and -1 with highest 3
    // gives 3.
    return {requested >= 0 ? requested : highest, false};
}

std::optional<float> LevelsFocus::ScrollDuration(float distance) {
    const float length = std::fabs(distance);
    // Written as a negation so that NaN also yields no scroll.
    if (!(length > kNoScrollDistance)) {
        return std::nullopt;
    }
    return std::clamp(length / kScrollSpeed, kMinScrollDuration, kMaxScrollDuration);
}

std::vector<std::pair<int, float>> LevelsFocus::PopIns(int focus, int cardsCount) {
    const int last = cardsCount - 1;
    int first = focus - 1;
    if (focus == 0) {
        first = 0;
    } else if (focus == last) {
        first = focus - 2;
    }
    std::vector<std::pair<int, float>> popIns;
    for (int step = 0; step < 3; ++step) {
        const int index = first + step;
        // Of two cards with focus 1, first is -1: that step is dropped, and cards 0 and 1 keep
        // delays of one and two steps.
        if (index >= 0 && index < cardsCount) {
            popIns.emplace_back(index, static_cast<float>(step) * kPopInStep);
        }
    }
    return popIns;
}

}  // namespace game
