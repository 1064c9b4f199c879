/*
 * Plays the figure's idle clip when enabled and switches to the claim clip each time the inventory
 * reports added soft currency; a delayed call then brings the idle clip back. Construct must run
 * before OnEnable: without an inventory the figure still idles, but it is not subscribed until it
 * is enabled again.
 */
#include "shop/merchant/MerchantUIAnimations.h"

#include "engine/di/Instantiator.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/Resource.h"

namespace game {

void MerchantUIAnimations::Describe(engine::Schema<MerchantUIAnimations>& s) {
    s.Field("animationPlayer", &MerchantUIAnimations::animationPlayer);
    s.Field("idleAnimationClip", &MerchantUIAnimations::idleAnimationClip);
    s.Field("claimAnimationClip", &MerchantUIAnimations::claimAnimationClip);
}

void MerchantUIAnimations::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MerchantUIAnimations::Construct);
}

void MerchantUIAnimations::Construct(IInventory& inventory) {
    inventory_ = &inventory;
}

void MerchantUIAnimations::OnEnable() {
    if (inventory_ != nullptr) {
        resourceAdded_ = engine::ScopedSubscription(
            inventory_->OnResourceAdded(), [this](Resource& resource, int) {
                // Other resources come through the same event and leave the current clip alone.
                if (resource.Key() == Constants::SOFT_CURRENCY_KEY) {
                    PlayClaim();
                }
            });
    }
    PlayIdle();
}

void MerchantUIAnimations::OnDisable() {
    resourceAdded_ = {};
}

void MerchantUIAnimations::OnDestroy() {
    backToIdle_.Kill();
}

void MerchantUIAnimations::PlayIdle() {
    claiming_ = false;
    if (animationPlayer && idleAnimationClip.clip.Get() != nullptr) {
        animationPlayer->Play(idleAnimationClip, 0.0F);
    }
}

void MerchantUIAnimations::PlayClaim() {
    claiming_ = true;
    if (animationPlayer && claimAnimationClip.clip.Get() != nullptr) {
        animationPlayer->Play(claimAnimationClip);
    }
    // Coins arriving during a claim restart the wait. With a 2 second clip and coins at 0 and 1.5
    // seconds, the first call would cut the second claim off at 2; killing it moves the return to
    // 3.5.
    backToIdle_.Kill();
    backToIdle_ = engine::TweenManager::Current()
                      .DelayedCall(
                          claimAnimationClip.MaximumDuration(), [this] { PlayIdle(); }, true)
                      .SetLink(Watch());
}

}  // namespace game
