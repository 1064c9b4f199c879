/*
 * Pairs the C++ record types for progress features and on-screen presentation with the text names
 * the type registry knows them by. Every entry here uses the type's own name, but that name is a
 * separate string literal, so renaming a class does not rename its record.
 */
#include "config/ConfigRecords.h"

namespace game {

// The records of battle passes, challenges, unlocks and presentation.
void RegisterProgressConfigTypes(engine::TypeRegistry& types) {
    types.Register<FontConfig>("FontConfig");
    types.Register<BattlepassConfig>("BattlepassConfig");
    types.Register<BattlepassPurchaseWidgetConfig>("BattlepassPurchaseWidgetConfig");
    types.Register<PlayerBonusDatabase>("PlayerBonusDatabase");
    types.Register<ChallengeConfig>("ChallengeConfig");
    types.Register<ChallengeRewardConfig>("ChallengeRewardConfig");
    types.Register<NotificationsInfoConfig>("NotificationsInfoConfig");
    types.Register<TapAnimationConfig>("TapAnimationConfig");
    types.Register<FeatureUnlockConfig>("FeatureUnlockConfig");
    types.Register<SkinsBattlepassColumnConfig>("SkinsBattlepassColumnConfig");
    types.Register<RaceEventPlaceRewardConfig>("RaceEventPlaceRewardConfig");
    types.Register<NewFeatureConfig>("NewFeatureConfig");
}

}  // namespace game
