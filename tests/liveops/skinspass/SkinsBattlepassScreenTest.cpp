/*
 * Drives the skins pass widgets as a player would, with clicks and events, over the pass services
 * and recording fakes. SkinsPassScreen binds the facade and the fakes into a sub-container, builds
 * widgets injected from it, and wires the child objects they need by hand. A click goes from a
 * widget through what was injected to the services or a fake, and the tests compare the widget's
 * shown state with what was recorded. Resource and purchase changes reach the widgets through
 * raised events or an explicit UpdateView.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/remote/OfferTypeId.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/ISkinsBattlepassPreviews.h"
#include "liveops/skinspass/SkinsBattlepassFacade.h"
#include "liveops/skinspass/ui/SkinsBattlepassClaimWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassDialog.h"
#include "liveops/skinspass/ui/SkinsBattlepassLevelWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassPageRewardButton.h"
#include "liveops/skinspass/ui/SkinsBattlepassRewardButtons.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerSkinService.h"
#include "support/NullUiPool.h"
#include "support/QuietAnalytics.h"
#include "tests/liveops/skinspass/SkinsBattlepassRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/controls/ProgressBar.h"

namespace game::skinspass_test {
namespace {

// Keeps the offers in the order shown, so comparing the whole list also proves that no second one
// opened.
class ShownOffers final : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId type) override { shown.push_back(type); }
    std::vector<OfferTypeId> shown;
};

class OpenedPreviews final : public ISkinsBattlepassPreviews {
public:
    // Has no suspension point of its own, so once started it records and finishes in one go.
    engine::Task<bool> OpenPreview(SkinPreviewKind kind, SkinTypeId skin) override {
        opened.emplace_back(kind, skin);
        co_return true;
    }
    engine::Task<void> GetDialogsReady() override {
        ++readied;
        co_return;
    }
    std::vector<std::pair<SkinPreviewKind, SkinTypeId>> opened;
    int readied = 0;
};

class ClaimedSkins final : public test_support::QuietAnalytics {
public:
    void SendSkinClaimed(const std::string& skin) override { claimed.push_back(skin); }
    std::vector<std::string> claimed;
};

// Only the worn skin is asked of the player.
class Wardrobe final : public IPlayerCoreFacade, public IPlayerSkinService {
public:
    // Parts the pass has no reason to touch throw, so an unexpected call fails the test instead of
    // returning a made-up service.
    IPlayerStats& Stats() override { throw std::logic_error("unasked"); }
    IPlayerEquipmentService& Equipment() override { throw std::logic_error("unasked"); }
    IPlayerRigService& Rig() override { throw std::logic_error("unasked"); }
    IPlayerSkinService& Skins() override { return *this; }
    IPlayerProviderService& PlayerProvider() override { throw std::logic_error("unasked"); }
    IPlayerCoreCombatService& CoreCombat() override { throw std::logic_error("unasked"); }
    void Initialize() override {}
    SkinTypeId GetEquippedSkin() override { return worn; }
    // Only the field changes; the event below is not raised, so a listener would not hear of the
    // change.
    void Equip(SkinTypeId skin) override { worn = skin; }
    bool IsEquipped(SkinTypeId skin) override { return worn == skin; }
    engine::Event<SkinTypeId>& OnSkinEquipped() override { return equipped_; }

    SkinTypeId worn = SkinTypeId::Default;

private:
    engine::Event<SkinTypeId> equipped_;
};

class SkinsPassScreen : public game::testing::UiFixture {
protected:
    // The body runs after all members are constructed, so instances declared further down can be
    // bound here. Build closes the list of bindings, and widgets are injected after it.
    SkinsPassScreen() {
        screen->Bind<ISkinsBattlepass>().To<SkinsBattlepassFacade>().FromInstance(facade);
        screen->Bind<IConfigsService>().To<ConfigsService>().FromInstance(pass.configs.service);
        screen->Bind<IInventory>().To<test_support::StockInventory>().FromInstance(pass.inventory);
        screen->Bind<IOfferFacade>().To<ShownOffers>().FromInstance(offers);
        screen->Bind<IAnalyticsService>().To<ClaimedSkins>().FromInstance(analytics);
        screen->Bind<IStoreFacade>().To<test_support::FakeStore>().FromInstance(pass.store);
        screen->Bind<IRewardService>().To<PackGrants>().FromInstance(pass.rewards);
        screen->Bind<IPlayerCoreFacade>().To<Wardrobe>().FromInstance(wardrobe);
        screen->Bind<IUiPool>().To<test_support::NullUiPool>().FromInstance(uiPool);
        screen->Bind<ISkinsBattlepassPreviews>().To<OpenedPreviews>().FromInstance(previews);
        screen->Build();
    }

    // As the fixture's Make, injected from the screen's container.
    template <typename Build>
    engine::GameObject& Make(const std::string& name, Build build,
                             engine::RectTransform* parent = nullptr) {
        // The guard lives until the return, so the object is created, given its components and
        // injected before the guard is released.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name, parent);
        build(*rect.gameObject());
        screen->Instantiator().InjectGameObject(*rect.gameObject());
        return *rect.gameObject();
    }

    // Makes an empty child object for a widget to switch on and off. Tests can use this method
    // beside the alias State further down: a name before :: is looked up among types and
    // namespaces only, so State::Progress finds the alias while State("Dots", object) calls this.
    engine::GameObject& State(const std::string& name, engine::GameObject& parent) {
        return Make(
            name, [](engine::GameObject&) {}, parent.GetComponent<engine::RectTransform>());
    }

    // A skin button of the first page with its three states and the claim panel.
    SkinsBattlepassPageRewardButton& SkinButton(SkinsBattlepassRewardTypeId type) {
        // Each call makes its own claim panel and points the panel field at it, so after two calls
        // the field belongs to the second button.
        engine::GameObject& panelObject = Make("ClaimPanel", [](engine::GameObject& object) {
            object.AddComponent<SkinsBattlepassClaimWidget>();
        });
        panel = panelObject.GetComponent<SkinsBattlepassClaimWidget>();
        engine::GameObject& equip = Make(
            "Equip", [](engine::GameObject& object) { object.AddComponent<Button>(); },
            panelObject.GetComponent<engine::RectTransform>());
        panel->equipButton = equip.GetComponent<Button>();
        // Starts hidden, so a panel found active later was opened by a claim.
        panelObject.SetActive(false);
        engine::GameObject& object = Make("Skin", [](engine::GameObject& made) {
            made.AddComponent<SkinsBattlepassPageRewardButton>();
        });
        auto* button = object.GetComponent<SkinsBattlepassPageRewardButton>();
        button->claimableObject = &State("Claimable", object);
        button->claimedObject = &State("Claimed", object);
        engine::GameObject& buy = Make(
            "Buy", [](engine::GameObject& made) { made.AddComponent<Button>(); },
            object.GetComponent<engine::RectTransform>());
        button->purchaseButton = buy.GetComponent<Button>();
        button->claimWidget = panel;
        // The references above were assigned after the button was created, so switching it off and
        // on lets it become active again with them in place. Setup follows on an active button.
        button->gameObject()->SetActive(false);
        button->gameObject()->SetActive(true);
        button->Setup(pass.pages.GetPageInfo(0).GetPageReward(type));
        return *button;
    }

    // Builds a level reward button without child objects, so tests judge it by ShownState rather
    // than by visible parts.
    SkinsBattlepassRewardButton& LevelButton(const SkinsBattlepassLevelRewardInfo& info) {
        engine::GameObject& object = Make("Reward", [](engine::GameObject& made) {
            made.AddComponent<SkinsBattlepassRewardButton>();
        });
        auto* button = object.GetComponent<SkinsBattlepassRewardButton>();
        button->Setup(info);
        return *button;
    }

    std::unique_ptr<engine::DiContainer> screen = container.CreateSubContainer();
    // Declared before facade, which is built from its services.
    SkinsPassRig pass;
    SkinsBattlepassFacade facade{pass.pages, pass.levels, pass.calculator, pass.skins};
    ShownOffers offers;
    OpenedPreviews previews;
    ClaimedSkins analytics;
    Wardrobe wardrobe;
    test_support::NullUiPool uiPool;
    // Set by SkinButton; null until then.
    SkinsBattlepassClaimWidget* panel = nullptr;
};

using State = SkinsBattlepassPageRewardButton::State;

TEST_F(SkinsPassScreen, ASkinButtonTurnsClaimableOnAResourceChangeAndItsPanelWearsTheSkin) {
    SkinsBattlepassPageRewardButton& cowboy = SkinButton(SkinsBattlepassRewardTypeId::Free);
    EXPECT_EQ(cowboy.ShownState(), State::Progress);
    EXPECT_FALSE(cowboy.purchaseButton->gameObject()->ActiveSelf()) << "a free skin sells nothing";

    // Ten pieces are enough for the Cowboy skin. The raised event is what makes the button look
    // again, as no UpdateView is called.
    pass.Hold("SkinPuzzlePieceCowboy", 10);
    pass.inventory.anyChanged.Raise();
    EXPECT_EQ(cowboy.ShownState(), State::Claimable);
    EXPECT_TRUE(cowboy.claimableObject->ActiveSelf());

    // One click claims the skin, reports it to analytics and opens the panel for it.
    cowboy.ForceClick();
    EXPECT_EQ(cowboy.ShownState(), State::Claimed);
    EXPECT_TRUE(pass.pages.IsSkinClaimed(SkinTypeId::Cowboy));
    EXPECT_EQ(analytics.claimed, std::vector<std::string>{"Cowboy"});
    ASSERT_TRUE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(panel->Skin(), SkinTypeId::Cowboy);

    panel->equipButton->ForceClick();
    EXPECT_EQ(wardrobe.worn, SkinTypeId::Cowboy);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());

    cowboy.ForceClick();
    EXPECT_EQ(analytics.claimed.size(), 1U) << "a second tap claims nothing";
}

TEST_F(SkinsPassScreen, APremiumSkinSellsItsOutfitUntilBoughtThenShowsItsProgress) {
    // Enough pieces are held from the start, so only the missing outfit can keep the skin at
    // Progress.
    pass.Hold("SkinPuzzlePieceSwimsuit", 10);
    SkinsBattlepassPageRewardButton& swimsuit = SkinButton(SkinsBattlepassRewardTypeId::Premium);
    EXPECT_EQ(swimsuit.ShownState(), State::Progress);
    EXPECT_TRUE(swimsuit.purchaseButton->gameObject()->ActiveSelf());

    // The two clicks differ: the skin itself opens the offer, while its purchase button asks the
    // store for the outfit directly.
    swimsuit.ForceClick();
    EXPECT_EQ(offers.shown, std::vector<OfferTypeId>{OfferTypeId::SkinsBattlepass});

    swimsuit.purchaseButton->ForceClick();
    EXPECT_EQ(pass.store.requested,
              std::vector<StoreProductTypeId>{StoreProductTypeId::SkinsBattlepass_Outfit_01});
    // Ownership is set by hand, and since no purchase event is raised here, UpdateView has to
    // bring the button up to date.
    pass.store.owned.insert(StoreProductTypeId::SkinsBattlepass_Outfit_01);
    swimsuit.UpdateView();
    EXPECT_EQ(swimsuit.ShownState(), State::Claimable);
    EXPECT_FALSE(swimsuit.purchaseButton->gameObject()->ActiveSelf());
}

// A skin short of its pieces claims nothing and opens the preview matching its reward; a
// premium one whose outfit is not bought opens the offer instead, whatever the pieces held.
TEST_F(SkinsPassScreen, ASkinShortOfItsPiecesOpensThePreviewOfItsKind) {
    SkinsBattlepassPageRewardButton& cowboy = SkinButton(SkinsBattlepassRewardTypeId::Free);
    SkinsBattlepassPageRewardButton& swimsuit = SkinButton(SkinsBattlepassRewardTypeId::Premium);
    swimsuit.ForceClick();
    EXPECT_TRUE(previews.opened.empty());
    EXPECT_EQ(offers.shown, std::vector<OfferTypeId>{OfferTypeId::SkinsBattlepass});

    // With the outfit owned the offer no longer steps in, and as the pieces are still missing both
    // clicks end in a preview.
    pass.store.owned.insert(StoreProductTypeId::SkinsBattlepass_Outfit_01);
    cowboy.ForceClick();
    swimsuit.ForceClick();
    using Opened = std::pair<SkinPreviewKind, SkinTypeId>;
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(previews.opened,
              (std::vector<Opened>{{SkinPreviewKind::Free, SkinTypeId::Cowboy},
                                   {SkinPreviewKind::Premium, SkinTypeId::Swimsuit}}));
    EXPECT_FALSE(pass.pages.IsSkinClaimed(SkinTypeId::Cowboy));
    EXPECT_TRUE(analytics.claimed.empty());
}

// With one page shown the pass opens on it without page dots; buying the page's outfit while it
// is open sets the page up again, so the premium skin's purchase button gives way to its
// progress.
TEST_F(SkinsPassScreen, OnePageHidesTheDotsAndABuyWhileOpenRebuildsThePage) {
    SkinsBattlepassPageRewardButton& cowboy = SkinButton(SkinsBattlepassRewardTypeId::Free);
    SkinsBattlepassPageRewardButton& swimsuit = SkinButton(SkinsBattlepassRewardTypeId::Premium);
    engine::GameObject& object =
        Make("Pass", [](engine::GameObject& made) { made.AddComponent<SkinsBattlepassDialog>(); });
    auto* dialog = object.GetComponent<SkinsBattlepassDialog>();
    dialog->freeClaimButton = &cowboy;
    dialog->premiumClaimButton = &swimsuit;
    dialog->paginationWidget = &State("Dots", object);
    dialog->Open();
    EXPECT_EQ(dialog->GetCurrentPageIndex(), 0);
    EXPECT_FALSE(dialog->paginationWidget->ActiveSelf());
    // Asserted rather than expected, since the check after the purchase means nothing unless the
    // button was visible first.
    ASSERT_TRUE(swimsuit.purchaseButton->gameObject()->ActiveSelf());
    // SkinButton wires no progress bar, so the check accepts either none or a hidden one.
    EXPECT_FALSE(swimsuit.progressBar.Get() != nullptr &&
                 swimsuit.progressBar->gameObject()->ActiveSelf());

    // Ownership goes in before the event, so a handler that reads it during the raise finds the
    // outfit already bought.
    pass.store.owned.insert(StoreProductTypeId::SkinsBattlepass_Outfit_01);
    pass.store.purchased.Raise(StoreProductTypeId::SkinsBattlepass_Outfit_01);
    EXPECT_FALSE(swimsuit.purchaseButton->gameObject()->ActiveSelf());
    // No pieces were added, so the owned skin shows Progress rather than Claimable.
    EXPECT_EQ(swimsuit.ShownState(), State::Progress);
    EXPECT_EQ(cowboy.RewardInfo().skinTypeId, SkinTypeId::Cowboy);
}

TEST_F(SkinsPassScreen, ASkinWithoutConfigurationHidesItsButtonLogged) {
    SkinsBattlepassPageRewardButton& button = SkinButton(SkinsBattlepassRewardTypeId::Free);
    // A real reward with just the skin replaced, so the page 0 in the expected message comes from
    // its untouched index.
    SkinsBattlepassPageRewardInfo unknown = button.RewardInfo();
    unknown.skinTypeId = SkinTypeId::Unknown;
    engine::LogCapture log;
    button.Setup(unknown);
    EXPECT_FALSE(button.gameObject()->ActiveSelf());
    EXPECT_EQ(button.ShownState(), State::Hidden);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "No configuration for skin Unknown of page 0"));
    // ForceClick reaches the button even while it is hidden, and it must still open no preview.
    button.ForceClick();
    EXPECT_TRUE(previews.opened.empty());
}

TEST_F(SkinsPassScreen, ALockedPremiumRewardOpensTheOfferAndAFreeOneClaimsOnce) {
    // 110 is exactly 50 + 60, so levels 0 and 1 are reached and level 2, at 180, is not.
    pass.Hold("Mutagen", 110);
    const SkinsBattlepassLevelInfo level = pass.pages.GetPageInfo(0).levels[1];
    SkinsBattlepassRewardButton& premium = LevelButton(level.premiumLevelReward);
    SkinsBattlepassRewardButton& free = LevelButton(level.freeLevelReward);
    // State 0 is not claimable, 1 is claimable and 2 is claimed. The premium reward shows 0
    // although its level is reached, because its outfit is not bought.
    EXPECT_EQ(premium.ShownState(), 0);
    EXPECT_EQ(free.ShownState(), 1);

    premium.ForceClick();
    EXPECT_EQ(offers.shown, std::vector<OfferTypeId>{OfferTypeId::SkinsBattlepass});
    free.ForceClick();
    // The second click finds the reward claimed, so a single grant is recorded.
    free.ForceClick();
    EXPECT_EQ(free.ShownState(), 2);
    EXPECT_EQ(pass.rewards.grants.size(), 1U);

    SkinsBattlepassRewardButton& beyond =
        LevelButton(pass.pages.GetPageInfo(0).levels[2].freeLevelReward);
    beyond.ForceClick();
    EXPECT_EQ(beyond.ShownState(), 0);
    EXPECT_EQ(pass.rewards.grants.size(), 1U) << "a level not reached pays nothing";
}

TEST_F(SkinsPassScreen, TheBadgeSitsOnTheNextLevelOnlyAndNumbersRunThroughThePages) {
    pass.Hold("Mutagen", 110);
    // Builds one level cell and wires its badge and texts before Setup, which fills them. The
    // return type is spelled out because a deduced one would drop the reference and return the
    // widget by value.
    auto cellFor = [this](const SkinsBattlepassLevelInfo& level) -> SkinsBattlepassLevelWidget& {
        engine::GameObject& object = Make("Level", [](engine::GameObject& made) {
            made.AddComponent<SkinsBattlepassLevelWidget>();
        });
        auto* cell = object.GetComponent<SkinsBattlepassLevelWidget>();
        engine::GameObject& badge = Make(
            "Badge",
            [](engine::GameObject& made) { made.AddComponent<SkinsBattlepassRequirementButton>(); },
            object.GetComponent<engine::RectTransform>());
        cell->requirementButton = badge.GetComponent<SkinsBattlepassRequirementButton>();
        engine::GameObject& number = Make(
            "Number", [](engine::GameObject& made) { made.AddComponent<engine::Text>(); },
            object.GetComponent<engine::RectTransform>());
        cell->levelText = number.GetComponent<engine::Text>();
        engine::GameObject& amount = Make(
            "Amount", [](engine::GameObject& made) { made.AddComponent<engine::Text>(); },
            badge.GetComponent<engine::RectTransform>());
        cell->requirementButton->amountText = amount.GetComponent<engine::Text>();
        cell->Setup(level);
        return *cell;
    };
    std::vector<bool> badges;
    for (const auto& level : pass.pages.GetPageInfo(0).levels) {
        badges.push_back(cellFor(level).requirementButton->gameObject()->ActiveSelf());
    }
    // Levels 0 and 1 are reached with 110, so the next one is index 2.
    EXPECT_EQ(badges, (std::vector<bool>{false, false, true, false, false, false, false, false,
                                         false, false}));
    // Level 2 costs 180 - 110 = 70, and the 110 held minus the 110 of the level before leaves 0
    // gathered.
    SkinsBattlepassLevelWidget& third = cellFor(pass.pages.GetPageInfo(0).levels[2]);
    EXPECT_EQ(third.requirementButton->amountText->GetText(), "0/70")
        << "holding exactly the level before's sum, nothing is gathered toward it yet";
    // The shown number is the global index plus one: page 1 starts at index 10.
    EXPECT_EQ(cellFor(pass.pages.GetPageInfo(1).levels[0]).levelText->GetText(), "11");
}

}  // namespace
}  // namespace game::skinspass_test
