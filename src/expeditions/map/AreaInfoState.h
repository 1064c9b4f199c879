#pragma once

namespace game {

// Which section a zone's floating panel shows.
enum class AreaInfoSection { Unlocked, LockedByTruckLevel, LockedByProgress, ComingSoon };

struct AreaInfoFacts {
    int levelsCount = 0;
    bool showComingSoon = false;
    // What the zones facade says of the zone.
    bool facadeUnlocked = false;
    bool reached = false;
    // 0-based, as the garage keeps it; the requirement is 1-based.
    int truckLevelIndex = 0;
    int requiredCarLevel = 0;

    bool TruckLevelMet() const { return truckLevelIndex + 1 >= requiredCarLevel; }
    // The node's own unlock: levels to play, not announced as coming, and open.
    bool ZoneUnlocked() const { return levelsCount > 0 && !showComingSoon && facadeUnlocked; }
};

AreaInfoSection SectionFor(const AreaInfoFacts& facts);

}  // namespace game
