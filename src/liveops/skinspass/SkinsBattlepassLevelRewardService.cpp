/*
 * Decides whether a level's free or premium reward may be claimed, and carries the claim out. The
 * checks combine the mutagen held, the store purchase and the saved claims; TryClaim repeats them
 * itself, so callers need not ask first.
 */
#include "liveops/skinspass/SkinsBattlepassLevelRewardService.h"

#include "economy/resources/IRewardService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "liveops/skinspass/SkinsBattlepassCalculatorService.h"

namespace game {

bool SkinsBattlepassLevelRewardService::IsEnoughMutagenForReward(
    const SkinsBattlepassLevelRewardInfo& info) {
    // The threshold is the sum over all levels up to this one: level 2 compares the held amount
    // with the needs of levels 0, 1 and 2 together.
    return HeldMutagen(inventory_) >=
           calculator_.CalculateRequiredAccumulativeMutagenForLevel(info.levelIndex);
}

bool SkinsBattlepassLevelRewardService::IsRewardClaimed(
    const SkinsBattlepassLevelRewardInfo& info) {
    return saveService_.IsLevelRewardClaimed(info);
}

bool SkinsBattlepassLevelRewardService::IsRewardCanBeClaimedWithPremium(
    const SkinsBattlepassLevelRewardInfo& info) {
    // A reward of another type than Premium passes without asking the store.
    return info.rewardTypeId != SkinsBattlepassRewardTypeId::Premium ||
           storeFacade_.IsPurchased(info.storeProductTypeId);
}

bool SkinsBattlepassLevelRewardService::IsRewardCanBeClaimed(
    const SkinsBattlepassLevelRewardInfo& info) {
    return IsEnoughMutagenForReward(info) && IsRewardCanBeClaimedWithPremium(info) &&
           !IsRewardClaimed(info);
}

SkinsBattlepassClaimResultTypeId SkinsBattlepassLevelRewardService::TryClaim(
    const SkinsBattlepassLevelRewardInfo& info) {
    // The order of checks picks the reason reported: an unpaid premium level that is also short of
    // mutagen gives PremiumPassNotPurchased.
    if (IsRewardClaimed(info)) {
        return SkinsBattlepassClaimResultTypeId::AlreadyClaimed;
    }
    if (!IsRewardCanBeClaimedWithPremium(info)) {
        return SkinsBattlepassClaimResultTypeId::PremiumPassNotPurchased;
    }
    if (!IsEnoughMutagenForReward(info)) {
        return SkinsBattlepassClaimResultTypeId::NotEnoughMutagen;
    }
    saveService_.SaveLevelClaimedReward(info);
    rewardService_.GrantReward(info.reward, kRewardSource);
    saveService_.Store();
    return SkinsBattlepassClaimResultTypeId::Success;
}

}  // namespace game
