/*
 * Enters the expedition's dialogs, result widgets and loot components into a type registry, then
 * has three further groups add theirs. It is the entry point for the whole set: one call fills the
 * registry, and nothing here registers itself at start-up. The types listed directly are those
 * that belong to none of the map, boss or chest groups.
 */
#include "expeditions/ExpeditionTypes.h"

#include "expeditions/ExpeditionTypeGroups.h"
#include "expeditions/ExpeditionUiElements.h"
#include "expeditions/chunks/ExpeditionChunk.h"
#include "expeditions/registries/LootUniqueItem.h"
#include "expeditions/ui/BossDefeatedDialog.h"
#include "expeditions/ui/BossWidget.h"
#include "expeditions/ui/CollectedItemsList.h"
#include "expeditions/ui/ExpeditionBossFightResultWidget.h"
#include "expeditions/ui/ExpeditionCollectedResourcesMultiplier.h"
#include "expeditions/ui/ExpeditionCompletedDialog.h"
#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "expeditions/ui/ExpeditionObjectivesWidget.h"
#include "expeditions/ui/ExpeditionResultDialog.h"
#include "expeditions/ui/ExpeditionResultDialogAnimations.h"
#include "expeditions/ui/GatesDialogs.h"
#include "expeditions/ui/LeaveExpeditionWidget.h"
#include "expeditions/ui/LootBadges.h"

namespace game {

// Without an argument the global registry is filled; a caller can pass another one to keep the
// entries apart.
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
    // The name is the full class name here too, merely wrapped onto its own line.
    types.Register<ExpeditionCollectedResourcesMultiplier>(
        "ExpeditionCollectedResourcesMultiplier");
    types.Register<BonusStickerWidget>("BonusStickerWidget");
    types.Register<BossWidget>("BossWidget");
    types.Register<CollectedLootWidget>("CollectedLootWidget");
    types.Register<CollectedResourcesWidget>("CollectedResourcesWidget");
    types.Register<ExpeditionBossFightResultWidget>("ExpeditionBossFightResultWidget");
    // The same registry reference goes to each group, so a type listed in two of them would be
    // registered twice. Put a new type in one list only.
    RegisterExpeditionMapTypes(types);
    RegisterExpeditionBossTypes(types);
    RegisterExpeditionChestTypes(types);
}

}  // namespace game
