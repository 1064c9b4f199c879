#include <gtest/gtest.h>

#include "economy/ui/CourierDialog.h"
#include "economy/ui/CourierUnlockedInfoWidget.h"
#include "economy/ui/OpenConverterWidgetOnTrigger.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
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

}  // namespace
}  // namespace game
