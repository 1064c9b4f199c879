/*
 * Lists the saved members of four small progress records, each of which stands alone and is
 * described by its own method.
 */
#include "persistence/records/ProgressRecords.h"

namespace game {

void CustomProgressData::Describe(engine::Schema<CustomProgressData>& s) {
    s.Field("guid", &CustomProgressData::guid);
    // The start and the length are saved, not an end time or a remainder, so whoever needs either
    // has to work it out from these two.
    s.Field("startTimeUnix", &CustomProgressData::startTimeUnix);
    s.Field("duration", &CustomProgressData::duration);
}

void WatchedAdsData::Describe(engine::Schema<WatchedAdsData>& s) {
    s.Field("identifier", &WatchedAdsData::identifier);
    s.Field("watchedAds", &WatchedAdsData::watchedAds);
    s.Field("lastWatchedTime", &WatchedAdsData::lastWatchedTime);
}

void LevelEvent::Describe(engine::Schema<LevelEvent>& s) {
    s.Field("index", &LevelEvent::index);
    s.Field("completed", &LevelEvent::completed);
    s.Field("sent", &LevelEvent::sent);
}

void ConverterData::Describe(engine::Schema<ConverterData>& s) {
    // A plain string, unlike the nullable identifiers above: it can be empty but has no absent
    // state.
    s.Field("identifier", &ConverterData::identifier);
    s.Field("amount", &ConverterData::amount);
    s.Field("startTimeUnix", &ConverterData::startTimeUnix);
    s.Field("isCompleted", &ConverterData::isCompleted);
}

}  // namespace game
