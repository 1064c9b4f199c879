/*
 * Picks the one panel section for a zone by testing cases in order, the first match winning.
 */
#include "expeditions/map/AreaInfoState.h"

namespace game {

AreaInfoSection SectionFor(const AreaInfoFacts& facts) {
    if (facts.ZoneUnlocked()) {
        return AreaInfoSection::Unlocked;
    }
    const bool noLevels = facts.levelsCount <= 0;
    if (noLevels && facts.reached && facts.showComingSoon) {
        return AreaInfoSection::ComingSoon;
    }
    // Index 3 with 4 required counts as met: 3 + 1 >= 4.
    if (noLevels || !facts.reached || facts.TruckLevelMet()) {
        return AreaInfoSection::LockedByProgress;
    }
    return AreaInfoSection::LockedByTruckLevel;
}

}  // namespace game
