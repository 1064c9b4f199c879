/*
 * Opens the chest in a single pass: OnEnter clears away the popup, trigger and arrow, starts the
 * sound and the opening animation, has DropRewards mark, save and drop, then enters the used
 * state. The animation and the drops are started as detached tasks, so the state change does not
 * wait for them. DropRewards also guards against a second payout through the flag in the saved
 * record.
 */
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "expeditions/chests/ChestDrops.h"
#include "expeditions/chests/WorldGambleChestAnimator.h"
#include "expeditions/chests/WorldGambleChestModularPopup.h"
#include "expeditions/chests/WorldGambleChestStateMachine.h"
#include "expeditions/chests/states/GambleChestStateDeps.h"
#include "expeditions/registries/IChestRegistryService.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/WorldGambleChestModel.h"
#include "world/chests/IWorldChestsService.h"
#include "world/services/IWorldObjectsSaveService.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {

GambleChestOpeningState::GambleChestOpeningState(
    WorldGambleChestStateMachine& stateMachine, IConfigsService& configs,
    IItemsFactory& itemsFactory, IWorldChestsService& worldChestsService,
    IPlayerCoreFacade& playerCore, IInventory& inventory,
    IWorldObjectsSaveService& worldObjectsSaveService, IChestRegistryService& chestRegistryService,
    ISounds& sounds, ISaveDataService& saveDataService)
    : GambleChestState(stateMachine),
      configs_(configs),
      itemsFactory_(itemsFactory),
      worldChestsService_(worldChestsService),
      playerCore_(playerCore),
      inventory_(inventory),
      worldObjectsSaveService_(worldObjectsSaveService),
      chestRegistryService_(chestRegistryService),
      sounds_(sounds),
      saveDataService_(saveDataService) {}

void GambleChestOpeningState::OnEnter(WorldGambleChest& chest) {
    // Set before anything else, because both the animation and DropRewards read the colour from
    // this member.
    chestTypeId_ = chest.Model().RolledGambleChestTypeId();
    if (WorldGambleChestModularPopup* popup = chest.ModularPopup()) {
        popup->Hide();
        popup->DisableAllStates();
    }
    if (PlayerProximityTrigger* proximity = chest.PlayerProximityTriggerComponent()) {
        proximity->gameObject()->SetActive(false);
    }
    // An empty sound name means that the chest has no unlock sound.
    if (!chest.chestUnlockedSound.empty()) {
        sounds_.Play2D(chest.chestUnlockedSound);
    }
    if (WorldGambleChestAnimator* animator = chest.Animator()) {
        animator->HideArrow();
        animator->PlayOpen(chestTypeId_).Forget();
    }
    // Comes before the state change, so the record is already marked as dropped by the time the
    // used state is entered.
    DropRewards(chest);
    // Holds this state until OnEnter returns, as the change of state may release the machine's
    // reference to it.
    const std::shared_ptr<IState> keep = shared_from_this();
    stateMachine_.Enter<GambleChestUsedState>(chest_);
}

// The order matters: the flag is set, the id is added to the opened chests and the chest leaves
// the registry, and the save follows. Moving any of these record changes below the save would
// leave it out of what that save writes.
void GambleChestOpeningState::DropRewards(WorldGambleChest& chest) {
    WorldGambleChestModel& model = chest.Model();
    if (model.IsRewardsDropped()) {
        // The caller still goes on to the used state, so a chest already marked plays its opening
        // again but gives nothing.
        return;  // dropped before: never twice
    }
    model.SetRewardsDropped(true);
    worldObjectsSaveService_.AddToOpenChests(chest.ModelId());
    chestRegistryService_.Unregister(chest);
    // Saved before anything drops: a crash from here on cannot offer the drops again.
    saveDataService_.SaveLocalProgress(true);
    engine::log::Info("[WorldGambleChest] " + chest.ModelId() + " opened as " +
                      EnumText(chestTypeId_));

    // Position and facing are read once here, so the four kinds of drop share the same origin and
    // direction.
    const ChestDrops drops{&configs_,
                           &itemsFactory_,
                           &inventory_,
                           &playerCore_,
                           chest.transform()->Position(),
                           chest.transform()->Forward(),
                           kDropSource};
    // Scrap, equipment and gem amounts are looked up by colour; the perk booster amount is rolled
    // by ChestDrops without it.
    drops.DropScrap(worldChestsService_.GetGambleChestScrapRewardAmount(chestTypeId_)).Forget();
    drops.DropEquipment(worldChestsService_.GetGambleChestEquipmentRewardAmount(chestTypeId_))
        .Forget();
    drops.DropGems(worldChestsService_.GetGambleChestGemsRewardAmount(chestTypeId_)).Forget();
    drops.DropPerkBoosters(drops.RollPerkBoosterAmount()).Forget();
}

}  // namespace game
