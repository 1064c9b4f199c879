/*
 * Chooses the clip the merchant character plays and chains clips through one delayed call,
 * clipOver_. Construct stores the services and starts either the help loop or idle; Update then
 * polls the objective and switches to idle once it is completed. OnEnable listens for sales and
 * for the building's assembly: an assembly plays its clip at once, while a sale first waits for
 * the dialog to close. Each new timer kills the one before it, so at most one follow-up step is
 * pending.
 */
#include "shop/merchant/MerchantAnimations.h"

#include "economy/merchant/IMerchantShop.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "shop/merchant/MerchantDialog.h"

namespace game {

void MerchantAnimations::Describe(engine::Schema<MerchantAnimations>& s) {
    s.Field("animationPlayer", &MerchantAnimations::animationPlayer);
    s.Field("idleAnimation", &MerchantAnimations::idleAnimation);
    s.Field("soldAnimation", &MerchantAnimations::soldAnimation);
    s.Field("cheerAnimation", &MerchantAnimations::cheerAnimation);
    s.Field("helpAnimation", &MerchantAnimations::helpAnimation);
    s.Field("helpIdleAnimation", &MerchantAnimations::helpIdleAnimation);
    s.Field("investigateMerchantObjective", &MerchantAnimations::investigateMerchantObjective);
    s.Field("repairableBuildingToObserve", &MerchantAnimations::repairableBuildingToObserve);
}

void MerchantAnimations::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MerchantAnimations::Construct);
}

void MerchantAnimations::Construct(IMerchantShop& merchantShop, IUIManager& uiManager,
                                   ICompletedObjectives& completedObjectives) {
    merchantShop_ = &merchantShop;
    uiManager_ = &uiManager;
    objectives_ = &completedObjectives;
    // objectives_ has to be stored before this call, because ObjectiveCompleted answers false
    // without it. The result is kept so that Update reacts only to the change from open to
    // completed.
    objectiveWasCompleted_ = ObjectiveCompleted();
    if (objectiveWasCompleted_) {
        StartIdle();
    } else {
        PlayHelp();
    }
}

// An empty objective id counts as not completed, so a merchant without one stays in its help
// state.
bool MerchantAnimations::ObjectiveCompleted() const {
    return objectives_ != nullptr && !investigateMerchantObjective.empty() &&
           objectives_->IsObjectiveCompleted(investigateMerchantObjective);
}

void MerchantAnimations::OnEnable() {
    // Dropping the old listeners first keeps a repeated enable from handling each event twice.
    subscriptions_.Clear();
    if (merchantShop_ != nullptr) {
        subscriptions_.Add(merchantShop_->OnResourceSell(),
                           [this](const std::string&) { SoldOnNextClose(); });
    }
    if (RepairableBuildingBehaviour* building = repairableBuildingToObserve.Get()) {
        subscriptions_.Add(building->OnAssembleCompleted,
                           [this] { PlayOnce(cheerAnimation, false); });
    }
}

void MerchantAnimations::OnDisable() {
    subscriptions_.Clear();
}

// Ends both things that can still call back into this object, the clip timer and the wait for the
// dialog's close. OnDisable leaves these two running.
void MerchantAnimations::OnDestroy() {
    clipOver_.Kill();
    dialogClosed_ = {};
    waitingForClose_ = false;
}

void MerchantAnimations::Update() {
    // Once the flag is set, the objective is no longer queried here, which makes this a one-time
    // switch.
    if (!objectiveWasCompleted_ && ObjectiveCompleted()) {
        objectiveWasCompleted_ = true;
        clipOver_.Kill();
        Play(idleAnimation);
    }
}

// Without a player or a clip nothing plays, but the callers still start their timers, so the
// sequence moves on.
void MerchantAnimations::Play(const engine::ClipTransition& clip) {
    if (animationPlayer && clip.clip.Get() != nullptr) {
        animationPlayer->Play(clip);
    }
}

void MerchantAnimations::StartIdle() {
    if (!soldAnimationPlaying_) {
        Play(idleAnimation);
    }
}

// Hands over to PlayHelpIdle after the clip's longest duration, and PlayHelpIdle hands back the
// same way. With clips of 2 s and 3 s, help starts at 0 s, help idle at 2 s and help again at 5 s.
// The check inside each callback ends the loop once the objective is completed.
void MerchantAnimations::PlayHelp() {
    Play(helpAnimation);
    clipOver_.Kill();
    clipOver_ = engine::TweenManager::Current()
                    .DelayedCall(helpAnimation.MaximumDuration(),
                                 [this] {
                                     if (!objectiveWasCompleted_) {
                                         PlayHelpIdle();
                                     }
                                 })
                    .SetLink(Watch());
}

void MerchantAnimations::PlayHelpIdle() {
    Play(helpIdleAnimation);
    clipOver_.Kill();
    clipOver_ = engine::TweenManager::Current()
                    .DelayedCall(helpIdleAnimation.MaximumDuration(),
                                 [this] {
                                     if (!objectiveWasCompleted_) {
                                         PlayHelp();
                                     }
                                 })
                    .SetLink(Watch());
}

void MerchantAnimations::SoldOnNextClose() {
    if (waitingForClose_ || uiManager_ == nullptr) {
        return;
    }
    MerchantDialog* dialog = uiManager_->GetDialog<MerchantDialog>();
    if (dialog == nullptr) {
        engine::log::Error("[MerchantAnimations] no MerchantDialog is registered");
        return;
    }
    // Raised only after a dialog was found, so a failed lookup leaves the next sale free to try
    // again.
    waitingForClose_ = true;
    dialogClosed_ = engine::ScopedSubscription(dialog->OnClosed, [this] {
        waitingForClose_ = false;
        dialogClosed_ = {};
        PlayOnce(soldAnimation, true);
    });
}

void MerchantAnimations::PlayOnce(const engine::ClipTransition& clip, bool sold) {
    Play(clip);
    // This line can raise the flag but not lower it: a cheer that starts during a sold gesture
    // gives true || false, so the flag stays up until the cheer's timer ends.
    soldAnimationPlaying_ = soldAnimationPlaying_ || sold;
    clipOver_.Kill();
    clipOver_ = engine::TweenManager::Current()
                    .DelayedCall(clip.MaximumDuration(),
                                 [this] {
                                     // Has to be cleared before StartIdle, which does nothing
                                     // while the flag is set.
                                     soldAnimationPlaying_ = false;
                                     StartIdle();
                                 })
                    .SetLink(Watch());
}

}  // namespace game
