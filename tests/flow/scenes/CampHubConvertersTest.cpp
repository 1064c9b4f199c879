#include <gtest/gtest.h>

#include "economy/ui/CourierConverterAnimations.h"
#include "economy/ui/CourierDialog.h"
#include "economy/ui/CourierProduceConverterWidget.h"
#include "economy/ui/CourierResourceConverterWidget.h"
#include "economy/ui/CourierUnlockedInfoWidget.h"
#include "economy/ui/OpenConverterWidgetOnTrigger.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/services/IWorldObjectsService.h"
#include "world/services/WorldObjectsService.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {
namespace {

using CampHubConverters = session_test::HubStage;

// The session's server-time endpoint is closed: offline the camp's converter buildings hand out
// no widget, even to a player standing in their trigger.
TEST_F(CampHubConverters, OfflineTheSawmillShowsNoWidget) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    ASSERT_FALSE(Project<ITimeService>().HasConnection());
    auto* sawmill = Named<OpenConverterWidgetOnTrigger>("Sawmill");
    ASSERT_NE(sawmill, nullptr);
    ASSERT_NE(sawmill->Converter(), nullptr);
    Project<IInventory>().GetResource("Wood")->Add(100, "test");

    Stand(sawmill->transform()->Position() + engine::Vector3{0, 0, -1});
    auto* trigger = sawmill->GetComponentInChildren<PlayerProximityTrigger>(true);
    ASSERT_NE(trigger, nullptr);
    ASSERT_TRUE(trigger->PlayerInActivatedTrigger());
    Frames(30);
    EXPECT_EQ(sawmill->Widget(), nullptr);
    EXPECT_EQ(Named<OpenConverterWidgetOnTrigger>("OilExtractor")->Widget(), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "OpenConverterWidgetOnTrigger"));
}

// The camp's dialogs hold the courier's list: opened as the source search opens it, it shows
// its one-time info panel, and nothing in it is missing.
TEST_F(CampHubConverters, TheCampsCourierDialogOpensWithItsInfoPanel) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    auto* courier = Named<CourierDialog>("CourierDialog");
    ASSERT_NE(courier, nullptr);
    IUIManager* ui = Project<UIManagerProvider>().UIManager;
    ASSERT_NE(ui, nullptr);
    ui->OpenDialog<CourierDialog>();
    Frames(30);
    EXPECT_TRUE(courier->IsActive());
    ASSERT_NE(courier->unlockedInfoWidget.Get(), nullptr);
    EXPECT_TRUE(courier->unlockedInfoWidget->gameObject()->ActiveSelf());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Courier"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Prefabs/UI/Converters"));
}

// Reaches the scene's source search as the repair dialog's hint does.
class SourceSearchProbe : public engine::Component, public engine::IInjectable {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override {
        instantiator.InjectMethod(*this, &SourceSearchProbe::Construct);
    }
    void Construct(IWorldObjectsService& service) { search = &service; }
    IWorldObjectsService* search = nullptr;
};

// Once the courier is met, looking for a source of Coil (made by hand, with no building in the
// camp) opens the courier's list as the repair dialog's hint does: its cards come from the real
// card template, each with every part the card drives.
TEST_F(CampHubConverters, TheSourceSearchOpensTheCourierWithFullCards) {
    ASSERT_NO_FATAL_FAILURE(Boot({WorldObjectsService::kCourierMetObjective}));
    auto* courier = Named<CourierDialog>("CourierDialog");
    ASSERT_NE(courier, nullptr);

    engine::GameObject* object = session->World().CreateGameObject("Source search probe");
    auto* probe = object->AddComponent<SourceSearchProbe>();
    Project<InstantiatorProvider>().Instantiator().InjectGameObject(*object);
    ASSERT_NE(probe->search, nullptr);

    EXPECT_EQ(probe->search->FindClosestResourceSource("Coil"), nullptr);
    Frames(30);

    EXPECT_TRUE(courier->IsActive());
    ASSERT_NE(courier->scrollRect.Get(), nullptr);
    EXPECT_EQ(courier->scrollRect->content.Get(), courier->content.Get());
    ASSERT_FALSE(courier->ConverterWidgets().empty());
    Frames(30);  // the last card has grown in
    int resourceCards = 0;
    int producerCards = 0;
    for (const engine::Ref<CourierConverterWidget>& card : courier->ConverterWidgets()) {
        ASSERT_NE(card.Get(), nullptr);
        ASSERT_NE(card->Animations(), nullptr);
        EXPECT_NE(card->Animations()->highlighterGlow.Get(), nullptr);
        EXPECT_NE(card->Animations()->outlineImage.Get(), nullptr);
        EXPECT_EQ(card->transform()->LocalScale().x, 1.0F) << "grown in";
        if (auto* resource = dynamic_cast<CourierResourceConverterWidget*>(card.Get())) {
            ++resourceCards;
            EXPECT_NE(resource->slider.Get(), nullptr);
            EXPECT_NE(resource->activeButton.Get(), nullptr);
            EXPECT_NE(resource->claimButton.Get(), nullptr);
            EXPECT_NE(resource->progressBar.Get(), nullptr);
        } else if (auto* producer = dynamic_cast<CourierProduceConverterWidget*>(card.Get())) {
            ++producerCards;
            EXPECT_NE(producer->claimButton.Get(), nullptr);
            EXPECT_NE(producer->producedText.Get(), nullptr);
            EXPECT_NE(producer->timeLeftText.Get(), nullptr);
        }
    }
    EXPECT_EQ(resourceCards, 3) << "wood, metal and electronic parts";
    EXPECT_EQ(producerCards, 1) << "the oil extractor; the gas refinery runs by itself";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Courier"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Prefabs/UI/Converters"));
}

// The courier's info panel, closed once, stays closed after the game starts again (the app's
// sawmill run shows a batch running on over a restart; this stage has no server time).
TEST_F(CampHubConverters, AfterARebootTheClosedInfoPanelStaysClosed) {
    ASSERT_NO_FATAL_FAILURE(Boot({WorldObjectsService::kCourierMetObjective}));
    IUIManager* ui = Project<UIManagerProvider>().UIManager;
    ASSERT_NE(ui, nullptr);
    ui->OpenDialog<CourierDialog>();
    Frames(30);
    auto* courier = Named<CourierDialog>("CourierDialog");
    ASSERT_NE(courier, nullptr);
    ASSERT_NE(courier->unlockedInfoWidget.Get(), nullptr);
    ASSERT_TRUE(courier->unlockedInfoWidget->gameObject()->ActiveSelf());
    courier->unlockedInfoWidget->Close();
    courier->Close();
    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());

    IUIManager* rebooted = Project<UIManagerProvider>().UIManager;
    ASSERT_NE(rebooted, nullptr);
    rebooted->OpenDialog<CourierDialog>();
    Frames(30);
    auto* reopened = Named<CourierDialog>("CourierDialog");
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->IsActive());
    ASSERT_NE(reopened->unlockedInfoWidget.Get(), nullptr);
    EXPECT_FALSE(reopened->unlockedInfoWidget->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game
