#pragma once

#include <string>
#include <utility>

#include "config/records/PlayerBonusDatabase.h"

// What the boosters screen and the trinket widgets look up in the perk database.
namespace game::bonus_lookups {

// (purchased frame, unpurchased frame) of minor or major perks.
std::pair<SpriteAddress, SpriteAddress> GetFrames(const PlayerBonusDatabase& database,
                                                  bool isMinor);
// The stat's icons, else the first entry; none when the list is empty.
const PlayerBonusSprites* GetIcon(const PlayerBonusDatabase& database, PlayerStatTypeId stat);
// How many of the levels before minorIndex have a major perk.
int GetMajorBoosterIndex(const PlayerBonusDatabase& database, int minorIndex);
// The first level at or after fromIndex with a major perk; -1 when there is none.
int GetNextAvailableMajorBoosterIndex(const PlayerBonusDatabase& database, int fromIndex);
// The stat's text key; "NO_INFO" for None and anything past KillDropsGems.
std::string GetName(PlayerStatTypeId stat);

}  // namespace game::bonus_lookups
