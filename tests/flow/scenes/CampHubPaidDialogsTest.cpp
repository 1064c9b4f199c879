#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "audiofx/vfx/SpriteFlight.h"
#include "config/IConfigsService.h"
#include "config/balance/ResourcesBalance.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/rewarded/IRewardedService.h"
#include "economy/ui/ShortageDialog.h"
#include "engine/math/Color32.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/SpriteFlightData.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "foundation/contracts/shop/IOpenGetMoreGasMasksCommand.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/Resource.h"
#include "platform/sdk/LocalAdScript.h"
#include "shop/paid/GetResourcesForGemsWidget.h"
#include "shop/paid/GetResourcesForWatchAdLimitedWidget.h"
#include "shop/paid/OverspendingGemsWidget.h"
#include "shop/paid/PaidGetResourceDialog.h"
#include "shop/paid/PaidSkipProgressDialog.h"
#include "shop/paid/SkipProgressForGemsWidget.h"
#include "shop/paid/SkipProgressForTicketsWidget.h"
#include "shop/paid/SkipProgressForWatchAdLimitedWidget.h"
#include "shop/paid/VipV2OfferSkipProgressButton.h"
#include "tests/flow/composition/ShownMessages.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"

namespace game {
namespace {

constexpr const char* kPaidOpenGarageDoor = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr const char* kAdKey = "AD_ENTER_EXPEDITION_GET_MISSING_RESOURCE";
constexpr const char* kGemsKey = "get_expedition_missing_resource_hard_outcome";
constexpr const char* kSource = "get_more_resource:expedition_enter";

std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text.Get() != nullptr ? text->GetText() : std::string("<none>");
}

// The camp's two paid dialogs as the game places them, opened through the shop's own services.
class CampHubPaidDialogs : public session_test::HubStage {
protected:
    explicit CampHubPaidDialogs(std::optional<LocalAdScript> ads = {},
                                const std::filesystem::path& data = ASHCAMP_SOURCE_DIR "/data")
        : HubStage(data, std::move(ads)) {}
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Boot({kPaidOpenGarageDoor})); }

    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    Resource& Held(const std::string& key) { return *Project<IInventory>().GetResource(key); }
    void Hold(const std::string& key, int amount) { Held(key).SetCount(amount); }
    int Gems() { return Held(std::string(Constants::HARD_CURRENCY_KEY)).Amount(); }
    void HoldGems(int amount) { Hold(std::string(Constants::HARD_CURRENCY_KEY), amount); }

    // As the scene's paid-dialog opener does.
    void Offer(PaidGetResourceRequest request) {
        auto* dialog = Ui().GetDialog<PaidGetResourceDialog>();
        ASSERT_NE(dialog, nullptr);
        if (dialog->Setup(std::move(request))) {
            Ui().OpenDialog(*dialog);
        }
    }
    void Offer(PaidSkipProgressRequest request) {
        auto* dialog = Ui().GetDialog<PaidSkipProgressDialog>();
        ASSERT_NE(dialog, nullptr);
        if (dialog->Setup(std::move(request))) {
            Ui().OpenDialog(*dialog);
        }
    }
    PaidGetResourceDialog& AskForGas(int needed) {
        Project<IPaidProductsFacade>().OpenGetMoreGasDialog(needed, kAdKey, kGemsKey, kSource);
        Frames(3);
        auto* dialog = Ui().GetDialog<PaidGetResourceDialog>();
        EXPECT_NE(dialog, nullptr) << "placed in the camp's dialogs";
        return *dialog;
    }
    PaidSkipProgressDialog& AskToSkip(int secondsAgo, int duration,
                                      std::vector<std::string>* starts,
                                      RewardAdData allowance = {"rc_test_time_skip", -1, {-1}}) {
        // Early in a second of the game's clock, so the seconds left stay whole until the
        // buttons are read.
        Within(60, [this] { return Project<ITimeService>().Now().Millisecond() < 300; });
        const engine::DateTime start =
            Helper::Time().GetParsedDateTime(Helper::Time().GetFormattedDateTimeNow());
        PaidSkipProgressRequest request;
        request.startTime = Helper::Time().ToFormattedDateTime(start.AddSeconds(-secondsAgo));
        request.duration = duration;
        request.onStartTimeUpdated = [starts](const std::string& moved) {
            starts->push_back(moved);
        };
        request.skipWithWatchAdAnalyticsKey = "AD_REWARDED_RESOURCE_CONVERSION";
        request.skipWithGemsAnalyticKey = "skip_generic_hard_outcome";
        request.source = "skip_progress:test";
        request.adData = std::move(allowance);
        Offer(std::move(request));
        Frames(5);  // the gems button is made from its template
        auto* dialog = Ui().GetDialog<PaidSkipProgressDialog>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Whole frames until the condition holds, at most `frames`.
    bool Within(int frames, const std::function<bool()>& condition) {
        for (int frame = 0; frame < frames && !condition(); ++frame) {
            Frames(1);
        }
        return condition();
    }
    const DecorationConfig& Decoration() {
        return *Project<IConfigsService>().Database()->decorationConfig.Get();
    }
    static engine::Color32 BarColor(PaidDialogBase& dialog) {
        return static_cast<engine::Color32>(dialog.progressBar->fillImage->GetColor());
    }
    // Seconds between two start texts.
    static int Moved(const std::string& from, const std::string& to) {
        return Helper::Time().TimePassedSince(to) - Helper::Time().TimePassedSince(from);
    }
    std::vector<std::string> Messages() { return session_test::ShownMessages(Ui()); }
};

// 0 of 20 gas at 20 gems each: 20 for 400; once bought the bar fills, turns green, both buttons
// grey out, completion is raised once and the dialog closes a second after, by itself.
TEST_F(CampHubPaidDialogs, BuyingTheMissingGasFillsTheBarAndClosesTheDialogASecondLater) {
    Hold("Gas", 0);
    HoldGems(450);
    PaidGetResourceDialog& dialog = AskForGas(20);
    ASSERT_TRUE(dialog.IsActive());
    GetResourcesForGemsWidget& gems = *dialog.getForGemsWidget.Get();
    GetResourcesForWatchAdLimitedWidget& ad =
        *dialog.getResourcesForWatchAdLimitedLimitedWidget.Get();
    EXPECT_EQ(TextOf(gems.getAmountText), "20");
    EXPECT_EQ(TextOf(gems.gemAmountText), "400");
    EXPECT_EQ(TextOf(ad.getAmountText), "1") << "an ad is worth 20 gems: one gas";
    EXPECT_EQ(TextOf(dialog.progressBarText), "0/20");
    EXPECT_EQ(dialog.AdData().identifier, "gas_produce");
    EXPECT_EQ(dialog.AdData().adLimit, -1) << "the built-in gas allowance is unlimited";
    EXPECT_EQ(dialog.AdData().resetIntervals, std::vector<int>{-1});
    EXPECT_EQ(BarColor(dialog), Decoration().progressBarOrangeColor);
    int completions = 0;
    dialog.OnProgressCompleted.Subscribe([&completions] { ++completions; });

    gems.ForceClick();
    EXPECT_EQ(Gems(), 50);
    EXPECT_EQ(Held("Gas").Amount(), 20);
    ASSERT_TRUE(Within(150, [&] { return TextOf(dialog.progressBarText) == "20/20"; }))
        << "the sprites arrive";
    EXPECT_EQ(completions, 0) << "the bar is still filling";
    Frames(25);
    EXPECT_TRUE(dialog.progressBar->IsFilled());
    EXPECT_FALSE(gems.Interactable());
    EXPECT_FALSE(ad.Interactable());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(BarColor(dialog), Decoration().progressBarGreenColor);
    EXPECT_TRUE(dialog.IsActive()) << "it waits a second after the bar is full";
    Frames(80);
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_EQ(completions, 1);
}

// What the gems button sells follows what is missing and the resource's gem price; a price of
// a fraction is rounded up to a whole gem, and a resource without a price sells one for 500.
TEST_F(CampHubPaidDialogs, TheGemsPriceFollowsTheMissingAmountAndTheResourcesPrice) {
    std::vector<ResourcePrice>& prices = Project<IConfigsService>().GetResourcePrices();
    for (ResourcePrice& price : prices) {
        if (price.resourceKey == "Branch") {
            price.price = 2.5F;
        }
    }
    struct Case {
        const char* key;
        int held;
        int needed;
        const char* price;
        const char* amount;
    };
    const Case cases[] = {
        {"Gas", 18, 20, "40", "2"},
        {"Branch", 0, 3, "8", "4"},
        {"SpeedupTicket", 0, 1, "500", "1"},
    };
    for (const Case& c : cases) {
        Hold(c.key, c.held);
        PaidGetResourceRequest request;
        request.missingResourceKey = c.key;
        request.totalAmountNeeded = c.needed;
        request.source = kSource;
        Offer(std::move(request));
        Frames(2);
        auto* dialog = Ui().GetDialog<PaidGetResourceDialog>();
        ASSERT_TRUE(dialog->IsActive()) << c.key;
        EXPECT_EQ(TextOf(dialog->getForGemsWidget->gemAmountText), c.price) << c.key;
        EXPECT_EQ(TextOf(dialog->getForGemsWidget->getAmountText), c.amount) << c.key;
        dialog->Close();
        Frames(30);
    }
}

// Short of gems nothing is spent and nothing granted; where the shop cannot be opened (no
// server time here) the gems buttons say so at the button and no shop screen opens. An unknown
// resource opens nothing.
TEST_F(CampHubPaidDialogs, ShortOfGemsNothingIsSpentAndAnUnknownResourceOpensNothing) {
    ASSERT_FALSE(Project<IShopManager>().IsShopAvailable());
    Hold("Gas", 0);
    HoldGems(150);
    PaidGetResourceDialog& dialog = AskForGas(20);
    dialog.getForGemsWidget->ForceClick();
    Frames(3);
    EXPECT_EQ(Gems(), 150);
    EXPECT_EQ(Held("Gas").Amount(), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Not enough gems"});
    EXPECT_FALSE(Ui().GetDialog<NotEnoughGemsDialog>()->IsActive());
    dialog.Close();
    Frames(150);

    HoldGems(1);
    std::vector<std::string> starts;
    PaidSkipProgressDialog& skip = AskToSkip(0, 600, &starts);
    skip.GemsWidgets().front()->ForceClick();
    Frames(2);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Not enough gems"});
    EXPECT_FALSE(Ui().GetDialog<NotEnoughGemsDialog>()->IsActive());
    EXPECT_EQ(Gems(), 1);
    EXPECT_TRUE(starts.empty());
    skip.Close();
    Frames(30);

    PaidGetResourceRequest unknown;
    unknown.missingResourceKey = "NoSuchResource";
    unknown.totalAmountNeeded = 3;
    Offer(std::move(unknown));
    Frames(2);
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_TRUE(log.Contains("No configuration for the resource \"NoSuchResource\""));
}

// The need met with the dialog open closes it; reopened within that second it stays open.
TEST_F(CampHubPaidDialogs, AReopeningWithinTheClosingSecondStaysOpen) {
    Hold("Gas", 20);
    PaidGetResourceDialog& dialog = AskForGas(20);
    Frames(30);
    ASSERT_TRUE(dialog.ProgressCompleted());
    dialog.Close();
    Frames(20);
    Hold("Gas", 2);
    AskForGas(20);
    Frames(90);
    EXPECT_TRUE(dialog.IsActive()) << "the pending close was stopped";
}

// With the game's clock stopped a met need still closes the dialog one real second later.
TEST_F(CampHubPaidDialogs, AMetNeedClosesTheDialogOnRealTimeWithTheGameStopped) {
    Hold("Gas", 20);
    engine::Time::SetTimeScale(0.0F);
    PaidGetResourceDialog& dialog = AskForGas(20);
    ASSERT_TRUE(Within(30, [&] { return dialog.ProgressCompleted(); }));
    EXPECT_FALSE(dialog.getForGemsWidget->Interactable()) << "nothing is missing";
    EXPECT_FALSE(dialog.getResourcesForWatchAdLimitedLimitedWidget->Interactable());
    Frames(50);
    EXPECT_TRUE(dialog.IsActive());
    EXPECT_TRUE(Within(20, [&] { return !dialog.IsActive(); }));
    engine::Time::SetTimeScale(1.0F);
}

// Gas masks at their limit: "LIMIT_REACHED" for a second at the anchor and no dialog; below it
// the dialog offers the masks on their own allowance of one ad, reset at midnight.
TEST_F(CampHubPaidDialogs, TheGasMasksCommandSaysTheLimitOrOffersTheMissingMasks) {
    const int limit = Project<IConfigsService>().RemoteGameConfig().zombieNestBalance.gasMasksLimit;
    engine::GameObject* anchor = session->World().CreateGameObject("MasksAnchor");
    auto* at = anchor->AddComponent<engine::RectTransform>();
    auto* dialog = Ui().GetDialog<PaidGetResourceDialog>();
    ASSERT_NE(dialog, nullptr);

    Hold("ZombieNestsGasMask", limit);
    Project<IOpenGetMoreGasMasksCommand>().Open(at, limit);
    Frames(3);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Limit reached"});
    EXPECT_FALSE(dialog->IsActive());
    Frames(45);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Limit reached"});
    Frames(45);
    EXPECT_TRUE(Messages().empty()) << "shown for a second";

    Hold("ZombieNestsGasMask", 0);
    Project<IOpenGetMoreGasMasksCommand>().Open(at, 1);
    Frames(3);
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->TotalAmountNeeded(), 1);
    EXPECT_EQ(dialog->AdData().identifier, "gas_masks_produce");
    EXPECT_EQ(dialog->AdData().adLimit, 1);
    EXPECT_EQ(dialog->AdData().resetIntervals, std::vector<int>{0});
    EXPECT_EQ(TextOf(dialog->getForGemsWidget->gemAmountText), "100");
}

// A gems skip hands the opener the start moved back at once; the bar moves only when the
// clocks arrive, and the dialog closes a second after. 61 s cost 2 gems.
TEST_F(CampHubPaidDialogs, AGemsSkipMovesTheStartAtOnceAndClosesTheDialogWhenTheBarIsFull) {
    HoldGems(10);
    std::vector<std::string> starts;
    PaidSkipProgressDialog& dialog = AskToSkip(0, 61, &starts);
    ASSERT_TRUE(dialog.IsActive());
    ASSERT_EQ(dialog.GemsWidgets().size(), 1U);
    SkipProgressForGemsWidget& gems = *dialog.GemsWidgets().front().Get();
    EXPECT_EQ(TextOf(gems.gemAmountText), "2");
    const std::string before = dialog.StartTime();

    gems.ForceClick();
    EXPECT_EQ(Gems(), 8);
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_EQ(
        Helper::Time().TimePassedSince(starts.front()) - Helper::Time().TimePassedSince(before),
        61);
    EXPECT_EQ(dialog.StartTime(), before) << "the bar waits for the clocks";
    ASSERT_TRUE(Within(150, [&] { return dialog.StartTime() == starts.front(); }))
        << "the bar takes the new start when the clocks arrive";
    EXPECT_EQ(TextOf(dialog.progressBarText), "Done");
    EXPECT_TRUE(dialog.IsActive());
    EXPECT_TRUE(Within(120, [&] { return !dialog.IsActive(); })) << "closed a second after";
    EXPECT_TRUE(dialog.GemsWidgets().empty()) << "its gems buttons go with it";
}

// The VIP offer button stays hidden while VIP is not offered (the remote switch) and, offered,
// while the shop is unavailable (no server time here).
TEST_F(CampHubPaidDialogs, TheVipButtonHidesWhereVipIsNotOfferedOrTheShopIsClosed) {
    std::vector<std::string> starts;
    PaidSkipProgressDialog& dialog = AskToSkip(0, 600, &starts);
    ASSERT_NE(dialog.vipOfferButton.Get(), nullptr);
    EXPECT_FALSE(dialog.vipOfferButton->gameObject()->ActiveSelf()) << "VIP is not offered";

    Project<IConfigsService>().RemoteGameConfig().enableVipV2 = true;
    dialog.CheckForVipOffer();
    EXPECT_FALSE(dialog.vipOfferButton->gameObject()->ActiveSelf()) << "the shop is closed";
}

// Two set-ups make two gems buttons; tickets use one per started minute, at most those held.
TEST_F(CampHubPaidDialogs, TicketsTakeAMinuteEachAndTwoSetupsMakeTwoGemsButtons) {
    Hold("SpeedupTicket", 2);
    std::vector<std::string> starts;
    PaidSkipProgressDialog& dialog = AskToSkip(0, 125, &starts);
    AskToSkip(0, 125, &starts);
    EXPECT_EQ(dialog.GemsWidgets().size(), 2U);
    SkipProgressForTicketsWidget& tickets = *dialog.skipProgressWithTicketsWidget.Get();
    ASSERT_TRUE(tickets.gameObject()->ActiveSelf());
    EXPECT_EQ(tickets.TicketsForEverything(), 3);
    EXPECT_EQ(tickets.TicketsToUse(), 2);
    EXPECT_EQ(tickets.SecondsToSkip(), 120);

    tickets.ForceClick();
    EXPECT_EQ(Held("SpeedupTicket").Amount(), 0);
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_EQ(Helper::Time().TimePassedSince(starts.front()), 120);
    Frames(6);
    ASSERT_TRUE(tickets.gameObject()->ActiveSelf()) << "it shrinks first";
    EXPECT_LT(tickets.rectTransform->SizeDelta().y, tickets.defaultSizeDelta.y);
    EXPECT_FLOAT_EQ(tickets.rectTransform->SizeDelta().x, tickets.defaultSizeDelta.x);
    EXPECT_LT(tickets.transform()->LocalScale().x, 1.0F);
    EXPECT_LT(tickets.canvasGroup->Alpha(), 1.0F);
    Within(150, [&] { return dialog.StartTime() == starts.front(); });
    EXPECT_FALSE(tickets.gameObject()->ActiveSelf()) << "the last ticket shrinks it away";
    EXPECT_TRUE(dialog.IsActive()) << "5 seconds are left";
    dialog.Close();
    Frames(30);
    EXPECT_TRUE(dialog.GemsWidgets().empty());
}

// An unreadable start counts as done: nothing is charged and the dialog closes by itself.
TEST_F(CampHubPaidDialogs, AnUnreadableStartIsDoneAndChargesNothing) {
    HoldGems(10);
    PaidSkipProgressRequest request;
    request.startTime = "yesterday";
    request.duration = 600;
    request.source = "skip_progress:test";
    Offer(std::move(request));
    Frames(5);
    auto* dialog = Ui().GetDialog<PaidSkipProgressDialog>();
    ASSERT_TRUE(dialog->IsActive());
    for (const auto& gems : dialog->GemsWidgets()) {
        gems->ForceClick();
    }
    EXPECT_EQ(Gems(), 10);
    EXPECT_TRUE(log.Contains("Unreadable start \"yesterday\""));
    Frames(120);
    EXPECT_FALSE(dialog->IsActive());
}

// What the gems button asks follows the seconds left; a timer with nothing left, or a length
// that is not positive, greys every button out and the dialog closes by itself as done.
TEST_F(CampHubPaidDialogs, TheSkipPriceFollowsTheTimeLeftAndNoTimeLeftIsDone) {
    HoldGems(10);
    Hold("SpeedupTicket", 3);
    struct Case {
        int secondsAgo;
        int duration;
        const char* price;  // null: nothing is left to skip
    };
    const Case cases[] = {{0, 60, "1"}, {0, 61, "2"}, {60, 60, nullptr}, {0, 0, nullptr}};
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.secondsAgo) + " of " + std::to_string(c.duration);
        std::vector<std::string> starts;
        PaidSkipProgressDialog& dialog = AskToSkip(c.secondsAgo, c.duration, &starts);
        ASSERT_TRUE(dialog.IsActive()) << name;
        ASSERT_EQ(dialog.GemsWidgets().size(), 1U) << name;
        SkipProgressForGemsWidget& gems = *dialog.GemsWidgets().front().Get();
        if (c.price != nullptr) {
            EXPECT_EQ(TextOf(gems.gemAmountText), c.price) << name;
            EXPECT_TRUE(gems.Interactable()) << name;
            dialog.Close();
            Frames(30);
            continue;
        }
        EXPECT_FALSE(gems.Interactable()) << name;
        EXPECT_FALSE(dialog.skipProgressForWatchAdLimitedWidget->Interactable()) << name;
        EXPECT_FALSE(dialog.skipProgressWithTicketsWidget->Interactable()) << name;
        gems.ForceClick();
        EXPECT_EQ(Gems(), 10) << name << ": nothing is charged";
        EXPECT_TRUE(starts.empty()) << name;
        EXPECT_TRUE(Within(120, [&] { return !dialog.IsActive(); })) << name;
    }
}

// Tickets: 45 s need one; none held hides the button; tickets gone while it shows leave it
// asking for all of them and a tap says so, moving nothing.
TEST_F(CampHubPaidDialogs, TheTicketsButtonAsksOnePerStartedMinuteOfThoseHeld) {
    std::vector<std::string> starts;
    Hold("SpeedupTicket", 5);
    PaidSkipProgressDialog& dialog = AskToSkip(0, 45, &starts);
    SkipProgressForTicketsWidget& tickets = *dialog.skipProgressWithTicketsWidget.Get();
    ASSERT_TRUE(tickets.gameObject()->ActiveSelf());
    EXPECT_EQ(tickets.TicketsToUse(), 1);
    EXPECT_EQ(tickets.SecondsToSkip(), 45);
    EXPECT_EQ(TextOf(tickets.ticketsToUseText), "1");
    dialog.Close();
    Frames(30);

    Hold("SpeedupTicket", 0);
    AskToSkip(0, 125, &starts);
    EXPECT_FALSE(tickets.gameObject()->ActiveSelf()) << "no ticket held";
    dialog.Close();
    Frames(30);

    Hold("SpeedupTicket", 2);
    AskToSkip(0, 125, &starts);
    ASSERT_TRUE(tickets.gameObject()->ActiveSelf());
    Hold("SpeedupTicket", 0);
    Frames(1);
    EXPECT_EQ(TextOf(tickets.ticketsToUseText), "3") << "the tickets for everything";
    tickets.ForceClick();
    Frames(2);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Not enough skip tickets"});
    EXPECT_TRUE(starts.empty());
}

// The missing-resource dialog holds the gem-spend confirmation, hidden: set up and opened it
// shows the amount, its continue runs the caller's step once and both buttons close it.
TEST_F(CampHubPaidDialogs, TheGemSpendConfirmationContinuesOrCloses) {
    Hold("Gas", 0);
    PaidGetResourceDialog* dialog = &AskForGas(20);
    ASSERT_TRUE(dialog->IsActive());
    auto* confirm = dialog->gameObject()->GetComponentInChildren<OverspendingGemsWidget>(true);
    ASSERT_NE(confirm, nullptr) << "placed in the dialog";
    EXPECT_FALSE(confirm->gameObject()->ActiveSelf());
    int continued = 0;
    confirm->Setup(1200, [&continued] { ++continued; });
    confirm->Open();
    EXPECT_EQ(TextOf(confirm->gemsAmountText), "1200");
    confirm->closeButton->ForceClick();
    EXPECT_FALSE(confirm->gameObject()->ActiveSelf());
    EXPECT_EQ(continued, 0);
    confirm->Open();
    confirm->continueButton->ForceClick();
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(confirm->gameObject()->ActiveSelf());
}

// Every flight the game asks for, recorded, then flown as the effects layer flies it.
struct FlownSprites {
    struct Flight {
        int sprites = 0;
        std::shared_ptr<bool> firstImpact = std::make_shared<bool>(false);
        std::shared_ptr<bool> ended = std::make_shared<bool>(false);
    };
    static std::vector<Flight>& All() {
        static std::vector<Flight> flights;
        return flights;
    }
    static void Fly(const SpriteFlightData& data) {
        Flight flight;
        flight.sprites = data.solidAmount;
        SpriteFlightData flown = data;
        flown.onFirstImpact = [first = data.onFirstImpact, hit = flight.firstImpact] {
            *hit = true;
            if (first) {
                first();
            }
        };
        flown.onEnd = [end = data.onEnd, ended = flight.ended] {
            *ended = true;
            if (end) {
                end();
            }
        };
        All().push_back(flight);
        SpriteFlight::Show(flown);
    }
};

class CampHubSkipClocks : public CampHubPaidDialogs {
protected:
    void SetUp() override {
        FlownSprites::All().clear();
        SpriteFlights::SetFlier(&FlownSprites::Fly);
        CampHubPaidDialogs::SetUp();
    }
    void TearDown() override { SpriteFlights::SetFlier(&SpriteFlight::Show); }
};

// A skip flies one clock per whole minute skipped, at least one and at most 15; the bar takes
// the new start when the first clock lands, while the others are still flying.
TEST_F(CampHubSkipClocks, OneClockFliesPerWholeMinuteAndTheBarMovesOnTheFirst) {
    HoldGems(100);
    const std::pair<int, int> cases[] = {{90, 1}, {150, 2}, {30, 1}, {1200, 15}};
    for (const auto& [seconds, clocks] : cases) {
        std::vector<std::string> starts;
        PaidSkipProgressDialog& dialog = AskToSkip(0, seconds, &starts);
        ASSERT_EQ(dialog.GemsWidgets().size(), 1U);
        const std::string before = dialog.StartTime();
        const int left = dialog.SecondsLeft();  // a second may have passed since the set-up
        ASSERT_GE(left, seconds - 1);
        FlownSprites::All().clear();
        dialog.GemsWidgets().front()->ForceClick();
        ASSERT_EQ(FlownSprites::All().size(), 1U) << seconds;
        const FlownSprites::Flight flight = FlownSprites::All().front();
        EXPECT_EQ(flight.sprites, clocks) << seconds;
        ASSERT_EQ(starts.size(), 1U);
        EXPECT_EQ(Moved(before, starts.front()), left);
        EXPECT_EQ(dialog.StartTime(), before) << seconds << ": the clocks are on their way";
        ASSERT_TRUE(Within(150, [&] { return *flight.firstImpact; })) << seconds;
        EXPECT_EQ(dialog.StartTime(), starts.front()) << seconds;
        if (clocks > 1) {
            EXPECT_FALSE(*flight.ended) << "the bar did not wait for the last clock";
        }
        ASSERT_TRUE(Within(150, [&] { return !dialog.IsActive(); })) << seconds;
        Frames(30);
    }
}

// The shipped mediation's ads, played in half a second.
LocalAdScript QuickAds() {
    LocalAdScript script = LocalAdScript::Load(std::filesystem::path(ASHCAMP_SOURCE_DIR) /
                                               "data/sdk/LocalAdMediation.json");
    script.ad_seconds = 0.5;
    return script;
}

// The paid dialogs with an ad ready whenever one is asked for.
class CampHubPaidAds : public CampHubPaidDialogs {
protected:
    CampHubPaidAds() : CampHubPaidDialogs(QuickAds()) {}
    bool AdReady(const std::string& key) {
        return Within(120, [&] { return Project<IRewardedService>().RewardedAdAvailable(key); });
    }
    int Remaining(const RewardAdData& allowance) {
        return Project<IWatchedAdsTrackService>().GetRemainingAds(allowance);
    }
};

// 18 of 20 gas: 40 gems buy 2 and an ad gives 1, granted once the ad has played; the
// price then falls to 20 gems for the last one.
TEST_F(CampHubPaidAds, AnAdGivesOneGasOnceWatchedAndThePriceFollows) {
    Hold("Gas", 18);
    PaidGetResourceDialog& dialog = AskForGas(20);
    GetResourcesForGemsWidget& gems = *dialog.getForGemsWidget.Get();
    EXPECT_EQ(TextOf(gems.gemAmountText), "40");
    EXPECT_EQ(TextOf(gems.getAmountText), "2");
    ASSERT_TRUE(AdReady(kAdKey));

    dialog.getResourcesForWatchAdLimitedLimitedWidget->ForceClick();
    EXPECT_EQ(Held("Gas").Amount(), 18) << "the ad plays first";
    ASSERT_TRUE(Within(120, [&] { return Held("Gas").Amount() == 19; }));
    ASSERT_TRUE(Within(150, [&] { return TextOf(dialog.progressBarText) == "19/20"; }));
    EXPECT_EQ(TextOf(gems.gemAmountText), "20");
    EXPECT_EQ(TextOf(gems.getAmountText), "1");
    EXPECT_TRUE(dialog.IsActive());
    EXPECT_EQ(Project<IWatchedAdsTrackService>().GetTotalWatchedAds(), 1);
}

// The ads left show only once one of a limited allowance was watched, never for an unlimited
// one; an allowance that never resets, used up, says "Limit reached" and grants nothing.
TEST_F(CampHubPaidAds, TheAdsLeftShowForALimitedAllowanceAndAUsedUpOneSaysTheLimit) {
    Project<IConfigsService>().RemoteGameConfig().advertismentBalance.displayRemainderText = true;
    struct Case {
        RewardAdData allowance;
        bool countShown;  // after one ad
        const char* count;
        bool usedUp;
    };
    const Case cases[] = {
        {{"gas_test_unlimited", -1, {-1}}, false, "", false},
        {{"gas_test_two", 2, {0}}, true, "1", false},
        {{"gas_test_once", 1, {-1}}, false, "0", true},
    };
    for (const Case& c : cases) {
        const std::string& name = c.allowance.identifier;
        Hold("Gas", 0);
        PaidGetResourceRequest request;
        request.missingResourceKey = "Gas";
        request.totalAmountNeeded = 20;
        request.watchAdAnalyticsKey = kAdKey;
        request.source = kSource;
        request.adData = c.allowance;
        Offer(std::move(request));
        Frames(2);
        auto& dialog = *Ui().GetDialog<PaidGetResourceDialog>();
        GetResourcesForWatchAdLimitedWidget& ad =
            *dialog.getResourcesForWatchAdLimitedLimitedWidget.Get();
        EXPECT_FALSE(ad.remainingAdsHolder->ActiveSelf()) << name << ": none watched yet";
        ASSERT_TRUE(AdReady(kAdKey)) << name;
        ad.ForceClick();
        ASSERT_TRUE(Within(120, [&] { return Held("Gas").Amount() == 1; })) << name;
        Frames(60);
        EXPECT_EQ(ad.remainingAdsHolder->ActiveSelf(), c.countShown) << name;
        EXPECT_EQ(TextOf(ad.remainingAdsText), c.count) << name;
        if (c.usedUp) {
            EXPECT_EQ(Remaining(c.allowance), 0) << name;
            EXPECT_EQ(TextOf(ad.remainingTimeText), "Limit reached") << name;
            EXPECT_TRUE(ad.remainingTimeText->gameObject()->ActiveSelf()) << name;
            ad.ForceClick();
            Frames(2);
            EXPECT_EQ(Messages(), std::vector<std::string>{"Limit reached"}) << name;
            Frames(60);
            EXPECT_EQ(Held("Gas").Amount(), 1) << name << ": nothing more is granted";
        } else {
            EXPECT_GE(Remaining(c.allowance), 1) << name;
            EXPECT_FALSE(ad.remainingTimeText->gameObject()->ActiveSelf()) << name;
        }
        dialog.Close();
        Frames(150);
    }
}

// 1200 s per ad. With 600 s left the button says it skips now; once the ad has played the
// start is 1200 s earlier, the timer is done and the dialog closes. With 1800 s left the button
// names the 20 minutes, and after the clocks the buttons work again for the 10 minutes left.
TEST_F(CampHubPaidAds, AnAdSkipTakesTwentyMinutesOffAndCompletesAShorterTimer) {
    struct Case {
        int left;
        bool skipsNow;
        bool done;
    };
    const Case cases[] = {{600, true, true}, {1800, false, false}};
    for (const Case& c : cases) {
        std::vector<std::string> starts;
        PaidSkipProgressDialog& dialog = AskToSkip(0, c.left, &starts);
        SkipProgressForWatchAdLimitedWidget& ad = *dialog.skipProgressForWatchAdLimitedWidget.Get();
        EXPECT_EQ(ad.skipNowText->ActiveSelf(), c.skipsNow) << c.left;
        EXPECT_EQ(ad.skipTextsHolder->ActiveSelf(), !c.skipsNow) << c.left;
        EXPECT_EQ(TextOf(ad.getAmountText), "20m") << c.left;
        ASSERT_TRUE(AdReady("AD_REWARDED_RESOURCE_CONVERSION")) << c.left;
        const std::string before = dialog.StartTime();

        ad.ForceClick();
        EXPECT_TRUE(starts.empty()) << c.left << ": the ad plays first";
        ASSERT_TRUE(Within(120, [&] { return !starts.empty(); })) << c.left;
        EXPECT_EQ(Moved(before, starts.front()), 1200) << c.left;
        if (c.done) {
            EXPECT_TRUE(Within(200, [&] { return !dialog.IsActive(); })) << "done and closed";
            continue;
        }
        ASSERT_TRUE(Within(150, [&] { return dialog.StartTime() == starts.front(); }));
        Frames(30);
        EXPECT_TRUE(dialog.IsActive());
        EXPECT_NEAR(dialog.SecondsLeft(), 600, 5);
        EXPECT_NE(TextOf(dialog.progressBarText), "Done");
        EXPECT_TRUE(ad.Interactable());
        EXPECT_TRUE(dialog.GemsWidgets().front()->Interactable());
        dialog.Close();
        Frames(30);
    }
}

// For a VIP player the ad button reads "Now" (the gems button the time left); one ad skip takes
// off all the time left at once, and the placement still counts it.
TEST_F(CampHubPaidAds, ForAVipPlayerOneAdSkipTakesAllTheTimeLeft) {
    Project<IPremiumFacade>().AddVipTime(3600);
    ASSERT_TRUE(Project<IPremiumFacade>().IsVipActive());
    const RewardAdData allowance{"rc_vip_time_skip", 3, {0}};
    std::vector<std::string> starts;
    PaidSkipProgressDialog& dialog = AskToSkip(0, 3000, &starts, allowance);
    SkipProgressForWatchAdLimitedWidget& ad = *dialog.skipProgressForWatchAdLimitedWidget.Get();
    EXPECT_EQ(TextOf(ad.getAmountText), "Now");
    ASSERT_EQ(dialog.GemsWidgets().size(), 1U);
    EXPECT_NE(TextOf(dialog.GemsWidgets().front()->getAmountText), "Now");
    const std::string before = dialog.StartTime();
    const int left = dialog.SecondsLeft();
    ASSERT_GE(left, 2999);

    ad.ForceClick();
    ASSERT_EQ(starts.size(), 1U) << "free for VIP: at once";
    EXPECT_EQ(Moved(before, starts.front()), left) << "all that was left";
    EXPECT_EQ(Remaining(allowance), 2);
    EXPECT_TRUE(Within(200, [&] { return !dialog.IsActive(); }));
}

// A mediation that never fills: both ad buttons say the ad is not ready and nothing is granted,
// moved or counted.
class CampHubPaidNoAds : public CampHubPaidDialogs {
protected:
    CampHubPaidNoAds() : CampHubPaidDialogs(NoAds()) {}
};

TEST_F(CampHubPaidNoAds, WithoutAnAdReadyTheAdButtonsSaySoAndGiveNothing) {
    Hold("Gas", 0);
    PaidGetResourceDialog& dialog = AskForGas(20);
    Frames(60);
    dialog.getResourcesForWatchAdLimitedLimitedWidget->ForceClick();
    Frames(2);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The ad is not ready yet"});
    Frames(60);
    EXPECT_EQ(Held("Gas").Amount(), 0);
    dialog.Close();
    Frames(90);

    std::vector<std::string> starts;
    PaidSkipProgressDialog& skip = AskToSkip(0, 600, &starts);
    skip.skipProgressForWatchAdLimitedWidget->ForceClick();
    Frames(2);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The ad is not ready yet"});
    Frames(60);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(Project<IWatchedAdsTrackService>().GetTotalWatchedAds(), 0);
}

// A copy of the shipped data whose gems skip button's template is gone.
struct DataWithoutGemsButton {
    DataWithoutGemsButton() {
        std::filesystem::remove_all(data);
        std::filesystem::copy(ASHCAMP_SOURCE_DIR "/data", data,
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(data / "templates/ui/SkipProgressForGemsWidget.json");
    }
    ~DataWithoutGemsButton() { std::filesystem::remove_all(data); }

    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("ashcamp-no-gems-button-" + std::to_string(::getpid()));
};

class CampHubWithoutGemsButton : private DataWithoutGemsButton, public CampHubPaidDialogs {
protected:
    CampHubWithoutGemsButton() : CampHubPaidDialogs({}, DataWithoutGemsButton::data) {}
};

// A gems button that cannot be made leaves the dialog without it, logged; the tickets still
// skip and the ad button stays usable.
TEST_F(CampHubWithoutGemsButton, AFailedGemsButtonLeavesTheOtherWaysToSkip) {
    Hold("SpeedupTicket", 1);
    std::vector<std::string> starts;
    PaidSkipProgressDialog& dialog = AskToSkip(0, 50, &starts);
    ASSERT_TRUE(dialog.IsActive());
    EXPECT_TRUE(dialog.GemsWidgets().empty());
    EXPECT_TRUE(log.Contains("The gems button could not be made"));
    EXPECT_TRUE(dialog.skipProgressForWatchAdLimitedWidget->Interactable());
    const std::string before = dialog.StartTime();
    const int left = dialog.SecondsLeft();
    ASSERT_GE(left, 49);
    dialog.skipProgressWithTicketsWidget->ForceClick();
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_EQ(Moved(before, starts.front()), left);
    EXPECT_EQ(Held("SpeedupTicket").Amount(), 0);
    EXPECT_TRUE(Within(200, [&] { return !dialog.IsActive(); })) << "done and closed";
}

}  // namespace
}  // namespace game
