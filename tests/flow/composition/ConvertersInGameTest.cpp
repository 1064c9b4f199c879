#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ProduceConverter.h"
#include "economy/converters/ResourceConverter.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "ui/dialogs/HarvestingDialogs.h"

namespace game {
namespace {

// Reaches the hub scene's facade through the scene's own container.
struct FacadeProbe {
    using Deps = engine::Deps<IConverterFacade>;
    explicit FacadeProbe(IConverterFacade& converterFacade) : facade(converterFacade) {}
    IConverterFacade& facade;
};

// Two runs of the game against the local server's clock from one save folder: what the hub's
// machines made in the first is held in the second, and time moved on the server counts.
class ConvertersInGame : public session_test::ServerBackedSession {
protected:
    ConvertersInGame() : ServerBackedSession("converters-in-game") {}

    IConverterFacade& RunToHub() {
        ServerBackedSession::RunToHub();
        probe = session->Project()
                    ->Resolve<InstantiatorProvider>()
                    .Instantiator()
                    .Instantiate<FacadeProbe>();
        return probe->facade;
    }
    template <typename T>
    T& Converter(IConverterFacade& facade, const std::string& identifier) {
        for (IConverter* converter : facade.Converters()) {
            if (converter->Config().Identifier() == identifier) {
                return dynamic_cast<T&>(*converter);
            }
        }
        throw std::logic_error("no converter " + identifier);
    }
    int Held(const std::string& key) {
        return session->Project()->Resolve<IInventory>().GetResource(key)->Amount();
    }

    std::unique_ptr<FacadeProbe> probe;
};

TEST_F(ConvertersInGame, PlanksMadeInOneRunAndOilMadeWhileAwayAreThereInTheNext) {
    Boot();
    InventorySaveData stock;
    stock.collectedResources.emplace_back("Wood", 40, false);
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
    IConverterFacade& facade = RunToHub();
    ASSERT_EQ(facade.Converters().size(), 5u);
    auto& oil = Converter<ProduceConverter>(facade, "CrudeOil");
    ASSERT_NE(oil.GetConverterData(true), nullptr);

    auto& wood = Converter<ResourceConverter>(facade, "Wood");
    int completions = 0;
    facade.OnConverterCompleted().Subscribe([&](IConverter&) { ++completions; });
    wood.Convert(0.5F);
    EXPECT_EQ(Held("Wood"), 20);
    ASSERT_TRUE(session->RunUntil([&] { return wood.IsCompleted(); }, 400, 1.0F / 60.0F));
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

    server.Clock().Advance(3000);
    Boot();
    IConverterFacade& next = RunToHub();
    EXPECT_EQ(Held("WoodenPlank"), 5);
    EXPECT_EQ(Held("Wood"), 20);
    EXPECT_EQ(Converter<ProduceConverter>(next, "CrudeOil").GetProducedAmount(), 4);
    EXPECT_FALSE(Converter<ResourceConverter>(next, "Wood").InProgress());
    probe.reset();
}

}  // namespace
}  // namespace game
