#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/balance/ResourcesBalance.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IOpenGetMoreGasMasksCommand.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/Resource.h"
#include "shop/paid/GetResourcesForGemsWidget.h"
#include "shop/paid/GetResourcesForWatchAdLimitedWidget.h"
#include "shop/paid/PaidGetResourceDialog.h"
#include "shop/paid/PaidSkipProgressDialog.h"
#include "shop/paid/SkipProgressForGemsWidget.h"
#include "shop/paid/SkipProgressForTicketsWidget.h"
#include "shop/paid/SkipProgressForWatchAdLimitedWidget.h"
#include "shop/paid/VipV2OfferSkipProgressButton.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/controls/ProgressBar.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"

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
                                      std::vector<std::string>* starts) {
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
        request.adData = {"rc_test_time_skip", -1, {-1}};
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
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        if (auto* messages = Ui().GetDialog<InformationalDialog>()) {
            for (InfoText* shown :
                 messages->infoTextPool->gameObject()->GetComponentsInChildren<InfoText>(false)) {
                texts.push_back(shown->text->GetText());
            }
        }
        return texts;
    }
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

// Short of gems nothing is spent and nothing granted; an unknown resource opens nothing.
TEST_F(CampHubPaidDialogs, ShortOfGemsNothingIsSpentAndAnUnknownResourceOpensNothing) {
    Hold("Gas", 0);
    HoldGems(150);
    PaidGetResourceDialog& dialog = AskForGas(20);
    dialog.getForGemsWidget->ForceClick();
    Frames(3);
    EXPECT_EQ(Gems(), 150);
    EXPECT_EQ(Held("Gas").Amount(), 0);
    dialog.Close();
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
    Frames(90);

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

}  // namespace
}  // namespace game
