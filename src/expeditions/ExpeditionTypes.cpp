#include "expeditions/ExpeditionTypes.h"

#include "expeditions/ExpeditionUiElements.h"
#include "expeditions/bosses/BossAvatarWidget.h"
#include "expeditions/bosses/BossCardWidgets.h"
#include "expeditions/bosses/BossDifficultyButtonWidget.h"
#include "expeditions/bosses/BossDifficultySnapScrollView.h"
#include "expeditions/bosses/BossDifficultyWidget.h"
#include "expeditions/bosses/BossGuaranteedRewardsWidget.h"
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
#include "expeditions/chunks/ExpeditionChunk.h"
#include "expeditions/generation/ExpeditionLocationGenerator.h"
#include "expeditions/map/ExpeditionMapAreaInfoWidget.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/ExpeditionMapHubInfoWidget.h"
#include "expeditions/map/ExpeditionMapHubWidget.h"
#include "expeditions/map/ExpeditionMapZoneWidget.h"
#include "expeditions/map/buttons/ExpandableExpeditionsButton.h"
#include "expeditions/map/buttons/ExpandableTravelButton.h"
#include "expeditions/map/buttons/ExpeditionMapButton.h"
#include "expeditions/map/buttons/ExpeditionRepairableButtonWidget.h"
#include "expeditions/map/buttons/ExpeditionUniqueItemButtonWidget.h"
#include "expeditions/map/levels/ExpeditionLevelObjectiveWidget.h"
#include "expeditions/map/levels/ExpeditionZoneLevelWidget.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "expeditions/registries/LootUniqueItem.h"
#include "expeditions/scene/ExpeditionArriveTruck.h"
#include "expeditions/scene/ExpeditionOneWayTeleport.h"
#include "expeditions/scene/LastEnemiesWatchers.h"
#include "expeditions/scene/SpawnPointMarkers.h"
#include "expeditions/ui/BossDefeatedDialog.h"
#include "expeditions/ui/BossWidget.h"
#include "expeditions/ui/CollectedItemsList.h"
#include "expeditions/ui/ExpeditionBossFightResultWidget.h"
#include "expeditions/ui/ExpeditionCollectedResourcesMultiplier.h"
#include "expeditions/ui/ExpeditionCompletedDialog.h"
#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "expeditions/ui/ExpeditionResultDialog.h"
#include "expeditions/ui/ExpeditionResultDialogAnimations.h"
#include "expeditions/ui/GatesDialogs.h"
#include "expeditions/ui/LeaveExpeditionWidget.h"
#include "expeditions/ui/LootBadges.h"

namespace game {

void RegisterExpeditionTypes(engine::TypeRegistry& types) {
    types.Register<ExpeditionChunk>("ExpeditionChunk");
    types.Register<LootUniqueItem>("LootUniqueItem");
    types.Register<ExpeditionSingleObjectiveWidget>("ExpeditionSingleObjectiveWidget");
    types.Register<ExpeditionGameplayDialog>("ExpeditionGameplayDialog");
    types.Register<ExpeditionObjectivesWidget>("ExpeditionObjectivesWidget");
    types.Register<LeaveExpeditionWidget>("LeaveExpeditionWidget");
    types.Register<ExpeditionCompletedDialog>("ExpeditionCompletedDialog");
    types.Register<BossDefeatedDialog>("BossDefeatedDialog");
    types.Register<ExpeditionResultDialog>("ExpeditionResultDialog");
    types.Register<GatesDialogs>("GatesDialogs");
    types.Register<ExpeditionResultDialogAnimations>("ExpeditionResultDialogAnimations");
    types.Register<ExpeditionCollectedResourcesMultiplier>(
        "ExpeditionCollectedResourcesMultiplier");
    types.Register<BonusStickerWidget>("BonusStickerWidget");
    types.Register<BossWidget>("BossWidget");
    types.Register<CollectedLootWidget>("CollectedLootWidget");
    types.Register<CollectedResourcesWidget>("CollectedResourcesWidget");
    types.Register<ExpeditionBossFightResultWidget>("ExpeditionBossFightResultWidget");
    types.Register<VipBadgeWidget>("VipBadgeWidget");
    types.Register<ExpeditionLocationGenerator>("ExpeditionLocationGenerator");
    types.Register<ExpeditionArriveTruck>("ExpeditionArriveTruck");
    types.Register<ExpeditionMapDialog>("ExpeditionMapDialog");
    types.Register<ExpeditionMapZoneWidget>("ExpeditionMapZoneWidget");
    types.Register<ExpeditionMapHubWidget>("ExpeditionMapHubWidget");
    types.Register<ExpeditionMapAreaInfoWidget>("ExpeditionMapAreaInfoWidget");
    types.Register<ExpeditionMapHubInfoWidget>("ExpeditionMapHubInfoWidget");
    types.Register<ExpeditionZoneLevelsDialog>("ExpeditionZoneLevelsDialog");
    types.Register<ExpeditionZoneLevelWidget>("ExpeditionZoneLevelWidget");
    types.Register<ExpeditionLevelObjectiveWidget>("ExpeditionLevelObjectiveWidget");
    types.Register<ExpeditionMapButton>("ExpeditionMapButton");
    types.Register<ExpandableTravelButton>("ExpandableTravelButton");
    types.Register<ExpandableExpeditionsButton>("ExpandableExpeditionsButton");
    types.Register<ExpeditionUniqueItemButtonWidget>("ExpeditionUniqueItemButtonWidget");
    types.Register<ExpeditionRepairableButtonWidget>("ExpeditionRepairableButtonWidget");
    types.Register<ResourceEquipmentChestSpawnPoint>("ResourceEquipmentChestSpawnPoint");
    types.Register<UniqueItemSpawnPoint>("UniqueItemSpawnPoint");
    types.Register<ExpeditionOneWayTeleportEnter>("ExpeditionOneWayTeleportEnter");
    types.Register<ExpeditionOneWayTeleportExit>("ExpeditionOneWayTeleportExit");
    types.Register<LastEnemiesAggro>("LastEnemiesAggro");
    types.Register<LastEnemiesWaypoints>("LastEnemiesWaypoints");
    types.Register<ExpeditionBossDifficultyDialog>("ExpeditionBossDifficultyDialog");
    types.Register<BossAvatarWidget>("BossAvatarWidget");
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
    types.Register<BossLimitedResourceRewardWidget>("BossLimitedResourceRewardWidget");
    types.Register<BossLimitedEquipmentRewardWidget>("BossLimitedEquipmentRewardWidget");
    types.Register<ExpeditionBossTokensWidget>("ExpeditionBossTokensWidget");
    types.Register<ExpeditionBossTokensAnimation>("ExpeditionBossTokensAnimation");
}

}  // namespace game
