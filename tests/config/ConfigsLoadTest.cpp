/*
 * Checks how the configuration service loads its data: the order of loads, the contents it ends up
 * holding, and its behaviour when the data is wrong. Tests on good data run a rig straight on the
 * shipped folder, while the others damage a private copy before building the rig. Two kinds of
 * fault are told apart. Some make Load log an error, throw and leave the service empty, while
 * others are only logged, leaving a null in the affected place with the load still counted as
 * done.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/config/ConfigTestSupport.h"

namespace config_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(ConfigsLoadTest, LoadsTheShippedDataInOrderInsideOneScope) {
    ServiceRig rig;
    ASSERT_FALSE(rig.service.IsLoaded());
    // Created after the rig and before Load, so the entries checked below come from loading.
    LogCapture capture;
    rig.service.Load();
    ASSERT_TRUE(rig.service.IsLoaded());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "")) << capture.Entries().front().message;

    // The scope must open before the first asset is requested. Comparing whole lists also catches
    // an extra, repeated or asynchronous load. Group members do not appear, because only requests
    // made through the asset interface are journaled.
    const std::vector<std::string> expected = {"scope Configs load",
                                               "AssetCollectionConfig",
                                               "MerchantSellResourcesConfig",
                                               "VehicleVisualsConfig",
                                               "MerchantItemsConfig",
                                               "ScavengersConfig",
                                               "Trade Offers Config",
                                               "Train Trade Offers Config",
                                               "GarageConfig",
                                               "FontConfig",
                                               "HarvestToolConfig",
                                               "LightConfig",
                                               "TrinketsDatabase",
                                               "BattlepassConfig",
                                               "BattlepassPurchaseWidgetConfig",
                                               "Database",
                                               "PlayerBonusDatabase",
                                               "NotificationsInfoConfig",
                                               "ElectricBoxConfig",
                                               "ZombieNests_VisualsConfig",
                                               "WorldGambleChestConfig"};
    EXPECT_EQ(rig.journal.entries, expected);

    // Every held record and group is there.
    const ConfigsService& s = rig.service;
    EXPECT_TRUE(s.Database() && s.GarageConfig() && s.FontConfig() && s.HarvestingToolConfig() &&
                s.TrainTradeOffersConfig() && s.MerchantSellResourcesConfig() &&
                s.CarVisualsConfig() && s.MerchantItemsConfig() && s.ScavengersConfig() &&
                s.LightConfig() && s.TrinketsDatabase() && s.BattlepassConfig() &&
                s.BattlepassPurchaseWidgetConfig() && s.NotificationsInfoConfig() &&
                s.WireMiniGameConfig() && s.ZombieNestsVisualsConfig() &&
                s.WorldGambleChestConfig());
    // These sizes mirror the shipped data, so adding or removing an asset in one of these groups
    // means updating its number here.
    EXPECT_EQ(s.TradeOffers().size(), 4u);
    EXPECT_EQ(s.EnemyConfigs().size(), 9u);
    EXPECT_EQ(s.TrinketConfigs().size(), 6u);
    EXPECT_EQ(s.EnemyAbilityConfigs().size(), 17u);
    EXPECT_EQ(s.GetStoreProductConfigs().size(), 112u);
    EXPECT_EQ(s.GetOfferConfigs().size(), 46u);
    EXPECT_EQ(s.GetSkinConfigs().size(), 9u);
    EXPECT_EQ(s.GetAllRaceEventPlaceRewardConfigs().size(), 4u);
    EXPECT_EQ(s.GetAllNpcConfigs().size(), 7u);
    EXPECT_EQ(s.GetAllNewFeatureConfigs().size(), 2u);
    EXPECT_EQ(s.GetAllPieceGatherConfigs().size(), 2u);
    EXPECT_EQ(s.GetAllTapAnimationConfigs().size(), 6u);
    EXPECT_EQ(s.GetAllFeatureUnlockConfigs().size(), 6u);
    EXPECT_EQ(s.GetAllArtifactConfigs().size(), 6u);
    EXPECT_EQ(s.HarvestingToolConfig()->levels.size(), 25u);
}

TEST(ConfigsLoadTest, ASecondLoadChangesNothing) {
    ServiceRig rig;
    rig.service.Load();
    const auto database = rig.service.Database();
    const auto maps = rig.service.GetAllMapConfigs();
    // Counts scopes as well as assets, so the second call has to return before it opens a
    // diagnosis scope.
    const std::size_t loads = rig.journal.entries.size();
    rig.service.Load();
    EXPECT_EQ(rig.journal.entries.size(), loads);  // no scope, no asset
    // The held pointers are compared, not the contents: reloading equal data into new objects
    // would fail here.
    EXPECT_EQ(rig.service.Database(), database);
    EXPECT_EQ(rig.service.GetAllMapConfigs(), maps);
}

TEST(ConfigsLoadTest, GroupsKeepTheirOrderExceptMapsAndZonesWhichAreSorted) {
    ServiceRig rig;
    rig.service.Load();
    std::vector<MapType> maps;
    // The expected order differs from the listed one: AirportHub is listed first but comes out
    // third. An unsorted group would therefore fail.
    for (const auto& map : rig.service.GetAllMapConfigs()) {
        maps.push_back(map->mapType);
    }
    // The collection lists AirportHub, CampHub, WendriksIslandHub, TutorialZone.
    EXPECT_EQ(maps, (std::vector<MapType>{MapType::CampHub, MapType::TutorialZone,
                                          MapType::AirportHub, MapType::WendriksIslandHub}));
    std::vector<ExpeditionZoneName> zones;
    for (const auto& zone : rig.service.ExpeditionsConfig().expeditionZones) {
        zones.push_back(zone->ZoneName);
    }
    EXPECT_EQ(zones, (std::vector<ExpeditionZoneName>{ExpeditionZoneName::VacationDistrict,
                                                      ExpeditionZoneName::ShoppingMall,
                                                      ExpeditionZoneName::TrainCrash}));
    std::vector<std::string> keys;
    for (const auto& skin : rig.service.GetSkinConfigs()) {
        keys.push_back(skin->name);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Skin Default", "Skin Toxic", "Skin Swimsuit",
                                              "Skin Electric", "Skin Barbarian", "Skin Fire",
                                              "Skin Zombie", "Skin Cyber", "Skin Cowboy"}));
    // A skin's outfit and shards come with it.
    const auto toxic = rig.service.GetSkinConfig(SkinTypeId::Toxic);
    // Stops the test here when the skin is absent, since the lines below dereference it.
    ASSERT_NE(toxic, nullptr);
    EXPECT_EQ(toxic->shirtAsset, "Skin_Toxic_Shirt");
    ASSERT_NE(toxic->requiredResource.Get(), nullptr);
    EXPECT_EQ(toxic->requiredResource.Get()->key, "SkinPuzzlePieceToxic");
    // Equipment kinds are split out of the database in database order.
    ASSERT_EQ(rig.service.BodyEquipmentConfigs().size(), 4u);
    EXPECT_EQ(rig.service.BodyEquipmentConfigs()[0]->name, "Scout Shirt");
    std::vector<std::string> weapons;
    // The full list of names shows both that other equipment kinds are left out and that the
    // weapons keep their relative order.
    for (const auto& weapon : rig.service.WeaponEquipmentConfigs()) {
        weapons.push_back(weapon->name);
    }
    EXPECT_EQ(weapons, (std::vector<std::string>{"Pistol", "Shotgun", "Uzi", "Assault Rifle",
                                                 "Machine Gun", "Crossbow", "Pump Shotgun"}));
}

// Each case breaks one thing in a copy of the shipped data.
TEST(ConfigsLoadTest, BadDataFailsTheLoadWithAClearMessageAndHoldsNothing) {
    // One way of breaking the data. The label is printed when a check fails, and the message is
    // the text expected within a logged error.
    struct Case {
        const char* what;
        std::function<void(const DataCopy&)> breakData;
        std::string message;
    };
    // The messages have to lead a data author to the fault, so they name the group, path, member
    // or address involved. In the duplicate case Npc Scavenger is given typeId 1, which Npc
    // Mechanic already has, and the error names both assets and the shared identifier.
    const std::vector<Case> cases = {
        {"missing group key",
         [](const DataCopy& d) {
             // Renaming the key leaves the JSON well formed, so it is the lookup of the group that
             // fails and not the parser.
             d.Edit("configs/AssetCollectionConfig.json", "\"npc_configs\"", "\"npcs\"");
         },
         "no group \"npc_configs\""},
        {"malformed asset",
         [](const DataCopy& d) { d.Write("configs/maps/CampHubMap.json", "{\"mapType\": "); },
         "(configs/maps/CampHubMap.json)"},
        {"member of the wrong type",
         [](const DataCopy& d) {
             // Valid JSON with a string where the enum's integer belongs, so reading the member
             // fails.
             d.Write("configs/expeditions/ZoneTrainCrash.json", R"({"ZoneName": "TrainCrash"})");
         },
         "ZoneName: expected integer"},
        {"duplicate identifier in a keyed group",
         [](const DataCopy& d) { d.Write("configs/npcs/NpcScavenger.json", R"({"typeId": 1})"); },
         "Config group \"npc_configs\": Npc Scavenger has the identifier Mechanic of Npc Mechanic"},
        {"database that does not load",
         [](const DataCopy& d) { d.Write("configs/Database.json", "[]"); },
         "\"Database\" is missing"},
        {"dangling reference",
         [](const DataCopy& d) {
             // The database itself still parses; what fails is resolving the address it refers to.
             d.Edit("configs/Database.json", "\"HapticsDb\"", "\"No Such Haptics\"");
         },
         "hapticsDb: no asset \"No Such Haptics\""},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one fault from hiding another. The data is broken
        // before the rig is built because the rig's constructor initializes the registry from that
        // folder.
        DataCopy data;
        c.breakData(data);
        ServiceRig rig(data.Root());
        LogCapture capture;
        // Any exception type is accepted. The details are checked through the log, where both the
        // general failure line and the specific cause must appear.
        EXPECT_ANY_THROW(rig.service.Load()) << c.what;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Configs load failed")) << c.what;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.message)) << c.what;
        EXPECT_FALSE(rig.service.IsLoaded()) << c.what;
        EXPECT_EQ(rig.journal.entries.front(), "scope Configs load") << c.what;
        // Nothing of the failed attempt is held.
        EXPECT_EQ(rig.service.Database(), nullptr) << c.what;
        EXPECT_TRUE(rig.service.GetAllMapConfigs().empty()) << c.what;
        EXPECT_EQ(rig.service.GarageConfig(), nullptr) << c.what;
    }
}

TEST(ConfigsLoadTest, ALoadThatFailedCanBeRetriedOnceTheDataIsFixed) {
    DataCopy data;
    // Keeps the valid text so that the same file can be restored later.
    const std::string good = data.Read("configs/Database.json");
    data.Write("configs/Database.json", "{");
    ServiceRig rig(data.Root());
    LogCapture capture;
    EXPECT_ANY_THROW(rig.service.Load());
    // Only the file on disk changes. The same service and registry are used again, so neither may
    // hold on to the earlier failure.
    data.Write("configs/Database.json", good);
    rig.service.Load();
    EXPECT_TRUE(rig.service.IsLoaded());
    EXPECT_NE(rig.service.Database(), nullptr);
}

TEST(ConfigsLoadTest, AWronglyTypedAssetInAGroupIsLoggedAndLeavesAnEmptySlot) {
    DataCopy data;
    // A skin asset listed among the maps.
    data.Edit("configs/AssetCollectionConfig.json", "\"TutorialZoneMap\"", "\"Skin Toxic\"");
    ServiceRig rig(data.Root());
    LogCapture capture;
    // Must not throw: a member of the wrong type costs its own slot and not the whole load.
    rig.service.Load();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Config Skin Toxic is not of type MapConfig"));
    const auto& maps = rig.service.GetAllMapConfigs();
    // The size stays at 4 because the rejected entry is kept as null. Code that walks this group
    // has to allow for null elements.
    ASSERT_EQ(maps.size(), 4u);
    EXPECT_EQ(maps.back(), nullptr);  // the empty slot sorts last
    EXPECT_EQ(maps[0]->mapType, MapType::CampHub);
    // The lookup has to pass over the null slot. This call also produces the error checked on the
    // next line, so the two must stay in this order.
    EXPECT_EQ(rig.service.GetMapConfig(MapType::TutorialZone), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Map config for id TutorialZone was not found"));
}

TEST(ConfigsLoadTest, AnAddressOfTheWrongTypeOrMissingHoldsNull) {
    DataCopy data;
    // The address is still found, but the catalog now declares another type for it.
    data.Edit("catalog.json", "\"type\": \"LightConfig\"", "\"type\": \"TrinketsDatabase\"");
    // Here the type is untouched and the address is renamed, so a request for FontConfig finds no
    // entry.
    data.Edit("catalog.json", "\"address\": \"FontConfig\"", "\"address\": \"FontConfig Old\"");
    ServiceRig rig(data.Root());
    LogCapture capture;
    rig.service.Load();
    // A missing light or font config does not fail the load, unlike a missing database. Callers
    // can therefore get null from a service that reports itself loaded.
    EXPECT_TRUE(rig.service.IsLoaded());
    EXPECT_EQ(rig.service.LightConfig(), nullptr);
    EXPECT_EQ(rig.service.FontConfig(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "\"LightConfig\" is a TrinketsDatabase, not a LightConfig"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "No asset \"FontConfig\" in the catalog"));
}

}  // namespace
}  // namespace config_test
