/*
 * Checks the loot bonus text and rounding, then the panel that offers the bonus at the end of a
 * run for an advertisement or a purchase. The fixture binds fakes into a container, assembles the
 * panel by hand and injects it. Each panel test sets the shared tally and premium flags first,
 * calls Setup, and then advances scene time to observe the growth, buttons, badge, text and
 * sticker in turn. The advertisement's reward is held by a fake until the test runs it, which
 * separates the click from the grant.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "economy/rewarded/IRewardedService.h"
#include "expeditions/run/LootBonus.h"
#include "expeditions/ui/ExpeditionCollectedResourcesMultiplier.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "support/PremiumReads.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/expeditions/ui/RunEndRig.h"

namespace game {
namespace {

TEST(LootBonusText, TheDefaultModifierReadsPlusFifteenPercentInGreen) {
    // 1.15F is stored slightly below 1.15, so cutting off the fraction of (1.15F - 1) * 100 would
    // give 14. The expected 15 needs rounding.
    EXPECT_EQ(LootBonusPercentText(1.15F), "<color=green>+15%</color>");
    EXPECT_EQ(LootBonusPercentText(1.5F), "<color=green>+50%</color>");
}

TEST(LootBonusAmounts, TheShownAmountsFollowThePaymentsRounding) {
    struct Case {
        int amount;
        int shown;
    };
    // The plain products are 3.45, 11.5, 34.5 and 1.15. The two halves go to the even neighbour,
    // 12 and 34, while the small amounts still gain one: 3 becomes 4 and 1 becomes 2. Ordinary
    // rounding to nearest would leave 3 and 1 unchanged.
    for (const Case& c : {Case{3, 4}, Case{10, 12}, Case{30, 34}, Case{1, 2}}) {
        EXPECT_EQ(AmountWithLootBonus(c.amount, 1.15F), c.shown) << c.amount;
    }
}

// Stands in for the rewarded service. Gems and tickets are refused, so the advertisement is the
// one route that can lead to a reward.
class FakeRewarded final : public IRewardedService {
public:
    RewardedResult TryGetRewardForGems(std::string_view, int, std::string_view, Reward) override {
        return RewardedResult::CanNotAfford;
    }
    RewardedResult TryGetRewardForSkippingWithTickets(std::string_view, int, std::string_view,
                                                      Reward) override {
        return RewardedResult::CanNotAfford;
    }
    // Reports success but only stores the reward, so a test can look at the state after the click
    // and choose the moment of the grant. A second call would replace the stored reward, while the
    // keys and identifiers pile up.
    RewardedResult TryGetRewardForWatchingAd(const std::string& key, Reward reward,
                                             const RewardAdData& data) override {
        keys.push_back(key);
        identifiers.push_back(data.identifier);
        granted = std::move(reward);
        return RewardedResult::Success;
    }
    RewardedResult TrySkipForWatchingAd(const std::string&, Reward, const RewardAdData&) override {
        return RewardedResult::AdNotAvailable;
    }
    bool RewardedAdAvailable(const std::string&) override { return true; }
    int GetGemsCostForSkip(int) override { return 0; }
    int GetResourceAmountForSpecificGemCost(const ResourceBaseConfig&, int) override { return 0; }
    void InjectWatchAdServiceLate(IWatchedAdsTrackService&) override {}
    engine::Event<const std::string&>& OnRewardedGive() override { return given; }

    std::vector<std::string> keys;
    std::vector<std::string> identifiers;
    Reward granted;
    engine::Event<const std::string&> given;
};

// The vip flag is read at the time of the call, so a test sets it before Setup. Both
// free-of-charge answers stay false, which keeps VIP status from also acting as a free reward.
class FakePremium final : public test_support::PremiumReads {
public:
    void RefreshBanner() override {}
    bool IsVipActive() override { return vip; }
    bool CanGetRewardForFree() override { return false; }
    bool CanSkipTimeForFree() override { return false; }
    engine::Event<>& OnVipPurchased() override { return vipPurchased; }
    engine::Event<> vipPurchased;
    bool vip = false;
};

// Keeps the requested offers in order, so a test can check both which offer was opened and that it
// was opened once.
class FakeOffers final : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId type) override { shown.push_back(type); }
    bool IsLimitedOfferStarted(OfferTypeId) override { return false; }
    std::vector<OfferTypeId> shown;
};

class LootMultiplierPanel : public ::testing::Test {
protected:
    LootMultiplierPanel() : ui(scene.RootCanvas()) {
        configs.service.Load();
        sounds.events.expeditionResultResourcesAppear = "Sound resourcesAppear";
        sounds.events.expeditionResultVipBadgeAppear = "Sound vipBadgeAppear";
        sounds.events.expeditionResultBonusStickerAppear = "Sound stickerAppear";
        container.Bind<ISounds>().To<testing::FakeSounds>().FromInstance(sounds);
        container.Bind<IUIManager>().To<testing::FakeUiManager>().FromInstance(ui);
        container.Bind<IRewardedService>().To<FakeRewarded>().FromInstance(rewarded);
        container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        // One tally object serves both interfaces. A bonus switched on through the multiplier
        // service is therefore visible to code that asks for the run's resources, and to the tests
        // through the same fields.
        container.Bind<IResourceHandleService>().To<run_end_test::FakeRunTally>().FromInstance(
            tally);
        container.Bind<IResourceMultiplierService>().To<run_end_test::FakeRunTally>().FromInstance(
            tally);
        container.Bind<IPremiumFacade>().To<FakePremium>().FromInstance(premium);
        container.Bind<IStoreFacade>().To<test_support::FakeStore>().FromInstance(store);
        container.Bind<IOfferFacade>().To<FakeOffers>().FromInstance(offers);
        // Build comes after the last binding and before the injection at the end of this
        // constructor.
        container.Build();

        // The guard is held until the constructor ends, so it covers adding the components,
        // filling their fields and the injection.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("Multiplier");
        // The starting height of 100 differs from the 240 the tests expect, which shows that Setup
        // itself sets the collapsed height.
        root.SetSizeDelta({500.0F, 100.0F});
        panel = root.gameObject()->AddComponent<ExpeditionCollectedResourcesMultiplier>();
        panel->panel = &root;
        panel->watchAdButton = scene.AddRect("Ad", &root).gameObject()->AddComponent<Button>();
        panel->buyButton = scene.AddRect("Buy", &root).gameObject()->AddComponent<Button>();
        panel->multiplierText =
            scene.AddRect("Percent", &root).gameObject()->AddComponent<engine::Text>();
        panel->bonusActivatedText = &scene.AddRect("BonusText", &root);
        panel->vipBadge = Badge<VipBadgeWidget>("Vip", root);
        panel->bonusStickerWidget = Badge<BonusStickerWidget>("Sticker", root);
        engine::RectTransform& item = scene.AddRect("Wood", &root);
        wood = item.gameObject()->AddComponent<SingleCollectedItemWidget>();
        wood->amountText =
            scene.AddRect("Amount", &item).gameObject()->AddComponent<engine::Text>();
        engine::RectTransform& coinItem = scene.AddRect("Coins", &root);
        coins = coinItem.gameObject()->AddComponent<SingleCollectedItemWidget>();
        coins->amountText =
            scene.AddRect("Amount", &coinItem).gameObject()->AddComponent<engine::Text>();
        // Injection waits until the children are attached and the panel's fields are filled, and
        // it must happen before a test calls Setup.
        container.Instantiator().InjectGameObject(*root.gameObject());
    }
    ~LootMultiplierPanel() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    // Puts the badge and its canvas group on the same new object and links the two, since the
    // component does not get the group by being added.
    template <typename B>
    B* Badge(const std::string& name, engine::RectTransform& parent) {
        engine::GameObject& object = *scene.AddRect(name, &parent).gameObject();
        B* badge = object.AddComponent<B>();
        badge->canvasGroup = object.AddComponent<engine::CanvasGroup>();
        return badge;
    }
    float Height() const { return panel->panel.Get()->SizeDelta().y; }
    bool Shown(const engine::Component* part) const { return part->gameObject()->ActiveSelf(); }
    // Not the opposite of ButtonsHidden: with just one button visible both helpers return false,
    // so either expectation catches a half-shown pair.
    bool ButtonsShown() const {
        return Shown(panel->watchAdButton.Get()) && Shown(panel->buyButton.Get());
    }
    bool ButtonsHidden() const {
        return !Shown(panel->watchAdButton.Get()) && !Shown(panel->buyButton.Get());
    }
    bool BonusTextShown() const { return Shown(panel->bonusActivatedText.Get()); }
    VipBadgeWidget& Vip() const { return *panel->vipBadge.Get(); }
    BonusStickerWidget& Sticker() const { return *panel->bonusStickerWidget.Get(); }

    // The order of these members matters. The scene comes first because the UI fake and the
    // container are built from it, and the container comes after the fakes it refers to, so it is
    // destroyed before them.
    engine::UiTestScene scene;
    config_test::ServiceRig configs;
    testing::FakeSounds sounds;
    testing::FakeUiManager ui;
    FakeRewarded rewarded;
    run_end_test::FakeRunTally tally;
    FakePremium premium;
    test_support::FakeStore store;
    FakeOffers offers;
    engine::DiContainer container{scene.GetWorld()};
    ExpeditionCollectedResourcesMultiplier* panel = nullptr;
    SingleCollectedItemWidget* wood = nullptr;
    SingleCollectedItemWidget* coins = nullptr;
};

TEST_F(LootMultiplierPanel, WithoutTheBonusThePanelGrowsAndOffersBothButtons) {
    panel->Setup();
    EXPECT_EQ(panel->multiplierText.Get()->GetText(), "<color=green>+15%</color>");
    EXPECT_FLOAT_EQ(Height(), 240.0F);
    EXPECT_EQ(sounds.Plays("Sound resourcesAppear"), 1);
    // Stops just short of the 0.45 s delay: the height has not moved and the buttons are still
    // hidden. The next 0.3 s brings the total to 0.74 s, past the end of the growth at 0.70 s,
    // where the height is 397.4.
    scene.Run(0.44F);
    EXPECT_FLOAT_EQ(Height(), 240.0F);
    EXPECT_TRUE(ButtonsHidden());
    scene.Run(0.3F);
    EXPECT_NEAR(Height(), 397.4F, 0.01F);
    EXPECT_TRUE(panel->IsExpanded());
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(BonusTextShown());

    // The click has to reach the offer facade exactly once, since the whole record is compared.
    panel->buyButton.Get()->ForceClick();
    EXPECT_EQ(offers.shown, (std::vector<OfferTypeId>{OfferTypeId{8}}));
}

TEST_F(LootMultiplierPanel, ARunWithoutGatheredResourcesStaysSmallWithNothingShown) {
    tally.resources.clear();
    panel->Setup();
    // Two seconds is far beyond the 0.70 s in which the panel would have grown, so a late growth
    // or badge would be caught too.
    scene.Run(2.0F);
    EXPECT_FLOAT_EQ(Height(), 240.0F);
    EXPECT_TRUE(ButtonsHidden());
    EXPECT_FALSE(BonusTextShown());
    EXPECT_FALSE(Vip().Shown());
    EXPECT_FALSE(Sticker().Shown());
}

TEST_F(LootMultiplierPanel, AVipPlayerSeesTheBadgeWhenTheGrowEndsThenTheSticker) {
    // Both flags must be set before Setup. The active bonus keeps the buttons away, and VIP status
    // picks the badge in place of the bonus text.
    premium.vip = true;
    tally.active = true;
    panel->Setup();
    scene.Run(0.72F);  // 0.45 s, then the 0.25 s grow
    EXPECT_EQ(Vip().Appearances(), 1);
    EXPECT_FALSE(Sticker().Shown());
    // Brings the total to 0.99 s. The sticker therefore appears between 0.72 s and 0.99 s, after
    // the badge and not together with it.
    scene.Run(0.27F);
    EXPECT_TRUE(Sticker().Shown());
    EXPECT_TRUE(ButtonsHidden());
    EXPECT_FALSE(BonusTextShown());
    EXPECT_EQ(sounds.Plays("Sound vipBadgeAppear"), 1);
    EXPECT_EQ(sounds.Plays("Sound stickerAppear"), 1);

    panel->Setup();  // expanded already: no grow, so no badge again
    scene.Run(2.0F);
    // The second Setup hides what the first one showed, although the bonus is still active and the
    // player is still VIP.
    EXPECT_FALSE(Vip().Shown());
    EXPECT_FALSE(Sticker().Shown());
}

TEST_F(LootMultiplierPanel, AnOwnedProductShowsTheBonusTextThenTheSticker) {
    tally.active = true;
    panel->Setup();
    // Just past the 0.45 s delay the bonus text is already there. The sticker is still missing at
    // 0.96 s and shown at 1.28 s, so it comes later here than on the VIP path.
    scene.Run(0.46F);
    EXPECT_TRUE(BonusTextShown());
    scene.Run(0.5F);
    EXPECT_FALSE(Sticker().Shown());
    scene.Run(0.32F);
    EXPECT_TRUE(Sticker().Shown());
    EXPECT_TRUE(ButtonsHidden());
    EXPECT_EQ(Vip().Appearances(), 0);
}

TEST_F(LootMultiplierPanel, AGrantedAdvertisementTurnsTheBonusOnAndPopsTheMultipliedAmounts) {
    auto woodConfig = std::make_shared<ResourceConfig>();
    woodConfig->key = "wood";
    woodConfig->sourceType = SourceType::Gatherable;
    // Coins use the same config class as wood, so only the key and the source type can keep them
    // out of the bonus.
    auto coinsConfig = std::make_shared<ResourceConfig>();
    coinsConfig->key = "currency_coins";
    coinsConfig->sourceType = SourceType::Currency;
    wood->Setup(woodConfig, 30, false, {});
    coins->Setup(coinsConfig, 120, false, {});
    // The panel changes the amounts on the widgets it is handed here, so this has to happen before
    // the reward is granted.
    panel->SetItemWidgets({engine::Ref<SingleCollectedItemWidget>(wood),
                           engine::Ref<SingleCollectedItemWidget>(coins)});
    panel->Setup();
    // Lets the growth finish, so the buttons are out before one is clicked.
    scene.Run(1.0F);
    panel->watchAdButton.Get()->ForceClick();
    EXPECT_EQ(rewarded.keys, (std::vector<std::string>{"AD_REWARDED_EXPEDITION_LOOT_MULTIPLIER"}));
    EXPECT_EQ(rewarded.identifiers, (std::vector<std::string>{"extra_resources"}));
    // Stops the test if no reward was passed on, because the next step calls it.
    ASSERT_TRUE(rewarded.granted);

    // The grant takes effect within this call: the flag, the amounts and the buttons are checked
    // before more scene time passes. Wood goes from 30 to 34 by the same rounding as in the
    // amounts test.
    rewarded.granted();
    EXPECT_TRUE(tally.active);
    EXPECT_EQ(wood->Amount(), 34);
    EXPECT_EQ(wood->amountText.Get()->GetColor(), engine::Color(0.0F, 1.0F, 0.0F, 1.0F));
    EXPECT_EQ(coins->Amount(), 120);  // coins carry no bonus
    EXPECT_NE(coins->amountText.Get()->GetColor(), engine::Color(0.0F, 1.0F, 0.0F, 1.0F));
    EXPECT_TRUE(ButtonsHidden());
    // Only the pop animation needs time. Once it has ended the text must be back at its normal
    // scale, not left enlarged.
    scene.Run(0.6F);
    EXPECT_EQ(wood->amountText.Get()->transform()->LocalScale(), engine::Vector3::one);
    EXPECT_TRUE(BonusTextShown());
}

}  // namespace
}  // namespace game
