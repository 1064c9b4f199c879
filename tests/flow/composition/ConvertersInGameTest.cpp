/*
 * Plays a hub session that turns Wood into planks, ends it, advances the server clock and boots
 * again to read what is held. RunToHub hides the base's method of that name and builds the probe
 * that hands out converters by key. The probe is made from the running session, so it is dropped
 * before that session stops and built afresh in the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/converters/ProduceConverter.h"
#include "economy/converters/ResourceConverter.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/HubConverters.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "ui/dialogs/HarvestingDialogs.h"

namespace game {
namespace {

// Two runs of the game against the local server's clock from one save folder: what the hub's
// machines made in the first is held in the second, and time moved on the server counts.
class ConvertersInGame : public session_test::ServerBackedSession {
protected:
    ConvertersInGame() : ServerBackedSession("converters-in-game") {}

    // The reference returned is into probe, so it dies at probe.reset() or at the next call.
    session_test::HubConverters& RunToHub() {
        ServerBackedSession::RunToHub();
        probe = session_test::ReachHubConverters(*session);
        return *probe;
    }
    int Held(const std::string& key) {
        return session->Project()->Resolve<IInventory>().GetResource(key)->Amount();
    }

    // As a member of the derived class this is destroyed before the base's session, even when an
    // assertion ends the test early.
    std::unique_ptr<session_test::HubConverters> probe;
};

TEST_F(ConvertersInGame, PlanksMadeInOneRunAndOilMadeWhileAwayAreThereInTheNext) {
    Boot();
    InventorySaveData stock;
    stock.collectedResources.emplace_back("Wood", 40, false);
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
    session_test::HubConverters& hub = RunToHub();
    ASSERT_EQ(hub.facade.Converters().size(), 5u);
    auto& oil = hub.Get<ProduceConverter>("CrudeOil");
    ASSERT_NE(oil.GetConverterData(true), nullptr);

    auto& wood = hub.Get<ResourceConverter>("Wood");
    int completions = 0;
    hub.facade.OnConverterCompleted().Subscribe([&](IConverter&) { ++completions; });
    // Half of the 40 Wood goes in at once and 20 stay; the 20 spent come back as 5 planks at
    // Claim.
    wood.Convert(0.5F);
    EXPECT_EQ(Held("Wood"), 20);
    ASSERT_TRUE(session->RunUntil([&] { return wood.IsCompleted(); }, 400, 1.0F / 60.0F));
    // The completion is counted after one further frame, and must have been raised once.
    session->StepFrame(1.0F / 60.0F);
    EXPECT_EQ(completions, 1);
    wood.Claim();
    EXPECT_EQ(Held("WoodenPlank"), 5);
    session->StepFrame(1.0F / 60.0F);
    auto* toasts = session->Project()
                       ->Resolve<UIManagerProvider>()
                       .UIManager->GetDialog<ActionCompletedNotificationDialog>();
    ASSERT_NE(toasts, nullptr);
    ASSERT_FALSE(toasts->Received().empty());
    EXPECT_EQ(toasts->Received().back().titleInfo, "CONVERTER_WOODEN_PLANKS");
    EXPECT_EQ(toasts->Received().back().bodyInfo, "COMPLETED");
    probe.reset();
    Stop();

    // The clock moves while no session runs, so the 4 CrudeOil stand for time away.
    server.Clock().Advance(3000);
    Boot();
    session_test::HubConverters& next = RunToHub();
    EXPECT_EQ(Held("WoodenPlank"), 5);
    EXPECT_EQ(Held("Wood"), 20);
    EXPECT_EQ(next.Get<ProduceConverter>("CrudeOil").GetProducedAmount(), 4);
    EXPECT_FALSE(next.Get<ResourceConverter>("Wood").InProgress());
    probe.reset();
}

}  // namespace
}  // namespace game
