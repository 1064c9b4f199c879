#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

// Which card the zone levels dialog brings into view when it opens, and how.
struct LevelsFocus {
    static constexpr int kSnapToTargetThreshold = 5;
    static constexpr float kScrollSpeed = 800.0F;
    static constexpr float kMinScrollDuration = 0.42F;
    static constexpr float kMaxScrollDuration = 1.2F;
    static constexpr float kNoScrollDistance = 50.0F;
    static constexpr float kPopInStep = 0.05F;

    int index = 0;
    // A smooth focus scrolls there and highlights the card; else it jumps and pops in.
    bool smooth = false;

    // requested -1 asks for no level; highest is the highest unlocked card index.
    static LevelsFocus Decide(ExpeditionZoneName zone, int requested, int highest, int levelsCount,
                              bool forcedSmoothScroll);
    // Seconds of an animated scroll over the distance; none for 50 units or less.
    static std::optional<float> ScrollDuration(float distance);
    // The cards that pop in around the focus, with their delays; only existing indices.
    static std::vector<std::pair<int, float>> PopIns(int focus, int cardsCount);
};

}  // namespace game
