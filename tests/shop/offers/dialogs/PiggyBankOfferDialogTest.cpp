/*
 * Drives the piggy-bank offer dialog in a UI test scene, with real widgets wired over the rig's
 * piggy-bank service and fakes for the store, the time services, the localization and the card
 * pool. A test writes the saved banks, activates the dialog, steps frames and then reads texts,
 * active flags and the saved records. The banks must be written before the dialog opens, because
 * opening is what builds the cards from them. Two kinds of time are at work: frames drive the fill
 * animation, while the rig's clock decides how much of the bonus is left. Purchases are finished
 * by hand, first the grant and then the store's event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/StoreProductConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/utils/TimeHelper.h"
#include "nests/ui/PiggyBankWidget.h"
#include "nests/ui/ZombieNestsPiggyBankSnapScrollView.h"
#include "shop/offers/dialogs/piggy/PiggyBankIconsWidget.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferDialog.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferProgressbarWidget.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferPurchaseButton.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferRewardsWidget.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferTimerWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "shop/store/handlers/RewardPurchaseHandlers.h"
#include "support/FakeStore.h"
#include "support/FakeTimeService.h"
#include "support/NullUiPool.h"
#include "tests/nests/core/NestsCoreRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/controls/ProgressBar.h"

namespace game::nests_test {
namespace piggy_offer {

// Bank cards made in the test's scene; a card put back is handed out again. With `slow` a take
// completes a frame later, as a template loading.
class CardPool final : public test_support::NullUiPool {
public:
    CardPool(engine::UiTestScene& scene, NestsCoreRig& rig) : scene_(scene), rig_(rig) {}

    // Counts the take before anything else, so a take answered with null counts as well. The
    // cancellation token is ignored: a cancelled caller still receives its card and has to put it
    // back. With `slow` the card is chosen and activated at once, and just its delivery waits for
    // the next frame.
    Taken TakeByAddress(std::string, const ComponentKind&, engine::CancellationToken) override {
        ++takes;
        if (empty) {
            return Taken::FromResult(nullptr);
        }
        PiggyBankWidget* card = nullptr;
        if (!parked_.empty()) {
            card = parked_.back();
            parked_.pop_back();
            card->gameObject()->SetActive(true);
        } else {
            card = Make();
        }
        return slow ? Later(card) : Taken::FromResult(card);
    }
    // Deactivates the card and parks it for the next take, last in, first out. The downcast relies
    // on this pool handing out nothing but PiggyBankWidget cards.
    void PutComponent(engine::Component* item) override {
        ++puts;
        item->gameObject()->SetActive(false);
        parked_.push_back(static_cast<PiggyBankWidget*>(item));
    }
    // Cards taken and not yet returned: 2 takes, 2 puts and 1 more take give 1. Takes answered
    // with null raise the figure too, so it equals the cards in use just while `empty` is false.
    int Out() const { return takes - puts; }

    bool slow = false;
    bool empty = false;
    int takes = 0;
    int puts = 0;

private:
    // Static with the card passed by value, so the suspended coroutine keeps no reference to the
    // pool.
    static Taken Later(PiggyBankWidget* card) {
        co_await engine::NextFrame();
        co_return card;
    }
    PiggyBankWidget* Make() {
        // The guard is held until the function returns, so the label and the injected services are
        // in place before it is released.
        auto dormant = scene_.GetWorld().Dormant();
        engine::RectTransform& rect = scene_.AddRect("Card");
        rect.SetSizeDelta({160.0F, 160.0F});
        auto* card = rect.gameObject()->AddComponent<PiggyBankWidget>();
        card->newLabel = scene_.AddRect("New", &rect).gameObject();
        card->newLabel.Get()->SetActive(false);
        card->Construct(rig_.core, rig_.configs.service);
        return card;
    }

    engine::UiTestScene& scene_;
    NestsCoreRig& rig_;
    std::vector<PiggyBankWidget*> parked_;
};

// "KEY value" for a key with a value.
class ValueTexts final : public test_support::FakeLocalization {
public:
    // Appends just the first value, and nothing when that value is not set. This lets a test see
    // the number a widget passed in, such as the time left, and not merely which key it used.
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override {
        std::string text = FakeLocalization::GetLocalizedString(key, values);
        return values[0] ? text + " " + *values[0] : text;
    }
};

// The piggy-bank offer as its template holds it, over the real piggy-bank service with the
// built-in tiers (bank 1 holds 2400, later banks 5000; a 15% bonus for a day).
class PiggyBankOfferDialogTest : public testing::UiFixture {
protected:
    PiggyBankOfferDialogTest() : pool(scene, rig) {
        rig.configs.service.Load();
        rig.piggyBank.Initialize();
        texts.untranslatedPrefix = "";
        // The time helper is shared beyond this fixture, so the fake attached here has to be
        // detached again in the destructor.
        Helper::Time().AttachTimeService(time);
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("PiggyBankOfferDialog");
        root.gameObject()->AddComponent<engine::CanvasGroup>();
        dialog = root.gameObject()->AddComponent<PiggyBankOfferDialog>();

        buy = Add<PiggyBankOfferPurchaseButton>("Buy", root);
        // The base class's Construct is named explicitly because the button has a Construct of its
        // own, called next with other arguments. Both are needed to give it the store as well as
        // the piggy-bank core.
        buy->OfferPurchaseButton::Construct(store, texts, ui);
        buy->Construct(ui, rig.core);
        dialog->purchaseButton = buy;

        MakeCarousel(root);

        progress = Add<PiggyBankOfferProgressbarWidget>("Progress", root);
        progress->progressbar = Add<ProgressBar>("Bar", *progress->GetRectTransform());
        progress->progressText = Add<engine::Text>("ProgressText", *progress->GetRectTransform());
        progress->icon = scene.AddRect("Mutagen", progress->GetRectTransform()).gameObject();
        progress->purchaseButton = buy;
        progress->progressSound = "PiggyFill";
        progress->Widget::Construct(ui, sounds);
        progress->ConstructNests(rig.core);
        dialog->progressbarWidget = progress;

        rewards = Add<PiggyBankOfferRewardsWidget>("Rewards", root);
        engine::RectTransform& rewardsRect = *rewards->GetRectTransform();
        rewards->mutagenPanel = scene.AddRect("Plain", &rewardsRect).gameObject();
        rewards->mutagenAmountText = Add<engine::Text>("PlainAmount", rewardsRect);
        rewards->ConstructNests(rig.core);
        timer = Add<PiggyBankOfferTimerWidget>("Timer", rewardsRect);
        engine::RectTransform& timerRect = *timer->GetRectTransform();
        timer->bonusPercentText = Add<engine::Text>("Percent", timerRect);
        timer->timerText = Add<engine::Text>("Ends", timerRect);
        timer->bonusMutagenAmountText = Add<engine::Text>("Bonus", timerRect);
        timer->mutagenAmountText = Add<engine::Text>("Amount", timerRect);
        timer->ConstructOffer(rig.configs.service, texts, rig.core);
        rewards->timerWidget = timer;
        dialog->rewardsWidget = rewards;

        icons = Add<PiggyBankIconsWidget>("Pig", root);
        icons->defaultPiggyBank = scene.AddRect("Thin", icons->GetRectTransform()).gameObject();
        icons->fullyPiggyBank = scene.AddRect("Full", icons->GetRectTransform()).gameObject();
        icons->ConstructNests(rig.core);
        dialog->piggyBankIconsWidget = icons;

        dialog->stickerWidget = Add<OfferStickerWidget>("Sticker", root);
        dialog->stickerWidget.Get()->Construct(texts);
        dialog->descriptionPanel = scene.AddRect("Description", &root).gameObject();
        dialog->OfferDialog::Construct(ui, offerTime);
        dialog->ConstructPiggy(pool, store, rig.core);
        // Switched off while the dormant guard is still held, so the first activation a test sees
        // is the one made by Open().
        root.gameObject()->SetActive(false);
    }
    ~PiggyBankOfferDialogTest() override {
        // Without this the shared helper would keep pointing at a fake that dies with the fixture.
        Helper::Time().DetachTimeService(time);
        engine::Time::ResetForTests();
    }

    template <typename T>
    T* Add(const std::string& name, engine::RectTransform& parent) {
        return scene.AddRect(name, &parent).gameObject()->AddComponent<T>();
    }

    // Builds a 900-wide viewport over a row of cards. With 160-wide cards and a gap of 40,
    // neighbours start 200 apart, and turning off forced expansion keeps spare width from
    // stretching that step.
    void MakeCarousel(engine::RectTransform& root) {
        engine::RectTransform& rect = scene.AddRect("Carousel", &root);
        rect.SetSizeDelta({900.0F, 200.0F});
        engine::RectTransform& content = scene.AddRect("Content", &rect);
        content.SetSizeDelta({160.0F, 160.0F});
        auto* layout = content.gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        engine::HorizontalOrVerticalLayoutGroup::Settings settings;
        settings.spacing = 40.0F;
        settings.childForceExpandWidth = false;
        settings.childForceExpandHeight = false;
        layout->SetSettings(settings);
        carousel = rect.gameObject()->AddComponent<ZombieNestsPiggyBankSnapScrollView>();
        carousel->scrollRect = rect.gameObject()->AddComponent<engine::ScrollRect>();
        carousel->content = &content;
        carousel->layoutGroup = layout;
        carousel->ConstructSounds(sounds);
        dialog->snapScrollView = carousel;
    }

    // The banks as saved: (collected, last seen, seconds since the bank became full or -1).
    struct Bank {
        int collected;
        int lastSeen;
        // Zero is a real value here, meaning full just now; a negative one means no full time is
        // saved, even if the collected amount has reached the capacity.
        std::int64_t fullFor = -1;
    };
    // Replaces the whole saved list. Numbers follow the position from 1, so the last entry is the
    // newest bank. A full time is stored as a moment, not an age: `fullFor` 60 becomes Now() - 60,
    // while -1 is saved as 0.
    void SetBanks(const std::vector<Bank>& banks) {
        std::vector<ZombieNestsPiggyBankData>& saved = rig.Nests().PiggyBanks;
        saved.clear();
        for (const Bank& bank : banks) {
            ZombieNestsPiggyBankData& data = saved.emplace_back();
            data.number = static_cast<int>(saved.size());
            data.collectedMutagen = bank.collected;
            data.lastSeenCollectedMutagen = bank.lastSeen;
            data.becameFullTimeUnix = bank.fullFor >= 0 ? Now() - bank.fullFor : 0;
        }
    }
    // Reads the rig's clock, which tests move with SetNow, and not the frame time that Frames()
    // steps through.
    std::int64_t Now() const { return rig.clock.now.ToUnixSeconds(); }
    // Returns the live record, so a test sees what the dialog wrote back. The lookup goes by
    // position and matches the bank's number only until a bank is removed: once bank 1 is gone,
    // bank 2 sits at index 0.
    ZombieNestsPiggyBankData& Saved(int number) {
        return rig.Nests().PiggyBanks[static_cast<std::size_t>(number - 1)];
    }

    void Open() { dialog->gameObject()->SetActive(true); }
    void Close() { dialog->gameObject()->SetActive(false); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Step();
        }
    }
    // Counts 60 frames to the second and drops any fraction, so 0.6 becomes 36 frames and 1.5
    // becomes 90.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0F)); }

    static bool Shown(const engine::Component* component) {
        return component->gameObject()->ActiveSelf();
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        return text.Get()->GetText();
    }
    // Formats the expected text with the same helper and localization the widget is given, so the
    // tests pin the number of seconds and not the wording of the duration.
    std::string EndsIn(std::int64_t seconds) {
        return "PIGGY_BANK_ENDS_IN " +
               Helper::Time().ConvertTimeSpanToFancyString(
                   engine::TimeSpan::FromSeconds(static_cast<double>(seconds)), texts);
    }
    // Takes the zero-based position of the card, whereas Saved() takes a bank number counted from
    // 1.
    bool CardIsNew(int index) const {
        return dialog->PiggyBankWidgets()[static_cast<std::size_t>(index)]
            .Get()
            ->newLabel.Get()
            ->ActiveSelf();
    }

    // Has to stay above `pool`, which stores a reference to it: members are built in declaration
    // order and destroyed in reverse.
    NestsCoreRig rig;
    CardPool pool;
    ValueTexts texts;
    test_support::FakeStore store;
    test_support::FakeTimeService time;
    test_support::FakeTimeService offerTime;
    PiggyBankOfferDialog* dialog = nullptr;
    PiggyBankOfferPurchaseButton* buy = nullptr;
    ZombieNestsPiggyBankSnapScrollView* carousel = nullptr;
    PiggyBankOfferProgressbarWidget* progress = nullptr;
    PiggyBankOfferRewardsWidget* rewards = nullptr;
    PiggyBankOfferTimerWidget* timer = nullptr;
    PiggyBankIconsWidget* icons = nullptr;
};

// The first bank filled since it was last seen at 600: the bar waits 0.15 s, runs over a
// second with the button held, then the newest card is new and the payout counts the bonus
// down from the moment it was seen full; swiping back later shows it at once, same end.
TEST_F(PiggyBankOfferDialogTest, AJustFilledBankRunsItsBarThenShowsItsPayoutWithTheBonus) {
    // Bank 1 holds its full 2400 but has no full time saved, so the start of its bonus must come
    // from the dialog. It was last seen at 600, and 600/2400 is the 0.25 the bar starts from.
    SetBanks({{2400, 600}, {0, 0}});
    Open();
    Frames(2);
    ASSERT_EQ(dialog->PiggyBankWidgets().size(), 2U);
    EXPECT_EQ(dialog->PiggyBankIndex(), 0) << "the bank that filled since is shown first";
    EXPECT_TRUE(Shown(carousel));
    EXPECT_EQ(TextOf(progress->progressText), "600/2400");
    EXPECT_FLOAT_EQ(progress->progressbar.Get()->Value(), 0.25F);
    EXPECT_FALSE(buy->Interactable());
    EXPECT_FALSE(Shown(rewards));
    EXPECT_TRUE(dialog->descriptionPanel.Get()->ActiveSelf());

    // Eight frames since opening are about 0.13 s, just under the 0.15 s pause. The next 36 bring
    // it to about 0.73 s, inside the one-second run, and 36 more to about 1.33 s, past its end at
    // 1.15 s.
    Frames(6);  // 0.1 s: still the pause before the fill
    EXPECT_FLOAT_EQ(progress->progressbar.Get()->Value(), 0.25F);
    Seconds(0.6F);
    const float midway = progress->progressbar.Get()->Value();
    EXPECT_GT(midway, 0.25F);
    EXPECT_LT(midway, 1.0F);
    EXPECT_FALSE(buy->Interactable()) << "no buying while the bar runs";
    EXPECT_FALSE(CardIsNew(1));

    Seconds(0.6F);
    EXPECT_NEAR(progress->progressbar.Get()->Value(), 1.0F, ProgressBar::kSmallestChange);
    EXPECT_EQ(TextOf(progress->progressText), "2400/2400");
    EXPECT_TRUE(buy->Interactable());
    EXPECT_TRUE(CardIsNew(1)) << "the newest bank's card is marked new";
    EXPECT_FALSE(Shown(progress));
    EXPECT_FALSE(dialog->descriptionPanel.Get()->ActiveSelf());
    ASSERT_TRUE(Shown(rewards));
    EXPECT_TRUE(Shown(timer));
    EXPECT_FALSE(rewards->mutagenPanel.Get()->ActiveSelf());
    EXPECT_EQ(TextOf(timer->bonusPercentText), "+15%");
    EXPECT_EQ(TextOf(timer->mutagenAmountText), "2400");
    // 15% of 2400 is 360, shown apart from the base amount.
    EXPECT_EQ(TextOf(timer->bonusMutagenAmountText), "360");
    EXPECT_EQ(TextOf(timer->timerText), EndsIn(86400));
    EXPECT_TRUE(icons->fullyPiggyBank.Get()->ActiveSelf());
    EXPECT_FALSE(icons->defaultPiggyBank.Get()->ActiveSelf());
    // Saving the seen amount is what keeps the fill from playing again when the dialog is reopened
    // below.
    EXPECT_EQ(Saved(1).lastSeenCollectedMutagen, 2400);
    EXPECT_EQ(Saved(1).becameFullTimeUnix, Now()) << "the bonus time starts when seen full";
    // A one-second run is 60 frames, with two more allowed for its edges.
    const int fillFrames = 60 + 2;
    EXPECT_GT(sounds.Plays("PiggyFill"), 0);
    EXPECT_LE(sounds.Plays("PiggyFill"), fillFrames) << "at most once a frame";

    Close();
    // An hour passes while the dialog is closed. The end is counted from the saved start, so 82800
    // of the 86400 seconds remain and the start itself must not move.
    rig.clock.SetNow(Now() + 3600);
    Open();
    Frames(2);
    EXPECT_EQ(dialog->PiggyBankIndex(), 1) << "once seen, the newest bank comes first";
    // Raising the event stands in for a swipe to the first card, with no drag or snapping to
    // simulate.
    carousel->OnIndexChanged.Raise(0);
    EXPECT_TRUE(Shown(rewards)) << "the payout at once, without a fill";
    EXPECT_FALSE(Shown(progress));
    EXPECT_EQ(TextOf(timer->timerText), EndsIn(86400 - 3600));
    EXPECT_EQ(Saved(1).becameFullTimeUnix, Now() - 3600) << "the same end";
}

// A bank short of full shows its progress, the button at once usable but refusing; with one
// bank the carousel is hidden.
TEST_F(PiggyBankOfferDialogTest, ABankNotFullShowsItsProgressAndRefusesTheBuy) {
    // Collected equals last seen, so there is no fill to wait for and the button is usable from
    // the start.
    SetBanks({{600, 600}});
    Open();
    Frames(2);
    ASSERT_EQ(dialog->PiggyBankWidgets().size(), 1U);
    EXPECT_FALSE(Shown(carousel)) << "one bank needs no carousel";
    EXPECT_EQ(TextOf(progress->progressText), "600/2400");
    EXPECT_TRUE(buy->Interactable());
    EXPECT_FALSE(Shown(rewards));
    EXPECT_TRUE(icons->defaultPiggyBank.Get()->ActiveSelf());

    buy->ForceClick();
    EXPECT_TRUE(store.requested.empty());
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "PIGGY_BANK_NOT_ENOUGH_MUTAGEN"));
    // Bank numbers start at 1, so 0 means that no purchase is in progress.
    EXPECT_EQ(rig.piggyBank.GetPurchaseInProgressNumber(), 0);
}

// Ten seconds of bonus left: when they run out the payout turns plain, and only once.
TEST_F(PiggyBankOfferDialogTest, TheBonusRunningOutSwitchesOnceToThePlainPayout) {
    // Full for 86390 seconds of an 86400-second bonus leaves 10. The last seen amount is already
    // 2400, so no fill delays the payout.
    SetBanks({{2400, 2400, 86400 - 10}, {100, 100}});
    Open();
    Frames(2);
    // The dialog opens on the newest bank, so the full one has to be selected first.
    carousel->OnIndexChanged.Raise(0);
    ASSERT_TRUE(Shown(timer));
    EXPECT_EQ(TextOf(timer->timerText), EndsIn(10));

    // One second past the end; a single frame must be enough for the dialog to notice.
    rig.clock.SetNow(Now() + 11);
    Frames(1);
    EXPECT_FALSE(Shown(timer));
    ASSERT_TRUE(rewards->mutagenPanel.Get()->ActiveSelf());
    EXPECT_EQ(TextOf(rewards->mutagenAmountText), "2400");

    // A marker text: a second switch to the plain payout would write the amount over it.
    rewards->mutagenAmountText.Get()->SetText("untouched");
    Frames(5);
    EXPECT_EQ(TextOf(rewards->mutagenAmountText), "untouched") << "the switch happens once";
}

// The grant pays the bank with its bonus and removes it; the dialog stays open and builds its
// cards again from the banks left, reusing the pooled cards.
TEST_F(PiggyBankOfferDialogTest, BuyingABankKeepsTheDialogOpenAndRebuildsTheCardsWithoutIt) {
    SetBanks({{2400, 2400, 60}, {700, 700}});
    Open();
    Frames(2);
    carousel->OnIndexChanged.Raise(0);
    // The fake store just records the request. Nothing is paid or removed until the handler runs
    // below.
    buy->ForceClick();
    ASSERT_EQ(store.requested, std::vector<StoreProductTypeId>{StoreProductTypeId::PiggyBank_01});

    StoreProductConfig product;
    product.type = StoreProductTypeId::PiggyBank_01;
    // The grant comes before the event because the dialog rebuilds on the event from the banks
    // then saved. Raised first, it would build a card for the bank being sold.
    PiggyBankPurchaseHandler(rig.core, rig.stock).HandlePurchase(product);
    store.purchased.Raise(StoreProductTypeId::PiggyBank_01);
    Frames(3);

    EXPECT_TRUE(dialog->gameObject()->ActiveSelf());
    // 2400 plus the 15% bonus of 360; the bank has been full for just 60 seconds, so the bonus
    // still applies.
    EXPECT_EQ(rig.stock.Amount("Mutagen"), 2760);
    ASSERT_EQ(dialog->PiggyBankWidgets().size(), 1U);
    EXPECT_EQ(dialog->PiggyBankWidgets()[0].Get()->Data().collectedMutagen, 700);
    EXPECT_FALSE(Shown(carousel));
    // Two takes for the first build, two puts and one take for the rebuild leave one card out.
    EXPECT_EQ(pool.Out(), 1) << "the cards of the first build went back to the pool";
    EXPECT_EQ(TextOf(progress->progressText), "700/5000") << "bank 2 keeps its tier";
}

// A purchase arriving while the cards still load starts over instead of building twice.
TEST_F(PiggyBankOfferDialogTest, APurchaseDuringTheSetUpCancelsItSoCardsAreBuiltOnce) {
    SetBanks({{2400, 2400, 60}, {700, 700}, {0, 0}});
    pool.slow = true;
    Open();
    // One frame leaves the set-up waiting on a slow card, so the event lands in the middle of it.
    Frames(1);
    // No grant is made, so all three banks remain and the restarted set-up must end with exactly
    // three cards.
    store.purchased.Raise(StoreProductTypeId::PiggyBank_02);
    // Enough frames for three one-frame loads even if they run one after another.
    Frames(8);
    EXPECT_EQ(dialog->PiggyBankWidgets().size(), 3U);
    EXPECT_EQ(pool.Out(), 3) << "a card taken for the cancelled set-up goes back";
    EXPECT_EQ(carousel->Widgets().size(), 3U);
}

// Cards that never loaded: a bank shown all the same fills, ends in its payout and logs the
// card it could not mark.
TEST_F(PiggyBankOfferDialogTest, NoCardAfterAFillLogsAndStillShowsThePayout) {
    SetBanks({{2400, 0}, {0, 0}});
    pool.empty = true;
    Open();
    Frames(2);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "No piggy bank card for bank 1"));
    carousel->OnIndexChanged.Raise(0);
    // 90 frames cover the 0.15 s pause and the one-second fill, which end at about 1.15 s.
    Seconds(1.5F);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "Last piggy bank widget not found"));
    EXPECT_TRUE(Shown(rewards));
    EXPECT_TRUE(Shown(timer));
}

}  // namespace piggy_offer
}  // namespace game::nests_test
