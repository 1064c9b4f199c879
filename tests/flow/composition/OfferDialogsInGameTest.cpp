/*
 * Runs the camp's offer dialogs and shop tabs in a full session against a server whose clock the
 * tests set. RunAt restarts the session at a chosen time; a test then fetches a placed dialog,
 * shows it through the offer facade or opens it directly, and lets Frames settle it. Purchases
 * start with a screen tap and are over when the store has none pending, after which the tests read
 * the inventory for what was granted. Two tests hand their dialog a substitute service, because
 * the shipped tool pictures are all alike and the game's own sandwich window is closed on the
 * chosen day.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "config/records/WeaponConfig.h"
#include "engine/billing/LocalBillingPlatform.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/composition/GameSession.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStoreTimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/dialogs/BossOfferPurchaseButton.h"
#include "shop/offers/dialogs/BossTokenOfferDialog.h"
#include "shop/offers/dialogs/MutagenBoostersOfferDialog.h"
#include "shop/offers/dialogs/SandwichOfferDialog.h"
#include "shop/offers/dialogs/TripleDamageOfferDialog.h"
#include "shop/offers/dialogs/VipOfferDialog.h"
#include "shop/offers/ui/OfferPurchaseLimitWidget.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "shop/sandwich/ISandwichOfferFacade.h"
#include "shop/sandwich/SandwichOfferLayoutWidget.h"
#include "shop/ui/ShopDialog.h"
#include "shop/ui/ShopTabsAnimation.h"
#include "support/ClosedSandwichOffer.h"
#include "tests/flow/composition/ScreenTaps.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"

// The offer dialogs of the camp in the real game: opened through the offer facade where their
// kind is built, bought with a finger through billing and the backend's receipt check.
namespace game::offer_dialogs_in_game_test {
namespace {

constexpr float kFrame = 1.0F / 60.0F;
// Seconds in a day. kTuesday is the Monday start plus 1410 whole weeks, one day and 36,000
// seconds, so kTuesday + 3600 is 11:00 on the same day, and kTuesday + kDay is Wednesday, 10:00,
// one midnight later.
constexpr std::int64_t kDay = 86'400;
// The shipped reset grid runs from Monday 2000-01-03 00:00 UTC; this is a Tuesday, 10:00.
constexpr std::int64_t kTuesday = 946'857'600 + 1410 * 7 * kDay + kDay + 10 * 3600;
constexpr const char* kBossTokenProduct = "com.dunmarrow.game.boss_token";

class OfferDialogsInGame : public session_test::ServerBackedSession {
protected:
    OfferDialogsInGame() : ServerBackedSession("offer-dialogs") {}

    // Restarts the session at a given server time. The clock is set while the session is down, so
    // Boot already starts with the new time, and a new player's save is stored before RunToHub
    // reads it. With newPlayer false no save is written here, which is how a test sees what
    // survives a reboot. Dialogs are looked up again after each call, not carried over from the
    // session before.
    void RunAt(std::int64_t serverTime, bool newPlayer) {
        Stop();
        server.Clock().Set(serverTime);
        Boot();
        if (newPlayer) {
            StoreHubPlayer();
        }
        RunToHub();
        Frames(30);
    }
    // The condition is never true, so the count alone ends the run; 60 frames are one second.
    void Frames(int count) {
        session->RunUntil([] { return false; }, count, kFrame);
    }
    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    // Finds a dialog that the camp already holds. A missing one throws, which GoogleTest reports
    // as a failure of the test, so callers get a reference and need no null check.
    template <typename D>
    D& Placed() {
        D* dialog = Ui().GetDialog<D>();
        if (dialog == nullptr) {
            throw std::runtime_error("the camp has no such offer dialog");
        }
        return *dialog;
    }
    int Held(const std::string& key) { return Project<IInventory>().GetResource(key)->Amount(); }
    // A product without a record counts as zero, so a 0 does not tell a cleared record from one
    // that was never made.
    int BossTokenPurchases() {
        const ShopPurchaseInfo* record =
            Project<ISaveDataService>().LoadData<ShopSaveData>()->FindPurchase(kBossTokenProduct);
        return record != nullptr ? record->purchaseCount : 0;
    }
    // The message the camp's informational popup shows, empty when none does.
    std::string Message(float* lifetime = nullptr) {
        // The first info text with any words in it wins. lifetime is written only together with a
        // found message, so the caller's starting value stays when there is none.
        for (InfoText* info :
             Placed<InformationalDialog>().gameObject()->GetComponentsInChildren<InfoText>()) {
            if (info->text.Get() != nullptr && !info->text->GetText().empty()) {
                if (lifetime != nullptr) {
                    *lifetime = info->lifetime;
                }
                return info->text->GetText();
            }
        }
        return "";
    }
    std::string Localized(const std::string& key) {
        return Project<ILocalizationService>().GetLocalizedString(key);
    }
    // A finger on the button; true once the purchase it started has been answered.
    bool BuyWith(const engine::Component& button) {
        // The tap goes to the middle of the button on the screen, through the same input path as a
        // finger, so a button that blocks no raycasts is not reached. True means that nothing was
        // pending within 600 frames, ten seconds. A tap that starts no purchase leaves none
        // pending either, so the tests check the granted amounts as well.
        session_test::TapAt(*session, session_test::ScreenMiddle(button));
        return session->RunUntil([&] { return !Project<IStoreFacade>().IsPurchasePending(); }, 600,
                                 kFrame);
    }
    std::shared_ptr<const StoreProductConfig> ProductOf(OfferTypeId offer) {
        return Project<IOfferServices>().Info().GetStoreProductConfig(offer);
    }
};

// Three packs a day: each tap buys one (validated, granted, counted) and closes the dialog;
// then the counter gives way to the time to the daily reset and a tap only says so. A reboot
// keeps tokens and count; the next day's reset opens the limit again.
TEST_F(OfferDialogsInGame, BossTokensAreBoughtUpToTheDailyLimitAndAgainAfterTheDailyReset) {
    RunAt(kTuesday, true);
    auto& dialog = Placed<BossTokenOfferDialog>();
    // Later amounts are compared with this one, so the test does not depend on how many tokens the
    // new player starts with.
    const int before = Held("BossToken");
    for (int bought = 0; bought < 3; ++bought) {
        SCOPED_TRACE(bought);
        Project<IOfferFacade>().ShowOffer(OfferTypeId::BossToken);
        Frames(30);
        ASSERT_TRUE(dialog.IsActive());
        // With bought at 0, 1 and 2 the text starts with 3/3, 2/3 and 1/3: the packs left, over
        // the limit.
        EXPECT_EQ(dialog.purchaseLimitWidget->amountText->GetText(),
                  std::to_string(3 - bought) + "/3 " + Localized("AVAILABLE"));
        EXPECT_TRUE(dialog.availableAmountText->ActiveSelf());
        EXPECT_FALSE(dialog.timerText->gameObject()->ActiveSelf());
        EXPECT_TRUE(dialog.purchaseButton->IsEnabled());
        EXPECT_EQ(dialog.gridLayoutGroup->ConstraintCount(), 3) << "one reward: three columns";
        EXPECT_EQ(dialog.rewardGridWidget->GetRewardPackWidgets().size(), 1U);

        ASSERT_TRUE(BuyWith(*dialog.purchaseButton));
        Frames(30);
        // Each pack holds three tokens, so the amounts are before + 3, before + 6 and before + 9.
        // The purchase count is checked apart, as it comes from the shop's save data and not from
        // the inventory.
        EXPECT_EQ(Held("BossToken"), before + 3 * (bought + 1));
        EXPECT_EQ(BossTokenPurchases(), bought + 1);
        EXPECT_FALSE(dialog.IsActive()) << "a bought pack closes the dialog";
    }
    EXPECT_TRUE(session->Host().Billing().OpenPurchases().empty()) << "each one acknowledged";

    // Used in the session that reached the limit and again after the reboot within the day, hence
    // the dialog as a parameter: the second session has its own. A failed ASSERT in here leaves
    // the lambda, not the test, which goes on after the call.
    const auto expectTheLimit = [&](BossTokenOfferDialog& limited) {
        Project<IOfferFacade>().ShowOffer(OfferTypeId::BossToken);
        Frames(30);
        ASSERT_TRUE(limited.IsActive());
        EXPECT_FALSE(limited.availableAmountText->ActiveSelf());
        ASSERT_TRUE(limited.timerText->gameObject()->ActiveSelf());
        // Ticking by hand right before the comparison brings the text up to date with the time
        // left that the next statement asks the store for.
        limited.Tick();
        EXPECT_EQ(limited.timerText->GetText(),
                  Helper::Time().ConvertTimeSpanToFancyString(
                      Project<IStoreFacade>().Time().GetDailyResetTimeLeft(),
                      Project<ILocalizationService>()))
            << "the time to the store's next daily reset";
        EXPECT_FALSE(limited.timerText->GetText().empty());
        EXPECT_FALSE(limited.purchaseButton->IsEnabled());

        const int tokens = Held("BossToken");
        // The button is disabled and still answers a tap, with a message instead of a purchase.
        session_test::TapAt(*session, session_test::ScreenMiddle(*limited.purchaseButton));
        EXPECT_FALSE(Project<IStoreFacade>().IsPurchasePending()) << "no purchase starts";
        // Starts at a value other than the expected 1, so a message that was not found cannot pass
        // the lifetime check.
        float lifetime = 0.0F;
        EXPECT_EQ(Message(&lifetime), Localized("DAILY_LIMIT_REACHED"));
        EXPECT_FLOAT_EQ(lifetime, 1.0F);
        // Two seconds in which a late grant would show up, before the amount and the count are
        // read again.
        Frames(120);
        EXPECT_EQ(Held("BossToken"), tokens);
        EXPECT_EQ(BossTokenPurchases(), 3);
        EXPECT_TRUE(limited.IsActive()) << "a refused tap keeps the dialog open";
        limited.Close();
        Frames(30);
    };
    expectTheLimit(dialog);

    // The first session's dialog is not used from here on; expectTheLimit gets the one placed in
    // the new session.
    RunAt(kTuesday + 3600, false);
    EXPECT_EQ(Held("BossToken"), before + 9) << "the tokens are saved";
    EXPECT_EQ(BossTokenPurchases(), 3) << "so is the count, within the day";
    expectTheLimit(Placed<BossTokenOfferDialog>());

    RunAt(kTuesday + kDay, false);
    EXPECT_EQ(BossTokenPurchases(), 0) << "the daily reset clears the count";
    auto& nextDay = Placed<BossTokenOfferDialog>();
    Project<IOfferFacade>().ShowOffer(OfferTypeId::BossToken);
    Frames(30);
    ASSERT_TRUE(nextDay.IsActive());
    EXPECT_TRUE(nextDay.availableAmountText->ActiveSelf());
    EXPECT_FALSE(nextDay.timerText->gameObject()->ActiveSelf());
    EXPECT_TRUE(nextDay.purchaseButton->IsEnabled());
    ASSERT_TRUE(BuyWith(*nextDay.purchaseButton));
    // Nine tokens from the first day and three from this pack.
    EXPECT_EQ(Held("BossToken"), before + 12);
}

// Fewer than seven rewards sit in three columns, seven or more in four; a product with none
// leaves the grid empty, logged.
TEST_F(OfferDialogsInGame, TheBossTokenGridHasFourColumnsFromSevenRewards) {
    RunAt(kTuesday, true);
    auto& dialog = Placed<BossTokenOfferDialog>();
    const auto shipped = ProductOf(OfferTypeId::BossToken);
    ASSERT_NE(shipped, nullptr);
    ASSERT_FALSE(shipped->rewardPacks.empty());
    // Rows of reward count and expected columns: 6 and 7 are the two sides of the change, 0 is the
    // empty grid and 9 lies well past the change.
    const struct {
        std::size_t rewards;
        int columns;
    } cases[] = {{0, 3}, {6, 3}, {7, 4}, {9, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewards);
        // The shipped product is shared and const, so each case changes a copy. Its first reward
        // pack is repeated as often as the case asks, since the columns depend on the number of
        // packs and not on what they hold.
        auto product = std::make_shared<StoreProductConfig>(*shipped);
        product->rewardPacks.assign(c.rewards, shipped->rewardPacks.front());
        // One capture per case: the warning has to come from this Open, and it has to be absent in
        // the three cases that have rewards.
        engine::LogCapture log;
        // Opened directly, because ShowOffer takes a kind of offer and has no place for a product
        // made here.
        dialog.Open(product);
        Frames(20);
        EXPECT_EQ(dialog.gridLayoutGroup->GetConstraint(),
                  engine::GridLayoutGroup::Constraint::FixedColumnCount);
        EXPECT_EQ(dialog.gridLayoutGroup->ConstraintCount(), c.columns);
        EXPECT_EQ(dialog.rewardGridWidget->GetRewardPackWidgets().size(), c.rewards);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "has no reward packs"), c.rewards == 0);
        dialog.Close();
        Frames(20);
    }
}

// The shipped harvest tool draws every level alike; this one draws each level apart, over the
// camp's own level.
class ToolsWithOwnPictures final : public IHarvestToolUpgrade {
public:
    // The config is cloned once, here, and the sprites are named by index: levels[0] gets
    // Sprites/Tools/Level0, levels[1] gets Sprites/Tools/Level1. The real config keeps its own
    // names. The wrapper holds a reference to the real tool, which therefore has to outlive it.
    explicit ToolsWithOwnPictures(IHarvestToolUpgrade& real) : real_(real) {
        auto config = real.GetToolsConfig()->Clone();
        for (std::size_t level = 0; level < config->levels.size(); ++level) {
            config->levels[level].weaponSprite = "Sprites/Tools/Level" + std::to_string(level);
        }
        config_ = std::move(config);
    }
    // Everything but the config is passed on to the real tool, so a level changed there is seen
    // through the wrapper at once, and a level changed through the wrapper is a real change.
    engine::Event<>& OnToolLevelUpdated() override { return real_.OnToolLevelUpdated(); }
    void UpgradeLevel(const WeaponActionData& data) override { real_.UpgradeLevel(data); }
    void ForceIncreaseToolLevel(int count) override { real_.ForceIncreaseToolLevel(count); }
    void ForceDecreaseToolLevel() override { real_.ForceDecreaseToolLevel(); }
    void UpgradeToLevel(int level) override { real_.UpgradeToLevel(level); }
    bool CanUpgrade() override { return real_.CanUpgrade(); }
    int GetToolLevel() override { return real_.GetToolLevel(); }
    bool IsMaxLevel() override { return real_.IsMaxLevel(); }
    std::shared_ptr<const WeaponConfig> GetToolsConfig() override { return config_; }
    int GetUpgradeDuration() override { return real_.GetUpgradeDuration(); }
    const WeaponUpgradeConfig* GetUpgradeToNextLevel() override {
        return real_.GetUpgradeToNextLevel();
    }
    bool IsToolUpgradeInProgress() override { return real_.IsToolUpgradeInProgress(); }

private:
    IHarvestToolUpgrade& real_;
    std::shared_ptr<const WeaponConfig> config_;
};

// Images are compared by the name of their sprite. One without a sprite gives an empty name, which
// fails the comparison with a path instead of dereferencing null.
std::string Shown(const engine::Ref<engine::Image>& image) {
    return image->GetSprite() != nullptr ? image->GetSprite()->name : "";
}

// The offer shows the camp's tool at its level; its buy button stays invisible and deaf for a
// second of real time (the dialog stops game time), fades in over 0.2 s, then buys.
TEST_F(OfferDialogsInGame, TripleDamageShowsTheToolAtItsLevelAndItsButtonOnlyAfterASecond) {
    RunAt(kTuesday, true);
    auto& dialog = Placed<TripleDamageOfferDialog>();
    IHarvestToolUpgrade& tools = Project<IHarvestToolUpgrade>();
    // The shipped picture at the starting level. The same name is expected again further down,
    // when the real tool is back at its highest level.
    EXPECT_EQ(tools.GetToolsConfig()->GetUpgradeConfig(tools.GetToolLevel())->weaponSprite,
              "Sprites/Tools/Crowbar");
    ToolsWithOwnPictures pictures(tools);
    // Levels count from 0, so a config with five of them has 4 as its highest.
    const int highest = static_cast<int>(tools.GetToolsConfig()->levels.size()) - 1;
    for (const int level : {1, highest}) {
        SCOPED_TRACE(level);
        // The level is raised on the real tool, and the dialog reads it through the wrapper: at
        // level 1 both images have to show Sprites/Tools/Level1. The images are refreshed after
        // the service is handed over, so that they are drawn from the renamed config.
        tools.UpgradeToLevel(level);
        ASSERT_EQ(tools.GetToolLevel(), level);
        dialog.ConstructTripleDamage(pictures);
        dialog.RefreshToolImage();
        const std::string picture = "Sprites/Tools/Level" + std::to_string(level);
        EXPECT_EQ(Shown(dialog.toolImage), picture);
        EXPECT_EQ(Shown(dialog.toolGlowImage), picture);
    }
    // The real tool goes back in before the offer is shown; with the wrapper still in place the
    // Crowbar check below would meet a numbered picture.
    dialog.ConstructTripleDamage(tools);

    // Shown as the feature shows it: the free offer refused in the camp, the product unbought.
    auto shop = Project<ISaveDataService>().LoadData<ShopSaveData>();
    shop->hubTripleDamageOffer.tripleDamageRefused = true;
    Project<IOfferFacade>().ShowOffer(static_cast<OfferTypeId>(7));
    Frames(2);
    ASSERT_TRUE(dialog.IsActive());
    EXPECT_EQ(Shown(dialog.toolImage), "Sprites/Tools/Crowbar");
    engine::CanvasGroup& purchase = *dialog.purchaseCanvasGroup.Get();
    EXPECT_FLOAT_EQ(purchase.Alpha(), 0.0F);
    EXPECT_FALSE(purchase.Interactable());
    EXPECT_FALSE(purchase.BlocksRaycasts());

    int clicks = 0;
    // Counts the clicks that reach the button, so a tap that was blocked can be told from one that
    // arrived and bought nothing.
    const engine::ScopedSubscription clicked(dialog.purchaseButton->OnClick, [&] { ++clicks; });
    // The frame counts build on each other. 2 + 40 frames are 0.7 s, so the tap falls within the
    // first second. With the tap's own frames and the 21 after it the time is about 1.1 s, inside
    // the fade from 1.0 to 1.2 s; 12 more make about 1.3 s, when the fade is over. Frames added in
    // between would shift the checks that follow.
    Frames(40);
    session_test::TapAt(*session, session_test::ScreenMiddle(*dialog.purchaseButton));
    EXPECT_EQ(clicks, 0) << "a tap in the first second reaches nothing";
    EXPECT_FALSE(Project<IStoreFacade>().IsPurchasePending());
    EXPECT_FLOAT_EQ(purchase.Alpha(), 0.0F);

    Frames(21);  // 1.1 s in: fading
    EXPECT_GT(purchase.Alpha(), 0.0F);
    EXPECT_LT(purchase.Alpha(), 1.0F);
    EXPECT_FALSE(purchase.Interactable()) << "not before the fade ends";
    Frames(12);
    EXPECT_FLOAT_EQ(purchase.Alpha(), 1.0F);
    EXPECT_TRUE(purchase.Interactable());
    EXPECT_TRUE(purchase.BlocksRaycasts());

    // The second tap on this button and the first to arrive, hence one click in total.
    ASSERT_TRUE(BuyWith(*dialog.purchaseButton));
    EXPECT_EQ(clicks, 1);
    Frames(30);
    EXPECT_TRUE(Project<IStoreFacade>().IsPurchased(StoreProductTypeId::TripleDamage));
    EXPECT_FALSE(dialog.IsActive());
}

// The nests' mutagen boosters (through their offer) and VIP: the product's rewards in the
// grid, the buy button's price, and a purchase that grants and closes.
TEST_F(OfferDialogsInGame, MutagenBoostersAndVipShowTheirRewardsAndCloseOnceBought) {
    RunAt(kTuesday, true);
    const auto boosters = ProductOf(static_cast<OfferTypeId>(42));
    ASSERT_NE(boosters, nullptr);
    const int before = Held("MutagenBooster");

    auto& mutagen = Placed<MutagenBoostersOfferDialog>();
    Project<IOfferFacade>().ShowOffer(static_cast<OfferTypeId>(42));
    Frames(30);
    ASSERT_TRUE(mutagen.IsActive());
    // The number of rewards, the price and the sticker are expected as the product itself gives
    // them, so a change to those in the config does not break the test. The three boosters granted
    // by a purchase are a fixed number.
    EXPECT_EQ(mutagen.rewardGridWidget->GetRewardPackWidgets().size(),
              boosters->rewardPacks.size());
    EXPECT_EQ(mutagen.purchaseButton->buttonText->GetText(),
              Project<IStoreFacade>().GetProductPrice(boosters->type, 1.0F));
    EXPECT_EQ(mutagen.stickerWidget->gameObject()->ActiveSelf(),
              boosters->isDiscounted || boosters->value > 0.0F);
    ASSERT_TRUE(BuyWith(*mutagen.purchaseButton));
    Frames(30);
    EXPECT_EQ(Held("MutagenBooster"), before + 3);
    EXPECT_FALSE(mutagen.IsActive());

    // No VIP product ships yet: the dialog sells whatever its kind hands it.
    auto& vip = Placed<VipOfferDialog>();
    // The same product as above, so this purchase adds three boosters more: before + 3 after the
    // first dialog, before + 6 after this one.
    vip.Open(boosters);
    Frames(30);
    ASSERT_TRUE(vip.IsActive());
    EXPECT_EQ(vip.rewardsGridWidget->GetRewardPackWidgets().size(), boosters->rewardPacks.size());
    ASSERT_TRUE(BuyWith(*vip.purchaseButton));
    Frames(30);
    EXPECT_EQ(Held("MutagenBooster"), before + 6);
    EXPECT_FALSE(vip.IsActive());
}

// A sandwich window the test opens and ends.
class SandwichWindow final : public test_support::ClosedSandwichOffer {
public:
    // The answers come from two public fields that the test changes between frames. The fields are
    // independent: secondsLeft does not run down by itself, and setting active to false leaves it
    // as it is.
    bool IsOfferActive() override { return active; }
    double GetOfferSecondsLeft() override { return secondsLeft; }
    OfferTypeId CurrentOfferTypeId() override { return OfferTypeId::Unknown; }

    bool active = true;
    double secondsLeft = 90.0;
};

// Only the sandwich kinds open it; it counts down the window and closes the first frame after
// the window ends. On a Tuesday the game's own window is closed.
TEST_F(OfferDialogsInGame, TheSandwichDialogOpensOnlyForSandwichKindsAndClosesWhenItsWindowEnds) {
    RunAt(kTuesday, true);
    auto& dialog = Placed<SandwichOfferDialog>();
    for (const OfferTypeId kind : {OfferTypeId::Unknown, OfferTypeId::BossToken}) {
        engine::LogCapture log;
        dialog.Setup(kind);
        Frames(5);
        EXPECT_TRUE(log.Contains(
            engine::LogLevel::Error,
            "SandwichOfferDialog is setup with not supported offer type - " + EnumText(kind)));
        EXPECT_FALSE(dialog.IsActive());
    }

    // Counted from after the refused kinds, so the numbers cover real openings: 1 for the game's
    // closed window, 2 once the test's own window ends.
    int closings = 0;
    const engine::ScopedSubscription closing(dialog.OnBeforeClose, [&] { ++closings; });
    dialog.Setup(OfferTypeId::Sandwich_CharmsV2);
    Frames(2);
    EXPECT_EQ(closings, 1) << "the game's window is closed: the dialog goes at once";

    SandwichWindow window;
    // Swapped in after the game's own window has been tried. From here the dialog asks the test's
    // window, which is open with 90 seconds left.
    dialog.ConstructSandwich(window, Project<ILocalizationService>());
    dialog.Setup(OfferTypeId::Sandwich_ExpeditionGoldKey);
    Frames(20);
    ASSERT_TRUE(dialog.IsActive());
    EXPECT_EQ(dialog.OfferType(), OfferTypeId::Sandwich_ExpeditionGoldKey);
    EXPECT_EQ(dialog.layoutWidget->ShownOffer(), OfferTypeId::Sandwich_ExpeditionGoldKey);
    // Still 1m 30s after 20 frames, since secondsLeft stands at 90 until the test sets it.
    const std::string ends = dialog.timerText->GetText();
    EXPECT_NE(ends.find("1m 30s"), std::string::npos) << ends;
    window.secondsLeft = 59.0;
    // A single frame has to be enough for the new time to reach the text.
    Frames(1);
    EXPECT_NE(dialog.timerText->GetText().find("59s"), std::string::npos)
        << dialog.timerText->GetText();
    // The same count as before the second Setup: neither opening again nor the countdown closes
    // the dialog.
    EXPECT_EQ(closings, 1);

    // The window ends by its flag while 59 seconds are still left, so it is the flag and not a
    // timer at zero that closes the dialog.
    window.active = false;
    Frames(1);
    EXPECT_EQ(closings, 2) << "closed the first frame after the window";
    EXPECT_NE(dialog.timerText->GetText().find("59s"), std::string::npos)
        << "an ended window leaves the text";
    Frames(30);
    EXPECT_EQ(closings, 2) << "and only once";
    EXPECT_FALSE(dialog.IsActive());
}

engine::Vector2 Size(const engine::Ref<engine::RectTransform>& rect) {
    return rect->SizeDelta();
}

// The shop's two tabs bounce on real time over the paused camp: a switch bounces the newly
// selected look from 140 to 160 high and the other tab's unselected look from 130 to 150; a
// tap on the selected tab bounces only its selected look.
TEST_F(OfferDialogsInGame, TheShopTabsBounceOnATapAndASwitchBouncesBoth) {
    RunAt(kTuesday, true);
    auto& shop = Placed<ShopDialog>();
    auto* tabs = shop.GetComponentInChildren<ShopTabsAnimation>(true);
    ASSERT_NE(tabs, nullptr) << "placed on the shop's tabs";
    // Opens on the store tab, so the first tap on the special tab is a switch and not a tap on the
    // selected tab.
    shop.OpenTo(ShopGroupType::DailyOffers);
    Frames(30);
    ASSERT_TRUE(shop.IsActive());
    ASSERT_TRUE(tabs->storeTabEnabled->gameObject()->ActiveInHierarchy());
    // A size that no bounce starts from or ends on. A look that is still 1 by 1 has not been
    // animated since resetAll, which is how the test tells the looks that took part from those
    // that did not.
    const engine::Vector2 untouched{1.0F, 1.0F};
    const auto resetAll = [&] {
        for (auto* rect : {tabs->storeTabEnabled.Get(), tabs->storeTabDisabled.Get(),
                           tabs->specialTabEnabled.Get(), tabs->specialTabDisabled.Get()}) {
            rect->SetSizeDelta(untouched);
        }
    };

    resetAll();
    // A tap through the screen takes frames of its own, so the bounce is already under way when
    // the sizes are read. The heights are therefore checked as above their start, while the
    // widths, 290 selected and 270 unselected, are exact.
    session_test::TapAt(*session, session_test::ScreenMiddle(*tabs->specialButton));
    ASSERT_TRUE(tabs->specialTabEnabled->gameObject()->ActiveInHierarchy()) << "the tab switched";
    EXPECT_FLOAT_EQ(Size(tabs->specialTabEnabled).x, 290.0F);
    EXPECT_GT(Size(tabs->specialTabEnabled).y, 140.0F);
    EXPECT_FLOAT_EQ(Size(tabs->storeTabDisabled).x, 270.0F);
    EXPECT_GT(Size(tabs->storeTabDisabled).y, 130.0F);
    // Twenty frames are a third of a second, enough for both bounces to reach their full height.
    Frames(20);
    EXPECT_EQ(Size(tabs->specialTabEnabled), (engine::Vector2{290.0F, 160.0F}));
    EXPECT_EQ(Size(tabs->storeTabDisabled), (engine::Vector2{270.0F, 150.0F}));
    EXPECT_EQ(Size(tabs->storeTabEnabled), untouched);
    EXPECT_EQ(Size(tabs->specialTabDisabled), untouched);

    // The selected tab: its own look alone, from 140.
    resetAll();
    // Raising the click directly runs no frame, so the exact starting height of 140 can be read
    // before the animation moves it.
    tabs->specialButton->OnClick.Raise();
    EXPECT_EQ(Size(tabs->specialTabEnabled), (engine::Vector2{290.0F, 140.0F}));
    Frames(20);
    EXPECT_EQ(Size(tabs->specialTabEnabled), (engine::Vector2{290.0F, 160.0F}));
    EXPECT_EQ(Size(tabs->storeTabDisabled), untouched);

    // Back to the store: the mirror, the special tab's unselected look from 130.
    resetAll();
    // A switch again, also raised without a frame, so both starting heights show: 140 for the
    // selected look and 130 for the other. Each then grows by 20.
    tabs->storeButton->OnClick.Raise();
    EXPECT_EQ(Size(tabs->storeTabEnabled), (engine::Vector2{290.0F, 140.0F}));
    EXPECT_EQ(Size(tabs->specialTabDisabled), (engine::Vector2{270.0F, 130.0F}));
    Frames(20);
    EXPECT_EQ(Size(tabs->storeTabEnabled), (engine::Vector2{290.0F, 160.0F}));
    EXPECT_EQ(Size(tabs->specialTabDisabled), (engine::Vector2{270.0F, 150.0F}));
    EXPECT_EQ(Size(tabs->specialTabEnabled), untouched);
}

}  // namespace
}  // namespace game::offer_dialogs_in_game_test
