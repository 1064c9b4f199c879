/*
 * Describes a timer and a boost for saving; the boost takes the timer's three members from its
 * base and adds its name.
 */
#include "persistence/records/TimerData.h"

namespace game {

void TimerData::Describe(engine::Schema<TimerData>& s) {
    s.Field("enabled", &TimerData::enabled);
    s.Field("secondsLeft", &TimerData::secondsLeft);
    s.Field("secondsOverall", &TimerData::secondsOverall);
}

void BoostSaveData::Describe(engine::Schema<BoostSaveData>& s) {
    s.Base<TimerData>();
    s.Field("boostName", &BoostSaveData::boostName);
}

}  // namespace game
