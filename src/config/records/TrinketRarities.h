#pragma once

#include <string>
#include <vector>

#include "config/balance/TrinketsRarity.h"
#include "config/records/SpriteAddress.h"
#include "engine/schema/Schema.h"

namespace game {

// The look of a trinket from a rarity on: its icon (or frame) and the sound of a click on it.
struct TrinketRarities {
    TrinketsRarity rarity = TrinketsRarity::None;
    SpriteAddress icon;
    std::string clickSoundEvent;

    static void Describe(engine::Schema<TrinketRarities>& s);
};

// The entry of the greatest key not above `key` in an ascending list, walking the whole list so
// the last qualifying entry wins; the first entry when none qualifies; null for an empty list.
template <typename Entry, typename Key, typename KeyOf>
const Entry* HighestNotAbove(const std::vector<Entry>& entries, Key key, KeyOf keyOf) {
    if (entries.empty()) {
        return nullptr;
    }
    const Entry* answer = &entries.front();
    for (const Entry& entry : entries) {
        if (keyOf(entry) <= key) {
            answer = &entry;
        }
    }
    return answer;
}

inline const TrinketRarities* RarityEntryFor(const std::vector<TrinketRarities>& entries,
                                             TrinketsRarity rarity) {
    return HighestNotAbove(entries, rarity, [](const TrinketRarities& e) { return e.rarity; });
}

}  // namespace game
