#pragma once

#include <vector>

#include "config/balance/SkinTypeId.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/config/StoreProductTypeId.h"

namespace game {

// One page of the skins battle pass: its free and premium skins and the product that unlocks
// the premium column.
struct SkinsBattlepassPageType {
    SkinTypeId freeSkinTypeId = SkinTypeId::Unknown;
    SkinTypeId premiumSkinTypeId = SkinTypeId::Unknown;
    StoreProductTypeId storeProductTypeId = StoreProductTypeId::Unknown;

    static void Describe(engine::Schema<SkinsBattlepassPageType>& schema);
};

// Mutagen requirements and pages of the skins battle pass.
class SkinsBattlepassBalance {
public:
    int firstRewardRequirement = 50;
    int requirementStep = 10;
    int requirementStepIncrease = 0;
    std::vector<SkinsBattlepassPageType> pages{
        {SkinTypeId::Cowboy, SkinTypeId::Swimsuit, StoreProductTypeId::SkinsBattlepass_Outfit_01},
        {SkinTypeId::Barbarian, SkinTypeId::Fire, StoreProductTypeId::SkinsBattlepass_Outfit_02},
        {SkinTypeId::Toxic, SkinTypeId::Zombie, StoreProductTypeId::SkinsBattlepass_Outfit_03},
        {SkinTypeId::Cyber, SkinTypeId::Electric, StoreProductTypeId::SkinsBattlepass_Outfit_04},
    };

    static void Describe(engine::Schema<SkinsBattlepassBalance>& schema);
};

}  // namespace game
