/*
 * Registers the battle pass settings and the records of its pages with the schema. The pages
 * vector holds SkinsBattlepassPageType elements, so their three fields are described by that type
 * and the balance registers only the vector.
 */
#include "config/balance/SkinsBattlepassBalance.h"

#include "engine/schema/MemberField.h"

namespace game {

void SkinsBattlepassPageType::Describe(engine::Schema<SkinsBattlepassPageType>& schema) {
    CONFIG_MEMBER(schema, SkinsBattlepassPageType, freeSkinTypeId);
    CONFIG_MEMBER(schema, SkinsBattlepassPageType, premiumSkinTypeId);
    CONFIG_MEMBER(schema, SkinsBattlepassPageType, storeProductTypeId);
}

void SkinsBattlepassBalance::Describe(engine::Schema<SkinsBattlepassBalance>& schema) {
    CONFIG_MEMBER(schema, SkinsBattlepassBalance, firstRewardRequirement);
    CONFIG_MEMBER(schema, SkinsBattlepassBalance, requirementStep);
    CONFIG_MEMBER(schema, SkinsBattlepassBalance, requirementStepIncrease);
    CONFIG_MEMBER(schema, SkinsBattlepassBalance, pages);
}

}  // namespace game
