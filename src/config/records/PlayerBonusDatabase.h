#pragma once

#include <string>
#include <vector>

#include "config/records/SpriteAddress.h"
#include "engine/assets/NamedAsset.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/player/PlayerStatTypeId.h"

namespace game {

// What one perk adds to one stat.
struct SingleBoostData {
    PlayerStatTypeId boost = PlayerStatTypeId::None;
    float increaseAmount = 0.0F;

    static void Describe(engine::Schema<SingleBoostData>& s);
};

// One perk level: the minor perk on the left, the major one (None when the level has none) on
// the right.
struct BoosterLevelData {
    SingleBoostData leftBoost;
    SingleBoostData rightBoost;
    bool requiresExpeditionUnlock = false;
    std::string zoneName;
    int level = 0;

    static void Describe(engine::Schema<BoosterLevelData>& s);
};

// A stat's icon, bought and not yet bought.
struct PlayerBonusSprites {
    PlayerStatTypeId statTypeId = PlayerStatTypeId::None;
    SpriteAddress purchased;
    SpriteAddress unpurchased;

    static void Describe(engine::Schema<PlayerBonusSprites>& s);
};

// The perk levels in purchase order with the boosters screen's frames and icons; the first
// icon entry is the fallback.
class PlayerBonusDatabase : public engine::NamedAsset {
public:
    std::vector<BoosterLevelData> levels;
    SpriteAddress unpurchasedMinorBoostFrame;
    SpriteAddress purchasedMinorBoostFrame;
    SpriteAddress unpurchasedMajorBoostFrame;
    SpriteAddress purchasedMajorBoostFrame;
    std::vector<PlayerBonusSprites> playerBonusSprites;

    static void Describe(engine::Schema<PlayerBonusDatabase>& s);
};

}  // namespace game
