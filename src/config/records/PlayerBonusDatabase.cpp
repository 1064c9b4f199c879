/*
 * Describes the perk database from the inside out: single boosts make up a level, and levels,
 * frames and stat icons make up the database. Only the database itself has the NamedAsset base;
 * the other structs are plain values stored within it.
 */
#include "config/records/PlayerBonusDatabase.h"

namespace game {

void SingleBoostData::Describe(engine::Schema<SingleBoostData>& s) {
    s.Field("boost", &SingleBoostData::boost);
    s.Field("increaseAmount", &SingleBoostData::increaseAmount);
}

void BoosterLevelData::Describe(engine::Schema<BoosterLevelData>& s) {
    s.Field("leftBoost", &BoosterLevelData::leftBoost);
    s.Field("rightBoost", &BoosterLevelData::rightBoost);
    s.Field("requiresExpeditionUnlock", &BoosterLevelData::requiresExpeditionUnlock);
    s.Field("zoneName", &BoosterLevelData::zoneName);
    s.Field("level", &BoosterLevelData::level);
}

void PlayerBonusSprites::Describe(engine::Schema<PlayerBonusSprites>& s) {
    // An entry names its own stat, so the icon list need not follow the numbering of
    // PlayerStatTypeId.
    s.Field("statTypeId", &PlayerBonusSprites::statTypeId);
    s.Field("purchased", &PlayerBonusSprites::purchased);
    s.Field("unpurchased", &PlayerBonusSprites::unpurchased);
}

void PlayerBonusDatabase::Describe(engine::Schema<PlayerBonusDatabase>& s) {
    s.Base<engine::NamedAsset>();
    // The list keeps its stored order, and an entry's own level number is a separate value that is
    // not compared with its position here.
    s.Field("levels", &PlayerBonusDatabase::levels);
    s.Field("unpurchasedMinorBoostFrame", &PlayerBonusDatabase::unpurchasedMinorBoostFrame);
    s.Field("purchasedMinorBoostFrame", &PlayerBonusDatabase::purchasedMinorBoostFrame);
    s.Field("unpurchasedMajorBoostFrame", &PlayerBonusDatabase::unpurchasedMajorBoostFrame);
    s.Field("purchasedMajorBoostFrame", &PlayerBonusDatabase::purchasedMajorBoostFrame);
    s.Field("playerBonusSprites", &PlayerBonusDatabase::playerBonusSprites);
}

}  // namespace game
