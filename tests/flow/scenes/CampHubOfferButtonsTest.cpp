/*
 * Boots the camp and presses the offer controls to see which dialog, message or log line each
 * state of the save leads to. Gas and purchase records are changed in place between presses, so
 * one session serves a whole table of cases. Results are read largely from the log, which is
 * cleared just before a press so that a line from an earlier case cannot satisfy a later one. Boot
 * has to come first in each test, because the helpers resolve their services from the running
 * session.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/WriteBatch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/triggers/LowCpDialog.h"
#include "shop/offers/triggers/OfferButtons.h"
#include "shop/offers/triggers/RepairableBuildingSpecialOfferTrigger.h"
#include "shop/offers/triggers/ShowOfferOnObjective.h"
#include "shop/ui/ShopDialog.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {
namespace {

// Passed to Boot by each test here.
constexpr const char* kOpenGarageDoor = "9a70fb47-9290-4312-b302-65202970b5a4";

// The offer buttons and the low combat-power dialog in the running camp.
class CampHubOfferButtons : public session_test::HubStage {
protected:
    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    // The component is injected only after it and its RectTransform are on the object. The
    // triggers of the last test are made this way too, though they are never clicked.
    template <typename T>
    T* MakeButton(const std::string& name) {
        engine::GameObject* object = session->World().CreateGameObject(name);
        object->AddComponent<engine::RectTransform>();
        auto* button = object->AddComponent<T>();
        Project<InstantiatorProvider>().Instantiator().InjectGameObject(*object);
        return button;
    }
    // Sets the amount held and does not add to it, so the cases can run in any order.
    void HoldGas(int amount) {
        Resource* gas = Project<IInventory>().GetResource("Gas");
        ASSERT_NE(gas, nullptr);
        gas->SetCount(amount);
    }
    // Collects only the texts currently active in the pool, so a message that has gone is not
    // returned. Without the dialog the list is empty.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        auto* messages = Ui().GetDialog<InformationalDialog>();
        if (messages != nullptr) {
            for (InfoText* shown :
                 messages->infoTextPool->gameObject()->GetComponentsInChildren<InfoText>(false)) {
                texts.push_back(shown->text->GetText());
            }
        }
        return texts;
    }
};

// With the boss fight's 5 gas and the limit of 20: at the limit a message and no dialog; from
// the fight's need up to the limit a fill to 20; below the need the need itself.
TEST_F(CampHubOfferButtons, TheGasButtonAsksForTheLimitOrTheFightsNeedOrSaysTheTankIsFull) {
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor}));
    auto* button = MakeButton<OpenGasOffer>("GasButton");
    // The end of the expected log line, from the comma after the amount to the closing bracket.
    // For 19 gas the full text starts "OpenGetMoreGasDialog(20, AD_", so a wrong amount cannot
    // match.
    const std::string keys =
        ", AD_ENTER_EXPEDITION_GET_MISSING_RESOURCE, get_expedition_missing_resource_hard_outcome,"
        " get_more_resource:expedition_enter)";
    struct Case {
        int gas;
        const char* asked;  // empty: no dialog
    };
    // The values sit on the edges: 20 is the limit, 5 and 19 are the two ends of the range filled
    // to 20, and 4 and 0 fall below the need of 5.
    for (const Case c : {Case{20, ""}, Case{5, "20"}, Case{19, "20"}, Case{4, "5"}, Case{0, "5"}}) {
        ASSERT_NO_FATAL_FAILURE(HoldGas(c.gas));
        log.Clear();
        button->ForceClick();
        Frames(2);
        const std::string dialog = std::string("OpenGetMoreGasDialog(") + c.asked + keys;
        if (*c.asked == '\0') {
            EXPECT_FALSE(log.Contains("OpenGetMoreGasDialog")) << c.gas;
            EXPECT_EQ(Messages(), std::vector<std::string>{"Your gas tank is full"}) << c.gas;
        } else {
            EXPECT_TRUE(log.Contains(dialog)) << c.gas << " gas asks " << c.asked;
        }
        Frames(90);  // the message's second passes
    }
}

TEST_F(CampHubOfferButtons, TheLowPowerDialogShowsBothNumbersAndItsCloseButtonsClose) {
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor}));
    auto* dialog = Ui().GetDialog<LowCpDialog>();
    ASSERT_NE(dialog, nullptr) << "placed in the camp's UI";
    dialog->Setup(1234, 20500);
    EXPECT_EQ(dialog->yourCpText->GetText(), "1234");
    EXPECT_EQ(dialog->requiredCpText->GetText(), "20500") << "a plain integer";
    // Each button gets its own opening of the same dialog, so the second is tested on an open
    // dialog and not on one the first has already closed.
    for (Button* close : {dialog->closeButton.Get(), dialog->extraCloseButton.Get()}) {
        ASSERT_NE(close, nullptr);
        dialog->Open();
        Frames(2);
        ASSERT_TRUE(dialog->IsActive());
        close->ForceClick();
        Frames(30);
        EXPECT_FALSE(dialog->IsActive()) << close->Name();
    }
}

// The weekly scrap pack bought up this week (2 of 2): the shop on its first page; otherwise
// its weekly offers, which the shop opens on once the server time is known.
TEST_F(CampHubOfferButtons, SeeOffersLeadsToTheWeeklyOffersUntilTheScrapPackIsBoughtUp) {
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor}));
    auto* dialog = Ui().GetDialog<LowCpDialog>();
    auto* shopDialog = Ui().GetDialog<ShopDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(shopDialog, nullptr);
    struct Case {
        int bought;  // below 0: no record
        bool weekly;
    };
    // Covers no record, one purchase, exactly the limit of 2, and 3 above it, so the limit has to
    // be compared as "at least" and not "equal".
    for (const Case c : {Case{-1, true}, Case{1, true}, Case{2, false}, Case{3, false}}) {
        // A reference into the loaded record, so the edits take effect without a save pass. It is
        // fetched and cleared for each case, leaving at most one purchase.
        auto& purchases = Project<ISaveDataService>().LoadData<ShopSaveData>()->purchases;
        purchases.clear();
        if (c.bought >= 0) {
            ShopPurchaseInfo scrap;
            scrap.guid = "com.dunmarrow.game.weekly.scrap";
            scrap.purchaseCount = c.bought;
            purchases.push_back(scrap);
        }
        dialog->Open();
        Frames(2);
        // Cleared after the dialog has opened, so only what the press itself logs is counted.
        log.Clear();
        dialog->seeOffersButton->ForceClick();
        Frames(30);
        EXPECT_FALSE(dialog->IsActive()) << c.bought;
        EXPECT_EQ(log.Contains("[Shop] the shop opens at WeeklyOffers"), c.weekly) << c.bought;
        // In the weekly cases the log line stands for the result and the shop is still closed at
        // this point; in the others it is open at once.
        EXPECT_EQ(shopDialog->IsActive(), !c.weekly) << c.bought;
        // Called in each case, open or not, so that the next one starts with the shop closed.
        shopDialog->Close();
        Frames(30);
    }
}

// Placed without what they watch, the triggers name their object and do nothing.
TEST_F(CampHubOfferButtons, ATriggerWithoutWhatItWatchesNamesItsObjectAndStaysInert) {
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor}));
    auto* objectiveless = MakeButton<ShowOfferOnObjective>("Lone objective trigger");
    auto* buildingless = MakeButton<RepairableBuildingSpecialOfferTrigger>("Lone building trigger");
    // Read before any frame is run, so the error must be logged while the component is being added
    // or injected.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "ShowOfferOnObjective: Lone objective trigger has no objective"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "RepairableBuildingSpecialOfferTrigger: Lone "
                             "building trigger has no repairable building"));
    // Gives a delayed offer time to become pending, so the two checks below also rule out a late
    // one.
    Frames(200);
    EXPECT_FALSE(objectiveless->ShowPending());
    EXPECT_FALSE(buildingless->ShowPending());
}

}  // namespace
}  // namespace game
