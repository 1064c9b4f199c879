/*
 * Plays the battle pass screen inside a session connected to the local server: scrolling at
 * opening, skipping a level for gems, claiming rewards, the overflow count and buying a tier. The
 * fixture brings the player to the hub and reaches the pass, the dialogs and the gem balance
 * through the project container, so a test can change the state through the service and then read
 * the widgets. Time moves only when a test steps frames, which is why checks of the same animation
 * stand between exact frame counts. Widgets are clicked directly with ForceClick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/BattlepassConfig.h"
#include "config/records/ResourceConfigs.h"
#include "economy/ui/RewardDialog.h"
#include "economy/ui/ShortageDialog.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/utils/Constants.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "liveops/battlepass/BattlepassPurchaseManager.h"
#include "liveops/battlepass/IBattlepassService.h"
#include "liveops/battlepass/ui/BattlepassButtons.h"
#include "liveops/battlepass/ui/BattlepassLevelWidget.h"
#include "liveops/battlepass/ui/BattlepassPanels.h"
#include "liveops/battlepass/ui/BattlepassPurchaseWidget.h"
#include "liveops/battlepass/ui/BattlepassRewardPreviewWidget.h"
#include "liveops/battlepass/ui/BattlepassRewardWidget.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/composition/ShownMessages.h"
#include "ui/core/Button.h"
#include "ui/dialogs/ConfirmationDialog.h"

namespace game {
namespace battlepass_in_game {

constexpr float kPassFrame = 1.0F / 60.0F;

// A null object counts as not shown, so a true result proves that the object exists and that it
// and its parents are active. A false result does not tell a hidden object from a null one.
bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}
bool Shown(const engine::Component* part) {
    return part != nullptr && Shown(part->gameObject());
}

// The pass's screen in the camp, online against the local server's clock and store.
class BattlepassInGame : public session_test::ServerBackedSession {
protected:
    BattlepassInGame() : ServerBackedSession("battlepass-in-game") {}

    // The ASSERT macros here leave only this function, so tests call it inside
    // ASSERT_NO_FATAL_FAILURE to stop as well when the season is null or the pass is disabled.
    void StartInTheHub() {
        Boot();
        StoreHubPlayer();
        RunToHub();
        ASSERT_NE(Pass().Season(), nullptr);
        ASSERT_TRUE(Pass().IsBattlePassEnabled());
    }
    IBattlepassService& Pass() { return Project<IBattlepassService>(); }
    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    Resource& Gems() {
        return *Project<IInventory>().GetResource(std::string(Constants::HARD_CURRENCY_KEY));
    }
    // Steps exactly this many frames, for checks in the middle of an animation. Step below ends as
    // soon as its condition holds and gives up after 600 frames, ten seconds.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            session->StepFrame(kPassFrame);
        }
    }
    bool Step(const std::function<bool()>& until) {
        return session->RunUntil(until, 600, kPassFrame);
    }
    // The experience that completes the first `levels` levels.
    int ExperienceOf(int levels) {
        // The sum covers entries 0 to levels - 1, so levels must not exceed the size of the list.
        // ExperienceOf(10) adds the first ten entries and puts the player at level 10.
        const std::vector<int>& each = Pass().Experiences();
        return std::accumulate(each.begin(), each.begin() + levels, 0);
    }
    BattlepassDialog& Open() {
        Ui().OpenDialog<BattlepassDialog>();
        auto* dialog = Ui().GetDialog<BattlepassDialog>();
        // Throws where an ASSERT cannot be used, since the function returns a reference. gtest
        // reports the exception as a failure of the running test, and the test goes no further
        // with a closed dialog.
        if (dialog == nullptr || !dialog->IsActive()) {
            throw std::logic_error("the pass did not open");
        }
        return *dialog;
    }
    static float RowOffset(BattlepassDialog& dialog, int row) {
        auto* rect = dynamic_cast<engine::RectTransform*>(
            dialog.LevelWidgets()[static_cast<std::size_t>(row)]->transform());
        // Rows are indexed from 0, and the absolute value turns a row's y into a distance that can
        // be compared directly with the content's own y from ContentY.
        return std::abs(rect->AnchoredPosition().y);
    }
    static float ContentY(BattlepassDialog& dialog) {
        return dialog.scrollRect->content->AnchoredPosition().y;
    }
    std::vector<std::string> Messages() { return session_test::ShownMessages(Ui()); }
};

// At level 10 with every owned reward claimed the screen opens six rows above level 10's row
// at once, then scrolls down to it over its eased scroll time.
TEST_F(BattlepassInGame, TheOpeningViewJumpsAboveTheCurrentLevelThenScrollsToIt) {
    ASSERT_NO_FATAL_FAILURE(StartInTheHub());
    Pass().AddExperience(ExperienceOf(10));
    ASSERT_EQ(Pass().CalculateCurrentLevel(), 10);
    for (int level = 0; level < 10; ++level) {
        for (const BattlepassRewardHolder& holder :
             Pass().Season()->levels[static_cast<std::size_t>(level)].rewards) {
            // The loop claims the Free tier alone, because no paid tier is bought in this test.
            // The -1 expected after it means that nothing claimable is left, so no pending reward
            // can draw the opening view to another row.
            if (holder.type == BattlepassType::Free) {
                ASSERT_EQ(Pass().Purchasing().TryClaim(holder).result, BattlepassResult::Success)
                    << holder.guid;
            }
        }
    }
    ASSERT_EQ(Pass().Purchasing().GetFirstNotClaimed(), -1);

    BattlepassDialog& dialog = Open();
    ASSERT_EQ(dialog.LevelWidgets().size(), 30U);
    const float third = RowOffset(dialog, 3);
    const float ninth = RowOffset(dialog, 9);
    ASSERT_LT(third, ninth);
    // Level 10 has row index 9, and six rows above it is index 3. The first is the jump's target,
    // already applied when Open returns, and the second waits as the pending scroll.
    EXPECT_EQ(dialog.ScrollTarget(), 3);
    EXPECT_EQ(dialog.PendingScroll(), 9);
    EXPECT_FLOAT_EQ(ContentY(dialog), third) << "the jump is at once";

    // Ten frames are about 0.17 seconds, so the content must be strictly between the two rows.
    // Thirty more bring the total to about 0.67 seconds, by which time it must rest within half a
    // unit of row 9.
    Frames(10);
    EXPECT_EQ(dialog.ScrollTarget(), 9);
    EXPECT_GT(ContentY(dialog), third);
    EXPECT_LT(ContentY(dialog), ninth) << "the scroll takes its time";
    Frames(30);
    EXPECT_NEAR(ContentY(dialog), ninth, 0.5F);
    // A normalized position outside 0 to 1 would mean that the content was scrolled past one of
    // its ends.
    const float vertical = dialog.scrollRect->VerticalNormalizedPosition();
    EXPECT_GE(vertical, 0.0F);
    EXPECT_LE(vertical, 1.0F);
}

// Short of gems the skip opens the shortage dialog with the difference and changes nothing;
// with enough gems and a confirmation it completes the level: the first line fills over half a
// second, a moment later the row unlocks and the next level carries the skip; the completed
// level's cells then pay, tell a second tap it was claimed, or offer the unowned tier.
TEST_F(BattlepassInGame, ASkipShortOfGemsTellsTheShortfallAndAPaidOneCompletesTheLevel) {
    ASSERT_NO_FATAL_FAILURE(StartInTheHub());
    ASSERT_EQ(Pass().GetExperience(), 0);
    ASSERT_EQ(Pass().SkipPrice(), 100);
    // The skip costs 100, so 30 gems leave 70 missing, the amount the shortage dialog must name.
    // The balance and the experience are read again afterwards to show that the refused skip took
    // nothing.
    Gems().SetCount(30);
    BattlepassDialog& dialog = Open();
    BattlepassLevelWidget& first = *dialog.LevelWidgets()[0];
    BattlepassLevelWidget& second = *dialog.LevelWidgets()[1];
    ASSERT_TRUE(Shown(first.skipHolder.Get()));
    EXPECT_FALSE(Shown(second.skipHolder.Get()));
    EXPECT_EQ(first.skipButtonText->GetText(), "100");

    first.skipButton->ForceClick();
    auto* shortage = Ui().GetDialog<NotEnoughGemsDialog>();
    ASSERT_NE(shortage, nullptr);
    ASSERT_TRUE(shortage->IsActive());
    EXPECT_EQ(shortage->missingAmount->GetText(), "70");
    EXPECT_EQ(Gems().Amount(), 30);
    EXPECT_EQ(Pass().GetExperience(), 0);
    shortage->Close();
    // Closing takes frames, so the test waits until the shortage dialog is inactive before it taps
    // skip again.
    ASSERT_TRUE(Step([&] { return !shortage->IsActive(); }));

    Gems().SetCount(500);
    first.skipButton->ForceClick();
    auto* confirmation = Ui().GetDialog<ConfirmationDialog>();
    ASSERT_NE(confirmation, nullptr);
    ASSERT_TRUE(confirmation->IsActive());
    confirmation->confirmButton->ForceClick();
    // No frame is stepped between the confirmation and these checks: the gems (500 - 100 = 400),
    // the level and the hidden skip change inside the click, while the line and the next row
    // follow over time.
    EXPECT_EQ(Gems().Amount(), 400);
    EXPECT_EQ(Pass().CalculateCurrentLevel(), 1);
    EXPECT_FALSE(Shown(first.skipHolder.Get()));
    engine::Image& line = *dialog.lineEnabled.Get();
    EXPECT_TRUE(Shown(&line));
    // Six frames are 0.1 seconds of the half-second fill, so the line must be partly filled and
    // the second row must not carry the skip yet.
    Frames(6);
    EXPECT_GT(line.FillAmount(), 0.0F);
    EXPECT_LT(line.FillAmount(), 1.0F) << "the line fills over time";
    EXPECT_FALSE(Shown(second.skipHolder.Get()));
    // 0.35 s after the skip the completed row unlocks: its owned Free cell springs.
    engine::Transform& freeCell = *first.rewardWidgets[0]->transform();
    // This brings the total to 30 frames, 0.5 seconds after the confirmation. That is past the
    // unlock at 0.35 seconds but still inside the punch, so the cell's scale has to differ from 1.
    Frames(24);
    EXPECT_TRUE(Shown(second.skipHolder.Get()));
    EXPECT_NE(freeCell.LocalScale().x, 1.0F) << "the unlocked cell is punched";
    // One second after the confirmation both animations are over, so exact end values can be
    // compared.
    Frames(30);
    EXPECT_FLOAT_EQ(freeCell.LocalScale().x, 1.0F) << "and springs back";
    EXPECT_FLOAT_EQ(line.FillAmount(), 1.0F);
    EXPECT_TRUE(Shown(first.completedIcon.Get()));
    EXPECT_TRUE(Shown(second.skipHolder.Get())) << "the next locked level carries the skip";
    EXPECT_EQ(second.skipButtonText->GetText(), std::to_string(Pass().SkipPrice()));

    // The completed level's Free cell pays; its random scrap shows on the reward dialog.
    BattlepassRewardWidget& free = *first.rewardWidgets[0].Get();
    // The reward dialog expected further down depends on this cell paying scrap. A season whose
    // first Free reward is of another kind stops the test here, with a clearer message than a
    // dialog that does not open.
    ASSERT_EQ(free.ShownReward()->kind, BattlepassRewardKind::Scrap) << "the season of the clock";
    EXPECT_TRUE(Shown(free.activeVFXTop.Get()));
    free.ForceClick();
    EXPECT_TRUE(Pass().Purchasing().IsClaimed(free.Holder()->guid));
    EXPECT_TRUE(Shown(free.claimedIcon.Get()));
    EXPECT_FALSE(Shown(free.activeVFXTop.Get()));
    auto* rewards = Ui().GetDialog<RewardDialog>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(Step([&] { return rewards->IsActive(); })) << "the granted scrap is presented";
    rewards->Close();
    // The reward dialog has to be gone before the second tap, which is meant to reach the claimed
    // cell and add a message.
    ASSERT_TRUE(Step([&] { return !rewards->IsActive(); }));

    // A second tap says it was claimed; the unowned Premium cell offers its tier's sheet.
    free.ForceClick();
    // The messages are read straight after the tap without stepping a frame, so the text has to be
    // on show by the time ForceClick returns.
    const std::vector<std::string> messages = Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Already claimed"), messages.end())
        << ::testing::PrintToString(messages);
    first.rewardWidgets[1]->ForceClick();
    EXPECT_TRUE(Shown(dialog.wendrikPass.Get()));
    EXPECT_FALSE(Shown(dialog.eliteWendrikPass.Get()));
}

// At the top level the count shows the overflow's progress, then "MAX" once every overflow
// reward is earned.
TEST_F(BattlepassInGame, TheTopLevelCountsTheOverflowThenShowsMax) {
    ASSERT_NO_FATAL_FAILURE(StartInTheHub());
    // With all 30 levels completed, the extra 450 experience goes to the overflow. At 200 per step
    // it fills two steps and leaves 50, hence "50/200", and the filled steps make the claimable
    // holder show.
    Pass().AddExperience(ExperienceOf(30) + 450);
    BattlepassDialog& dialog = Open();
    BattlepassProgressWidget& progress = *dialog.battlepassProgressWidget.Get();
    EXPECT_EQ(progress.count->GetText(), "50/200");
    EXPECT_TRUE(Shown(dialog.battlepassOverflowWidget->claimableHolder.Get()));

    Pass().AddExperience(5000);
    // The experience was added through the service while the dialog was open, so the view is
    // refreshed by hand before the count is read.
    dialog.UpdateView();
    EXPECT_EQ(progress.count->GetText(), "MAX");
}

// A tier's sheet lists its rewards merged by kind with the Premium looks; the store's
// validated purchase closes it, and the tier's button then floats "BATTLEPASS_BOUGHT".
TEST_F(BattlepassInGame, TheSheetMergesATiersRewardsAndABoughtTierSaysSo) {
    ASSERT_NO_FATAL_FAILURE(StartInTheHub());
    IConfigsService& configs = Project<IConfigsService>();
    // A season made by hand fixes which rewards the sheet has to merge, whatever season the
    // server's clock selects. Its eight levels leave room for the indexes 0 to 6 used below.
    BattlepassSeasonConfig season;
    season.guid = "preview";
    season.levels.resize(8);
    int next = 0;
    // Adds one Premium resource reward to a level. The running counter gives every holder its own
    // guid, so three coin rewards stay separate entries and it is the sheet that merges them.
    const auto add = [&](int level, const std::string& key, int count) {
        BattlepassRewardHolder holder;
        holder.guid = "preview-" + std::to_string(next++);
        holder.type = BattlepassType::Premium;
        holder.level = level;
        holder.reward.kind = BattlepassRewardKind::Resource;
        holder.reward.count = count;
        holder.reward.config = engine::AssetRef<ResourceBaseConfig>(
            "Resource " + key, configs.GetResourceBaseConfig(key));
        season.levels[static_cast<std::size_t>(level)].rewards.push_back(holder);
    };
    add(0, "currency_coins", 100);
    add(1, "currency_coins", 50);
    add(2, "currency_coins", 25);
    const std::vector<std::string> others = {"Metal", "Glass", "Fabric", "Leather"};
    for (std::size_t i = 0; i < others.size(); ++i) {
        // The four other resources go to levels 3 to 6, one each. Together with the coins they
        // make five kinds, which is the cell count awaited after the sheet opens.
        add(static_cast<int>(3 + i), others[i], 10);
    }
    BattlepassDialog& dialog = Open();
    BattlepassPurchaseWidget& sheet = *dialog.wendrikPass.Get();
    sheet.Open(season, BattlepassType::Premium, {});
    ASSERT_TRUE(Step([&] { return sheet.Cells().size() == 5U; }));

    const BattlepassRewardPreviewWidget& coins = *sheet.Cells()[0];
    EXPECT_EQ(coins.ResourceKey(), "currency_coins");
    // The three coin rewards merge into one cell: 100 + 50 + 25 = 175.
    EXPECT_EQ(coins.TotalAmount(), 175);
    EXPECT_EQ(coins.totalAmountText->GetText(), "175");
    ASSERT_NE(coins.background->GetSprite(), nullptr);
    EXPECT_EQ(coins.background->GetSprite()->name, "Sprites/Battlepass/SmallRewardPremium");
    ASSERT_NE(coins.icon->GetSprite(), nullptr);
    EXPECT_EQ(coins.icon->GetSprite()->name,
              configs.GetResourceBaseConfig("currency_coins")->Icon());
    // A hidden row counts as 0 whatever children it holds, so the list describes what the player
    // sees. Five cells fill the first row with four and put one in the second.
    std::vector<std::size_t> perRow;
    for (const auto& row : sheet.smallRewardsParents) {
        perRow.push_back(Shown(row->gameObject()) ? static_cast<std::size_t>(row->ChildCount())
                                                  : 0U);
    }
    EXPECT_EQ(perRow, (std::vector<std::size_t>{4, 1, 0, 0})) << "four to a row";

    sheet.Close();
    BattlepassPurchaseButton& button = *dialog.premiumPurchaseButton.Get();
    button.ForceClick();
    ASSERT_TRUE(Shown(&sheet)) << "an unowned tier opens its sheet";
    EXPECT_TRUE(button.idleAnimation->IsPlaying()) << "a tier for sale plays its idle clip";
    for (PurchaseResult failed : {PurchaseResult::NetworkError, PurchaseResult::PurchaseError}) {
        // The failures are handed straight to the sheet's handler, so neither result needs the
        // store to fail. The purchase further down goes through the button.
        sheet.OnPurchase(failed);
        EXPECT_TRUE(Shown(&sheet)) << "a failed purchase leaves the sheet open";
    }
    // The handler writes to this variable by reference. Declared before the subscription, it is
    // destroyed after it, so the handler cannot outlive what it writes to.
    std::optional<PurchaseResult> heard;
    const engine::ScopedSubscription bought(Pass().Purchasing().OnPremiumpassPurchased(),
                                            [&] { heard = PurchaseResult::Success; });
    sheet.purchaseButton->ForceClick();
    // Both conditions are awaited together, since the purchase event and the closing of the sheet
    // need not fall on the same frame.
    ASSERT_TRUE(Step([&] { return heard.has_value() && !Shown(&sheet); }));
    EXPECT_TRUE(Pass().Purchasing().IsBattlepassBought(BattlepassType::Premium));
    EXPECT_EQ(button.buySeasonText->GetText(), "<size=150%>" + Pass().SeasonName() + "</size>");
    EXPECT_FALSE(button.idleAnimation->IsPlaying());

    button.ForceClick();
    EXPECT_FALSE(Shown(&sheet)) << "an owned tier opens nothing";
    const std::vector<std::string> messages = Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Already owned this season"),
              messages.end())
        << ::testing::PrintToString(messages);
}

}  // namespace battlepass_in_game
}  // namespace game
