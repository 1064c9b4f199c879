/*
 * Describes the battle pass data from the outside in: a configuration holds seasons, a season its
 * levels, a level its reward holders, and a holder one reward with an optional alternative. The
 * purchase sheet's looks are a separate asset. Nothing is validated or cross-checked here.
 */
#include "config/records/BattlepassConfig.h"

#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"

namespace game {

// All members are bound whatever the kind is, so the kind does not limit what the data may fill
// in. The header only forward-declares the resource and equipment types; the includes above
// complete them for the two references.
void BattlepassReward::Describe(engine::Schema<BattlepassReward>& s) {
    using R = BattlepassReward;
    s.Field("kind", &R::kind);
    s.Field("icon", &R::icon);
    s.Field("count", &R::count);
    s.Field("toolLevel", &R::toolLevel);
    s.Field("config", &R::config);
    s.Field("equipment", &R::equipment);
    s.Field("crateType", &R::crateType);
}

void BattlepassRewardHolder::Describe(engine::Schema<BattlepassRewardHolder>& s) {
    using H = BattlepassRewardHolder;
    s.Field("guid", &H::guid);
    s.Field("type", &H::type);
    // Stored on its own and not derived from the row the holder sits in, so moving a holder to
    // another row does not update it.
    s.Field("level", &H::level);
    s.Field("reward", &H::reward);
    s.Field("alternativeReward", &H::alternativeReward);
}

void BattlepassLevel::Describe(engine::Schema<BattlepassLevel>& s) {
    s.Field("rewards", &BattlepassLevel::rewards);
}

void BattlepassSeasonConfig::Describe(engine::Schema<BattlepassSeasonConfig>& s) {
    using C = BattlepassSeasonConfig;
    s.Field("seasonName", &C::seasonName);
    s.Field("art", &C::art);
    s.Field("artBackground", &C::artBackground);
    s.Field("purchaseArt", &C::purchaseArt);
    s.Field("guid", &C::guid);
    s.Field("daysInSeason", &C::daysInSeason);
    // Order carries the level number: row 0 is level 1, and a row inserted at the front turns the
    // old level 1 into level 2.
    s.Field("levels", &C::levels);
}

void BattlepassConfig::Describe(engine::Schema<BattlepassConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("seasons", &BattlepassConfig::seasons);
    // Uses the same record type as the timed seasons, so a change to the season's description
    // affects both lists.
    s.Field("yearSeasons", &BattlepassConfig::yearSeasons);
}

void BattlepassPurchaseWidgetConfig::Describe(engine::Schema<BattlepassPurchaseWidgetConfig>& s) {
    using C = BattlepassPurchaseWidgetConfig;
    s.Base<engine::NamedAsset>();
    s.Field("bigRewardSize", &C::bigRewardSize);
    s.Field("smallRewardSize", &C::smallRewardSize);
    // Unlike the two sizes, the offset has no initial value in the record itself; it relies on
    // Vector2's own default.
    s.Field("amountTextOffset", &C::amountTextOffset);
    s.Field("bigRewardPremiumBackgroundSprite", &C::bigRewardPremiumBackgroundSprite);
    s.Field("bigRewardEliteBackgroundSprite", &C::bigRewardEliteBackgroundSprite);
    s.Field("smallRewardPremiumBackgroundSprite", &C::smallRewardPremiumBackgroundSprite);
    s.Field("smallRewardEliteBackgroundSprite", &C::smallRewardEliteBackgroundSprite);
    s.Field("premiumGlowColor", &C::premiumGlowColor);
    s.Field("premiumRaysColor", &C::premiumRaysColor);
    s.Field("eliteGlowColor", &C::eliteGlowColor);
    s.Field("eliteRaysColor", &C::eliteRaysColor);
}

}  // namespace game
