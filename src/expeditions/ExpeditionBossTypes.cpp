/*
 * Enters the boss choice and boss reward components, with the last-enemies waypoints, into the
 * type registry it is handed. It keeps no state and is called by RegisterExpeditionTypes, after
 * the map group and before the chest group. The widget headers are included in full because
 * Register is instantiated here for each type.
 */
#include "expeditions/ExpeditionTypeGroups.h"

#include "engine/schema/TypeRegistry.h"
#include "expeditions/bosses/BossAvatarWidget.h"
#include "expeditions/bosses/BossCardWidgets.h"
#include "expeditions/bosses/BossDifficultyButtonWidget.h"
#include "expeditions/bosses/BossDifficultySnapScrollView.h"
#include "expeditions/bosses/BossDifficultyWidget.h"
#include "expeditions/bosses/BossGuaranteedRewardsWidget.h"
#include "expeditions/bosses/BossInfoWidget.h"
#include "expeditions/bosses/BossLimitedRewardTiles.h"
#include "expeditions/bosses/BossLimitedRewardsWidget.h"
#include "expeditions/bosses/BossRequirementsWidget.h"
#include "expeditions/bosses/BossSelectorWidget.h"
#include "expeditions/bosses/DropInfoWidget.h"
#include "expeditions/bosses/EnterBossFightWidget.h"
#include "expeditions/bosses/ExpeditionBossDifficultyDialog.h"
#include "expeditions/bosses/ExpeditionBossTokensAnimation.h"
#include "expeditions/bosses/ExpeditionBossTokensWidget.h"
#include "expeditions/bosses/RareLootInfoTooltip.h"
#include "expeditions/scene/LastEnemiesWatchers.h"

namespace game {

// Each name is a plain string that repeats its class name. Renaming a class therefore does not
// rename its entry, and a changed string is a different name to whatever looks the type up.
void RegisterExpeditionBossTypes(engine::TypeRegistry& types) {
    // Its counterpart LastEnemiesAggro is entered by the map group, so look in both lists before
    // adding a type from the last-enemies header.
    types.Register<LastEnemiesWaypoints>("LastEnemiesWaypoints");
    types.Register<ExpeditionBossDifficultyDialog>("ExpeditionBossDifficultyDialog");
    types.Register<BossAvatarWidget>("BossAvatarWidget");
    // A call covers just the type it names, so this avatar needs its own entry beside
    // BossAvatarWidget.
    types.Register<BossExpeditionAvatarWidget>("BossExpeditionAvatarWidget");
    types.Register<BossStickersWidget>("BossStickersWidget");
    types.Register<BossSelectorWidget>("BossSelectorWidget");
    types.Register<RareLootInfoTooltip>("RareLootInfoTooltip");
    types.Register<DropInfoWidget>("DropInfoWidget");
    types.Register<BossDifficultyWidget>("BossDifficultyWidget");
    types.Register<BossDifficultyButtonWidget>("BossDifficultyButtonWidget");
    types.Register<BossDifficultySnapScrollView>("BossDifficultySnapScrollView");
    types.Register<BossRequirementsWidget>("BossRequirementsWidget");
    types.Register<EnterBossFightWidget>("EnterBossFightWidget");
    types.Register<BossLimitedRewardsWidget>("BossLimitedRewardsWidget");
    types.Register<BossGuaranteedRewardsWidget>("BossGuaranteedRewardsWidget");
    // Resource and equipment rewards are separate types with separate names, and neither entry
    // stands in for the other.
    types.Register<BossLimitedResourceRewardWidget>("BossLimitedResourceRewardWidget");
    types.Register<BossLimitedEquipmentRewardWidget>("BossLimitedEquipmentRewardWidget");
    types.Register<ExpeditionBossTokensWidget>("ExpeditionBossTokensWidget");
    types.Register<ExpeditionBossTokensAnimation>("ExpeditionBossTokensAnimation");
    types.Register<BossInfoWidget>("BossInfoWidget");
    types.Register<BossTooltip>("BossTooltip");
}

}  // namespace game
