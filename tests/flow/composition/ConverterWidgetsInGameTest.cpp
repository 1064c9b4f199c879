/*
 * Walks a player to the camp's converter buildings and checks which widget each building holds,
 * how it looks, and what skipping a running batch does to the saved data. Each test stores its
 * stock and runs to the hub, finds a building by its object name, then moves the player with Stand
 * and steps frames until the building reacts. The building's Widget() is the link between the two
 * sides: it is null while the building holds none, and is cast to the concrete widget to press its
 * buttons.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/converters/ProduceConverter.h"
#include "economy/converters/ResourceConverter.h"
#include "economy/ui/OpenConverterWidgetOnTrigger.h"
#include "economy/ui/ProduceConverterFloatingWidget.h"
#include "economy/ui/ResourceConverterFloatingWidget.h"
#include "economy/ui/ResourceConverterInProgressFloatingWidget.h"
#include "economy/ui/ShortageDialog.h"
#include "economy/ui/SmallProduceFloatingWidget.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "shop/paid/PaidSkipProgressDialog.h"
#include "shop/paid/SkipProgressForGemsWidget.h"
#include "shop/paid/VipV2OfferSkipProgressButton.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "ui/controls/ClaimButton.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {
namespace {

// Takes the parents into account, so an active object under an inactive parent counts as hidden.
// Null counts as hidden too.
bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}
bool Shown(const engine::Component* part) {
    return part != nullptr && Shown(part->gameObject());
}

// The camp's converter buildings in a run against the local server's clock, walked to by a
// player the test places.
class ConverterWidgetsInGame : public session_test::ServerBackedSession {
protected:
    ConverterWidgetsInGame() : ServerBackedSession("converter-widgets-in-game") {}

    // The save is applied between Boot, which makes the session usable, and RunToHub, so the hub
    // starts from the stored wood.
    void RunToHubWithWood(int wood) {
        Boot();
        InventorySaveData stock;
        stock.collectedResources.emplace_back("Wood", wood, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
        RunToHub();
    }
    // Inactive buildings are searched as well. Gives the first one whose object has this name, or
    // null when there is none, which the tests assert on before using it.
    OpenConverterWidgetOnTrigger* Building(const std::string& name) {
        for (auto* part : session->World().FindObjectsOfType<OpenConverterWidgetOnTrigger>(true)) {
            if (part->gameObject()->Name() == name) {
                return part;
            }
        }
        return nullptr;
    }
    // The first call spawns the player and later calls move that same one, so a test never has two
    // players near a building. The three frames let the building notice the new position before
    // the caller looks.
    void Stand(const engine::Vector3& at) {
        if (player == nullptr) {
            player = session_test::SpawnedPlayerAt(*session->Project(), at);
        } else {
            player->transform()->SetPosition(at);
        }
        for (int i = 0; i < 3; ++i) {
            session->StepFrame(1.0F / 60.0F);
        }
    }
    // Gives up after 600 frames of a sixtieth of a second, ten seconds of game time, so a
    // condition that never holds fails the test instead of hanging it.
    bool Step(const std::function<bool()>& until) {
        return session->RunUntil(until, 600, 1.0F / 60.0F);
    }

    // Being a member, it is in place before the test body boots the session, so errors logged on
    // the way to the hub are caught as well.
    engine::LogCapture log;
    PlayerBehaviour* player = nullptr;
};

// Walking into the sawmill shows its widget on the world-space layer; walking away from an idle
// one puts it back, while a running batch keeps it over the building showing only its bar.
TEST_F(ConverterWidgetsInGame, TheSawmillsWidgetShowsNearItAndStaysWhileItConverts) {
    RunToHubWithWood(100);
    OpenConverterWidgetOnTrigger* sawmill = Building("Sawmill");
    ASSERT_NE(sawmill, nullptr);
    EXPECT_EQ(sawmill->Widget(), nullptr) << "nobody near";
    const engine::Vector3 inside = sawmill->transform()->Position() + engine::Vector3{0, 0, -1};
    // Ten units from the building along z, one from the inside point and nine more.
    const engine::Vector3 away = inside + engine::Vector3{0, 0, -9};

    Stand(inside);
    ASSERT_TRUE(Step([&] { return sawmill->Widget() != nullptr; }));
    auto* widget = dynamic_cast<ResourceConverterFloatingWidget*>(sawmill->Widget());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(Shown(widget));
    EXPECT_NE(widget->GetComponentInParent<WorldSpaceDialog>(true), nullptr);
    EXPECT_EQ(widget->claimButton->CurrentState(), ClaimState::Active);

    Stand(away);
    EXPECT_EQ(sawmill->Widget(), nullptr) << "an idle widget goes back to the pool";

    Stand(inside);
    ASSERT_TRUE(Step([&] { return sawmill->Widget() != nullptr; }));
    // Fetched again, because the earlier widget went back to the pool and the building may now
    // hold a different one.
    widget = dynamic_cast<ResourceConverterFloatingWidget*>(sawmill->Widget());
    ASSERT_NE(widget, nullptr);
    // Starts the batch: the converter is expected to be in progress straight after the click, with
    // no frame between.
    widget->claimButton->ForceClick();
    auto* converter = dynamic_cast<ResourceConverter*>(sawmill->Converter());
    ASSERT_NE(converter, nullptr);
    ASSERT_TRUE(converter->InProgress());
    ResourceConverterInProgressFloatingWidget* progress = widget->ProgressWidget();
    ASSERT_NE(progress, nullptr);

    Stand(away);
    EXPECT_EQ(sawmill->Widget(), widget) << "the running batch keeps its widget";
    EXPECT_TRUE(Shown(progress));
    // The bar is visible but its skip button is not, as the player is too far away to use it.
    EXPECT_FALSE(Shown(progress->skipButton.Get()));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "OpenConverterWidgetOnTrigger"));
}

// The sawmill's running batch skipped for gems in the camp's skip dialog: the saved start moves
// back by the seconds that were left, the gems are spent, and the dialog closes by itself.
TEST_F(ConverterWidgetsInGame, ASkipForGemsMovesTheSawmillsSavedStartBack) {
    RunToHubWithWood(100);
    OpenConverterWidgetOnTrigger* sawmill = Building("Sawmill");
    ASSERT_NE(sawmill, nullptr);
    Stand(sawmill->transform()->Position() + engine::Vector3{0, 0, -1});
    ASSERT_TRUE(Step([&] { return sawmill->Widget() != nullptr; }));
    auto* widget = dynamic_cast<ResourceConverterFloatingWidget*>(sawmill->Widget());
    ASSERT_NE(widget, nullptr);
    widget->claimButton->ForceClick();
    auto* converter = dynamic_cast<ResourceConverter*>(sawmill->Converter());
    ASSERT_NE(converter, nullptr);
    ASSERT_TRUE(converter->InProgress());
    // Kept from before the skip, as the reference for the shifted start checked at the end.
    const std::int64_t startedAt = converter->GetConverterData(true)->startTimeUnix;
    Resource* gems = Project<IInventory>().GetResource(std::string(Constants::HARD_CURRENCY_KEY));
    // With no gems at all the missing amount equals the whole cost, which the shortage dialog's
    // text is compared with below.
    gems->SetCount(0);

    converter->Skip({});
    IUIManager& ui = *Project<UIManagerProvider>().UIManager;
    auto* dialog = ui.GetDialog<PaidSkipProgressDialog>();
    ASSERT_NE(dialog, nullptr);
    // Waits for the gem widgets as well as for the dialog, since the first of them is used below.
    ASSERT_TRUE(Step([&] { return dialog->IsActive() && !dialog->GemsWidgets().empty(); }));
    // VIP is offered in the dialog only with the remote switch; the shop is open here.
    ASSERT_NE(dialog->vipOfferButton.Get(), nullptr);
    EXPECT_FALSE(dialog->vipOfferButton->gameObject()->ActiveSelf());
    Project<IConfigsService>().RemoteGameConfig().enableVipV2 = true;
    // The dialog has to be asked again after the switch changes. The flag is put back afterwards
    // so that the rest of the test runs without the offer.
    dialog->CheckForVipOffer();
    EXPECT_TRUE(dialog->vipOfferButton->gameObject()->ActiveSelf());
    EXPECT_TRUE(dialog->vipOfferButton->noAdsAndVipIcon->ActiveSelf()) << "no ads not bought";
    Project<IConfigsService>().RemoteGameConfig().enableVipV2 = false;

    SkipProgressForGemsWidget& pay = *dialog->GemsWidgets().front().Get();
    const int cost = pay.GemCost();
    ASSERT_GT(cost, 0);

    // Short of gems, with the shop open: the shortage dialog tells the difference.
    pay.ForceClick();
    auto* shortage = ui.GetDialog<NotEnoughGemsDialog>();
    ASSERT_NE(shortage, nullptr);
    EXPECT_TRUE(shortage->IsActive());
    EXPECT_EQ(shortage->missingAmount->GetText(), std::to_string(cost));
    EXPECT_EQ(gems->Amount(), 0) << "nothing is spent";
    shortage->Close();
    // The pay button is usable again only once the shortage dialog has closed, so this wait must
    // come before the second click.
    ASSERT_TRUE(Step([&] { return !shortage->IsActive(); }));
    EXPECT_TRUE(pay.Interactable()) << "closing it makes the buttons usable again";

    gems->SetCount(500);
    // The seconds left and the price are read just before the click with no frame in between,
    // because frames have run since the first cost was read and the batch has moved on.
    const int left = dialog->SecondsLeft();
    ASSERT_GT(left, 0);
    const int price = pay.GemCost();
    pay.ForceClick();

    EXPECT_EQ(gems->Amount(), 500 - price);
    // The skip is stored as an earlier start, not as a finished flag. For example, a batch started
    // at 1000 with 40 seconds left is saved as started at 960, so by the clock its full time has
    // passed.
    EXPECT_EQ(converter->GetConverterData(true)->startTimeUnix, startedAt - left);
    EXPECT_TRUE(Step([&] { return !dialog->IsActive(); })) << "it closes once the bar is full";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "PaidSkipProgressDialog"));
}

// The oil extractor always produces: its widget is taken when the scene starts and waits in its
// small form until the player comes.
TEST_F(ConverterWidgetsInGame, TheOilExtractorsWidgetWaitsOnItsBuildingInItsSmallForm) {
    // No wood is stocked, so the widget's appearance cannot depend on it.
    RunToHubWithWood(0);
    OpenConverterWidgetOnTrigger* extractor = Building("OilExtractor");
    ASSERT_NE(extractor, nullptr);
    // Stand has not been called yet, so the test has placed no player and the widget must come
    // from the building alone.
    ASSERT_TRUE(Step([&] { return extractor->Widget() != nullptr; }));
    auto* widget = dynamic_cast<ProduceConverterFloatingWidget*>(extractor->Widget());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(Shown(widget->SmallWidget()));
    EXPECT_FALSE(Shown(widget->activeWidget.Get()));

    Stand(extractor->transform()->Position() + engine::Vector3{0, 0, -1});
    ASSERT_TRUE(Step([&] { return Shown(widget->activeWidget.Get()); })) << "the full form";
    EXPECT_FALSE(Shown(widget->SmallWidget()));
    // The same pointer as before shows that the building switched the form of the widget it held
    // instead of taking a second one.
    EXPECT_EQ(extractor->Widget(), widget) << "one widget, set up again";
}

}  // namespace
}  // namespace game
