#include <gtest/gtest.h>

#include "engine/storage/StoredSettings.h"
#include "engine/time/Application.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/flow/scenes/HubStage.h"

namespace game {
namespace {

using ApplicationQuit = session_test::HubStage;

// The quit reaches the game's services in whatever scene is loaded: the auto save stores the
// records held in memory.
TEST_F(ApplicationQuit, QuittingStoresTheHeldRecords) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    Project<ISaveDataService>().GetCurrentMapData().rateUpPopupShowed = true;

    engine::Application::Quit();

    GameSaveDataV2 stored;
    ASSERT_TRUE(
        GameSaveDataV2::Type()
            .Read(session->Host().Settings().GetString(GameSaveDataV2::Type().Key()), stored)
            .Ok());
    EXPECT_TRUE(stored.mapsData[MapType::CampHub].rateUpPopupShowed);
}

}  // namespace
}  // namespace game
