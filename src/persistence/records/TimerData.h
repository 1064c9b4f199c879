/*
 * Holds a saved countdown and the boost built on it; nothing here advances the time, so the owner
 * has to lower secondsLeft.
 */
#pragma once

#include "engine/schema/Schema.h"
#include "persistence/records/NullableText.h"

namespace game {

class TimerData {
public:
    TimerData() = default;
    TimerData(bool enabled, float secondsLeft, float secondsOverall)
        : enabled(enabled), secondsLeft(secondsLeft), secondsOverall(secondsOverall) {}

    // Exactly 0 counts as ended, and enabled plays no part: a timer with 0.5 seconds left has not
    // ended even when it is disabled.
    bool HasEnded() const { return secondsLeft <= 0.0F; }

    bool enabled = false;
    float secondsLeft = 0.0F;
    float secondsOverall = 0.0F;

    static void Describe(engine::Schema<TimerData>& s);
};

// A timed boost; a new one has ended.
class BoostSaveData : public TimerData {
public:
    NullableText boostName;

    static void Describe(engine::Schema<BoostSaveData>& s);
};

}  // namespace game
