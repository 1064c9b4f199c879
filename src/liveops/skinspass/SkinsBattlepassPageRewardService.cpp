/*
 * Handles the claim of a page's skin, which depends on the resource named in the skin's own
 * configuration and not on the level track. TryClaimPageReward runs the checks, then records the
 * claim and stores it; the amounts come from the skin configuration and the inventory.
 */
#include "liveops/skinspass/SkinsBattlepassPageRewardService.h"

#include "config/IConfigsService.h"
#include "config/records/SkinConfig.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "persistence/records/Resource.h"

namespace game {

bool SkinsBattlepassPageRewardService::IsMutagenEnoughForReward(
    const SkinsBattlepassPageRewardInfo& info) {
    // The configuration check is needed because both amounts fall back to 0 without one, and 0 >=
    // 0 would count as enough.
    if (IsRewardClaimed(info) || configsService_.GetSkinConfig(info.skinTypeId) == nullptr) {
        return false;
    }
    return GetAcquiredShardAmount(info.skinTypeId) >= GetRequiredShardAmount(info.skinTypeId);
}

SkinsBattlepassClaimResultTypeId SkinsBattlepassPageRewardService::TryClaimPageReward(
    const SkinsBattlepassPageRewardInfo& info) {
    // Must come before the amount check, which also returns false for a claimed reward and would
    // turn the answer into NotEnoughMutagen.
    if (IsRewardClaimed(info)) {
        return SkinsBattlepassClaimResultTypeId::AlreadyClaimed;
    }
    if (!IsPremiumPurchased(info)) {
        return SkinsBattlepassClaimResultTypeId::PremiumPassNotPurchased;
    }
    // A skin without configuration ends here too, reported as NotEnoughMutagen.
    if (!IsMutagenEnoughForReward(info)) {
        return SkinsBattlepassClaimResultTypeId::NotEnoughMutagen;
    }
    saveService_.SavePageClaimedReward(info);
    saveService_.Store();
    return SkinsBattlepassClaimResultTypeId::Success;
}

bool SkinsBattlepassPageRewardService::IsRewardClaimed(const SkinsBattlepassPageRewardInfo& info) {
    return saveService_.IsPageRewardClaimed(info);
}

bool SkinsBattlepassPageRewardService::IsPremiumPurchased(
    const SkinsBattlepassPageRewardInfo& info) {
    return info.rewardTypeId != SkinsBattlepassRewardTypeId::Premium ||
           storeFacade_.IsPurchased(info.storeProductTypeId);
}

int SkinsBattlepassPageRewardService::GetAcquiredShardAmount(SkinTypeId skin) {
    const auto config = configsService_.GetSkinConfig(skin);
    // Each link may be missing: no configuration, no resource reference or no held entry all give
    // 0.
    const ResourceBaseConfig* resource =
        config != nullptr ? config->requiredResource.Get() : nullptr;
    const Resource* held = resource != nullptr ? inventory_.GetResource(resource->key) : nullptr;
    return held != nullptr ? held->Amount() : 0;
}

int SkinsBattlepassPageRewardService::GetRequiredShardAmount(SkinTypeId skin) {
    const auto config = configsService_.GetSkinConfig(skin);
    return config != nullptr ? config->requiredAmount : 0;
}

}  // namespace game
