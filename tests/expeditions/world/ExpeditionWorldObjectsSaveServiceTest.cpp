#include <gtest/gtest.h>

#include "expeditions/world/ExpeditionWorldObjectsSaveService.h"
#include "tests/expeditions/zones/ZonesFacadeRig.h"

namespace game {
namespace {

using zones_test::ZonesRig;

// The world objects of a run live in the current level's record, so leaving keeps them and
// the next fresh start clears them; a boss fight writes only into the unsaved blank.
TEST(ExpeditionWorldObjectsSaveService, KeepsTheRunsObjectsInTheCurrentLevelsRecord) {
    ZonesRig rig;
    ZonesFacade& zones = rig.Start();
    ExpeditionWorldObjectsSaveService service(rig.saves, zones);
    zones.SetCurrentZoneAndLevel(ExpeditionZoneName::VacationDistrict, 1,
                                 ExpeditionType::Expedition);

    int opened = 0;
    const engine::ScopedSubscription counting(service.OnChestOpen(), [&] { ++opened; });
    service.AddToOpenChests("chest");
    service.AddToOpenChests("chest");
    service.UpdateDamagedResource("rock", 0);
    service.UpdateDamagedResource("tree", 3);

    const ExpeditionLevelSaveData* record = rig.Expeditions().expeditionsData.Find("0:1");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->openedChests, std::vector<std::string>{"chest"});
    EXPECT_EQ(record->destroyedObjects, std::vector<std::string>{"rock"});
    EXPECT_EQ(service.GetResourceHealth("tree"), 3);
    EXPECT_EQ(opened, 1);

    zones.SetCurrentZoneAndLevel(ExpeditionZoneName::ShoppingMall, 0, ExpeditionType::BossFight);
    service.AddToDestroyedResources("boss-wall");
    EXPECT_EQ(rig.Expeditions().expeditionsData.Find("1:0"), nullptr);
}

}  // namespace
}  // namespace game
