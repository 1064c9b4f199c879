/*
 * Pays out a starter pack when the speech bubble on the same game object reaches a chosen stage.
 * Construct stores the services and subscribes to the bubble's stage changes; the handler then
 * checks the stage and the checkpoint before granting. The completed checkpoint is what keeps the
 * grant from repeating, as the component holds no flag of its own. A scene change ends both
 * subscriptions.
 */
#include "hub/npcs/EnhancerSpeechBubbleResourceReward.h"

#include "config/IConfigsService.h"
#include "economy/resources/IRewardService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/npcs/NpcSequenceElementSpeechBubbleTitleAndButton.h"
#include "objectives/popups/EnhancerFeaturePopup.h"
#include "objectives/popups/StarterPacks.h"

namespace game {

void EnhancerSpeechBubbleResourceReward::Describe(
    engine::Schema<EnhancerSpeechBubbleResourceReward>& s) {
    using C = EnhancerSpeechBubbleResourceReward;
    s.Field("checkpoint", &C::checkpoint);
    s.Field("speechBubbleIndex", &C::speechBubbleIndex);
    s.Field("grantCharms", &C::grantCharms);
    s.Field("grantOnAllStagesCompleted", &C::grantOnAllStagesCompleted);
}

void EnhancerSpeechBubbleResourceReward::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &EnhancerSpeechBubbleResourceReward::Construct);
}

void EnhancerSpeechBubbleResourceReward::Construct(ISceneService& sceneService,
                                                   ICheckpointService& checkpoints,
                                                   IRewardService& rewardService,
                                                   IConfigsService& configsService,
                                                   IInventory& inventory) {
    // The services are stored before the subscription is made, because the stage handler uses them
    // without null checks.
    checkpoints_ = &checkpoints;
    rewardService_ = &rewardService;
    configsService_ = &configsService;
    inventory_ = &inventory;
    auto* bubble = gameObject()->GetComponent<NpcSequenceElementSpeechBubbleTitleAndButton>();
    if (bubble == nullptr) {
        engine::log::Error("[EnhancerSpeechBubbleResourceReward] " + gameObject()->Name() +
                           " has no speech-bubble stage beside it; it grants nothing");
        return;
    }
    stageChanged_ = engine::ScopedSubscription(bubble->OnStageIndexChanged(),
                                               [this](int index) { OnStageIndexChanged(index); });
    sceneChange_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
}

// Runs from the scene change handler itself, so it also releases the subscription that called it.
void EnhancerSpeechBubbleResourceReward::Unsubscribe() {
    stageChanged_.Reset();
    sceneChange_.Reset();
}

void EnhancerSpeechBubbleResourceReward::OnStageIndexChanged(int index) {
    // The stage must match exactly: with speechBubbleIndex 2, a change to 1 or 3 grants nothing.
    // The checkpoint test then stops a second grant when the player comes back to stage 2.
    if (index != speechBubbleIndex || checkpoints_->IsCheckpointCompleted(checkpoint)) {
        return;
    }
    // Completed before the grant, so a stage change raised while the rewards are handed out meets
    // a checkpoint already marked.
    checkpoints_->CompleteCheckpoint(checkpoint);
    // Read at the moment of the grant, so the amounts come from the configuration then in force
    // and not from the one present at injection.
    const TrinketsBalance& balance = configsService_->RemoteGameConfig().trinketsBalance;
    rewardService_->GrantRewards(
        StarterPacks(*inventory_,
                     grantCharms ? balance.charmFirstTimeRewards : balance.trinketFirstTimeRewards,
                     "EnhancerSpeechBubbleResourceReward"),
        EnhancerFeaturePopup::kRewardSource);
}

}  // namespace game
