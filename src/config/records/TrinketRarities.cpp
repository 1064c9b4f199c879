/*
 * Binds the fields of one rarity entry to the names they carry in config data.
 */
#include "config/records/TrinketRarities.h"

namespace game {

void TrinketRarities::Describe(engine::Schema<TrinketRarities>& s) {
    s.Field("rarity", &TrinketRarities::rarity);
    s.Field("icon", &TrinketRarities::icon);
    s.Field("clickSoundEvent", &TrinketRarities::clickSoundEvent);
}

}  // namespace game
