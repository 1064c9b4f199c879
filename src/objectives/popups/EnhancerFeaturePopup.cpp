/*
 * Supplies the texts and the claim action for the enhancer's two-page conversation, which the base
 * class builds. The claim first works out the packs and opens the dialog, then waits kGrantDelay
 * before granting them. The checkpoint completed at the end is the one EnhancerNewFeature tests
 * before starting the conversation, so completing it stops further introductions.
 */
#include "objectives/popups/EnhancerFeaturePopup.h"

#include "config/IConfigsService.h"
#include "economy/resources/IRewardService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/ShopGroupType.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "items/enhancer/EnhancerDialog.h"
#include "objectives/popups/StarterPacks.h"

namespace game {

EnhancerFeaturePopup::EnhancerFeaturePopup(IPopupFactory& popupFactory, IAssets& assets,
                                           ILocalizationService& localization,
                                           IRewardService& rewardService,
                                           IConfigsService& configsService, IInventory& inventory,
                                           IUIManager& uiManager, ICheckpointService& checkpoints,
                                           ICoroutineRunner& coroutineRunner,
                                           IShopManager& shopManager)
    : NpcFeaturePopup(NpcTypeId::Enhancer, SpeechBubbleNewFeatureType::EnhancerNewFeature,
                      popupFactory, assets, localization, configsService),
      rewardService_(rewardService),
      configsService_(configsService),
      inventory_(inventory),
      uiManager_(uiManager),
      checkpoints_(checkpoints),
      coroutineRunner_(coroutineRunner),
      shopManager_(shopManager) {}

// The first entry is the page title, used by the base without a localization lookup; the other two
// are localization keys for the introduction and claim pages.
NpcFeaturePopup::Texts EnhancerFeaturePopup::PageTexts() {
    // The enhancer's name is shown as it stands.
    return {"ENHANCER", "ENHANCER_TALK_NEW_FEATURE", "ENHANCER_TALK_CLAIM_REWARD"};
}

// The packs are fixed at the click, from the inventory and config of that moment, and moved into
// the delayed callback. A missing dialog is logged but does not hold back the reward.
void EnhancerFeaturePopup::OnClaimClicked() {
    auto packs = StarterPacks(
        inventory_, configsService_.RemoteGameConfig().trinketsBalance.trinketFirstTimeRewards,
        "EnhancerFeaturePopup");
    EnhancerDialog* dialog = uiManager_.GetDialog<EnhancerDialog>();
    if (dialog != nullptr) {
        uiManager_.OpenDialog(*dialog);
    } else {
        engine::log::Error("[EnhancerFeaturePopup] the scene has no EnhancerDialog to open");
    }
    // Stoppable: a scene change inside the wait grants nothing, so the claim comes again.
    coroutineRunner_.Delay(kGrantDelay, [this, packs = std::move(packs)] {
        // The grant comes before UpdateView so that the dialog redraws with the new items, and
        // before the checkpoint so that the step is not marked done while the reward is still
        // pending.
        rewardService_.GrantRewards(packs, kRewardSource);
        // The dialog is looked up again instead of captured, since the pointer from before the
        // wait may no longer hold.
        if (EnhancerDialog* shown = uiManager_.GetDialog<EnhancerDialog>()) {
            shown->UpdateView();
        }
        checkpoints_.CompleteCheckpoint(kRewardCheckpoint);
        shopManager_.SetGroupNotificationViewed(ShopGroupType::EnhancerPacks, false);
    });
}

}  // namespace game
