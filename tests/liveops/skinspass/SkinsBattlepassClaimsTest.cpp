/*
 * Checks when a reward of the skins pass can be claimed and what a claim leaves behind. A test
 * puts resources into the rig's inventory, marks an outfit as bought in its store, takes a reward
 * from the page information and tries to claim it. Level rewards go by the Mutagen held and page
 * skins by their own puzzle pieces; both require premium rewards to have their outfit. What is
 * held is a threshold and not a price, so the amounts are the same after a claim.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/liveops/skinspass/SkinsBattlepassRig.h"

namespace game::skinspass_test {
namespace {

using Result = SkinsBattlepassClaimResultTypeId;
using Type = SkinsBattlepassRewardTypeId;

// One attempt on level 1 of page 0: what is held and owned beforehand, and the answer expected.
struct LevelClaimCase {
    std::string name;
    Type type;
    bool outfitBought;
    int mutagen;
    bool claimedBefore;
    Result expected;
};

// Cases that break two rules at once fix the order. Premium unbought with 0 Mutagen reports the
// missing pass, and premium unbought but claimed before reports the earlier claim. 109 against 110
// shows that the exact amount is enough.
TEST(SkinsBattlepassLevelClaims, RefusalsComeInOrderClaimedThenPremiumThenMutagen) {
    // Level 1 needs 110 held.
    const std::vector<LevelClaimCase> cases{
        {"premium unbought, enough", Type::Premium, false, 5000, false,
         Result::PremiumPassNotPurchased},
        {"premium unbought, short", Type::Premium, false, 0, false,
         Result::PremiumPassNotPurchased},
        {"premium bought, short", Type::Premium, true, 109, false, Result::NotEnoughMutagen},
        {"premium bought, exact", Type::Premium, true, 110, false, Result::Success},
        {"free, short", Type::Free, false, 109, false, Result::NotEnoughMutagen},
        {"free, exact", Type::Free, false, 110, false, Result::Success},
        {"free, claimed before", Type::Free, false, 110, true, Result::AlreadyClaimed},
        {"premium unbought, claimed before", Type::Premium, false, 110, true,
         Result::AlreadyClaimed},
    };
    for (const auto& c : cases) {
        SkinsPassRig rig;
        const SkinsBattlepassLevelInfo level = rig.pages.GetPageInfo(0).levels[1];
        const auto& reward =
            c.type == Type::Free ? level.freeLevelReward : level.premiumLevelReward;
        if (c.claimedBefore) {
            // Written straight to the save, so the case begins with a claim that granted nothing
            // and the grant count below stays 0.
            rig.saveService.SaveLevelClaimedReward(reward);
        }
        if (c.outfitBought) {
            rig.store.owned.insert(StoreProductTypeId::SkinsBattlepass_Outfit_01);
        }
        rig.Hold("Mutagen", c.mutagen);
        EXPECT_EQ(rig.levels.TryClaim(reward), c.expected) << c.name;
        EXPECT_EQ(rig.rewards.grants.size(), c.expected == Result::Success ? 1U : 0U) << c.name;
        // Holds for successful claims too: the Mutagen is not spent.
        EXPECT_EQ(rig.inventory.Amount("Mutagen"), c.mutagen) << c.name;
    }
}

TEST(SkinsBattlepassLevelClaims, AClaimPaysOnceMarksOnlyItsOwnTypeAndReachesStorageAtOnce) {
    SkinsPassRig rig;
    rig.Hold("Mutagen", 110);
    const SkinsBattlepassLevelInfo level = rig.pages.GetPageInfo(0).levels[1];
    ASSERT_EQ(rig.levels.TryClaim(level.freeLevelReward), Result::Success);
    EXPECT_EQ(rig.levels.TryClaim(level.freeLevelReward), Result::AlreadyClaimed);
    EXPECT_EQ(rig.rewards.grants,
              std::vector<std::string>{"2 SkinPuzzlePieceCowboy (skin_battlepass_reward)"});
    // One save for two attempts: the refused second claim does not write again.
    EXPECT_EQ(rig.saves.localPasses, std::vector<bool>{true});
    ASSERT_EQ(rig.Claims().claimedLevelRewards.size(), 1U);
    EXPECT_EQ(rig.Claims().claimedLevelRewards[0].levelIndex, 1);
    EXPECT_EQ(rig.Claims().claimedLevelRewards[0].rewardTypeId, Type::Free);
    // A claim is stored by level and type, so neither the premium reward of the same level nor the
    // free one of level 0 counts as claimed.
    EXPECT_FALSE(rig.levels.IsRewardClaimed(level.premiumLevelReward));
    EXPECT_FALSE(rig.levels.IsRewardClaimed(rig.pages.GetPageInfo(0).levels[0].freeLevelReward));
}

TEST(SkinsBattlepassLevelClaims, BuyingTheOutfitMakesEveryMetPremiumLevelOfItsPageClaimable) {
    SkinsPassRig rig;
    rig.Hold("Mutagen", 950);
    // Counts the page's premium rewards that could be claimed right now; it reads the rig by
    // reference, so it can be called again after the purchase.
    auto claimable = [&rig](int page) {
        int count = 0;
        for (const auto& level : rig.pages.GetPageInfo(page).levels) {
            count += rig.levels.IsRewardCanBeClaimed(level.premiumLevelReward) ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(claimable(0), 0);
    rig.store.owned.insert(StoreProductTypeId::SkinsBattlepass_Outfit_01);
    EXPECT_EQ(claimable(0), 10);
    // The outfit bought belongs to page 0, so page 1's premium rewards stay closed. A free reward
    // from page 1's first level does pass the with-premium check at 950 Mutagen.
    EXPECT_EQ(claimable(1), 0);
    EXPECT_TRUE(rig.levels.IsRewardCanBeClaimedWithPremium(
        rig.pages.GetPageInfo(1).levels[0].freeLevelReward));
}

// One attempt on a skin of page 0, with the number of its own pieces held.
struct SkinClaimCase {
    std::string name;
    Type type;
    bool outfitBought;
    int pieces;
    Result expected;
};

// Too few pieces are reported with the same result as too little Mutagen, and a missing outfit is
// reported even when the ten pieces are there.
TEST(SkinsBattlepassSkinClaims, ASkinNeedsItsPiecesHeldInFullAndPremiumItsOutfit) {
    // Both of page 0's skins need 10 of their own pieces.
    const std::vector<SkinClaimCase> cases{
        {"free, exact", Type::Free, false, 10, Result::Success},
        {"free, short", Type::Free, false, 9, Result::NotEnoughMutagen},
        {"premium unbought", Type::Premium, false, 10, Result::PremiumPassNotPurchased},
        {"premium bought, exact", Type::Premium, true, 10, Result::Success},
        {"premium bought, short", Type::Premium, true, 0, Result::NotEnoughMutagen},
    };
    for (const auto& c : cases) {
        SkinsPassRig rig;
        const SkinsBattlepassPageRewardInfo skin = rig.pages.GetPageInfo(0).GetPageReward(c.type);
        // The resource key is built from the skin's name, as in SkinPuzzlePieceCowboy, so the
        // pieces held are those of the skin under test.
        const std::string pieces = "SkinPuzzlePiece" + EnumText(skin.skinTypeId);
        rig.Hold(pieces, c.pieces);
        if (c.outfitBought) {
            rig.store.owned.insert(StoreProductTypeId::SkinsBattlepass_Outfit_01);
        }
        EXPECT_EQ(rig.skins.TryClaimPageReward(skin), c.expected) << c.name;
        const bool claimed = c.expected == Result::Success;
        EXPECT_EQ(rig.pages.IsSkinClaimed(skin.skinTypeId), claimed) << c.name;
        EXPECT_EQ(rig.inventory.Amount(pieces), c.pieces) << c.name;
        // Binds just the successful cases: once a skin is claimed, the check must say no although
        // the ten pieces are still held.
        EXPECT_FALSE(rig.skins.IsMutagenEnoughForReward(skin) && claimed) << c.name;
        // A claimed skin is recorded in the save and does not pass through the reward service,
        // unlike a level reward.
        EXPECT_TRUE(rig.rewards.grants.empty()) << c.name;
        if (claimed) {
            // The repeat is refused and leaves a single entry, so a skin is not stored twice.
            EXPECT_EQ(rig.skins.TryClaimPageReward(skin), Result::AlreadyClaimed) << c.name;
            EXPECT_EQ(rig.Claims().claimedPageRewards.size(), 1U) << c.name;
        }
    }
}

}  // namespace
}  // namespace game::skinspass_test
