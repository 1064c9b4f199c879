/*
 * Runs the config service over loaded test data and checks what its lookups return, what they log
 * on a miss and how they draw at random. Each test gets its own rig with the service already
 * loaded, asks through the service interface, and reaches into the rig to change remote balance
 * data, raise a scene change or look at loaded assets. A miss shows in one of several ways
 * depending on the lookup: a null with an error logged, a silent null, an empty optional, an
 * exception or a faulted task. The tests pin which one applies, because callers must handle them
 * differently.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/records/EnemyAbilityConfigs.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "tests/config/ConfigTestSupport.h"

namespace config_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// One kind of enemy ability the shipped data does not have.
class LeapAbilityConfig : public EnemyAbilityConfig {
public:
    // Describes the base's members and adds none, so this type differs from its base by identity
    // alone. That is what the ability lookup by type needs in order to miss.
    static void Describe(engine::Schema<LeapAbilityConfig>& s) { s.Base<EnemyAbilityConfig>(); }
};

// gtest constructs a new fixture for each test, so changes to the remote record, the scenes or the
// service do not leak into the next one. The type registry is global and outlives them.
class ConfigsLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before every test against the same global registry, so registering the same name
        // again within one process has to be harmless.
        engine::TypeRegistry::Global().Register<LeapAbilityConfig>("LeapAbilityConfig");
        rig_.service.Load();
    }
    ServiceRig rig_;
    // Bound to a member of rig_, so rig_ must stay declared above it: members are initialised in
    // declaration order.
    IConfigsService& service_ = rig_.service;
};

TEST_F(ConfigsLookupTest, KeyedLookupsFindTheirConfigAndLogTheIdentifierOnAMiss) {
    struct Case {
        // Both functions return true on success: found when the hit is right, missed when the
        // lookup gave null.
        std::function<bool()> found;
        std::function<bool()> missed;
        std::string missText;
    };
    // Building the table runs no lookup; the lambdas run in the loop below, inside that case's own
    // capture. The miss text shows an identifier as a word, such as Bearing, or as a number, such
    // as 6 for the cast trinket type and 47 for the offer.
    const std::vector<Case> cases = {
        {[&] { return service_.GetResourceConfig(ResourceTypeId::Wood)->key == "Wood"; },
         [&] { return !service_.GetResourceConfig(ResourceTypeId::Bearing); },
         "Resource config for Bearing was not found"},
        {[&] { return service_.GetPieceGatherConfig(PieceGatherTypeId::AirportMap) != nullptr; },
         [&] { return !service_.GetPieceGatherConfig(PieceGatherTypeId::Unknown); },
         "Piece gather config for Unknown was not found"},
        {[&] { return service_.GetFeatureUnlockConfig(FeatureTypeId::Bosses) != nullptr; },
         [&] { return !service_.GetFeatureUnlockConfig(FeatureTypeId::Unknown); },
         "FeatureUnlock config for id Unknown was not found"},
        {[&] {
             return service_.GetRaceEventPlaceRewardConfig(RaceEventPlaceTypeId::Fourth)->name ==
                    "Race Place Fourth";
         },
         [&] { return !service_.GetRaceEventPlaceRewardConfig(RaceEventPlaceTypeId::Unknown); },
         "RaceEventPlaceRewardConfig for id Unknown was not found"},
        {[&] { return service_.GetNpcConfig(NpcTypeId::Scavenger)->name == "Npc Scavenger"; },
         [&] { return !service_.GetNpcConfig(NpcTypeId::Unknown); },
         "Npc config for id Unknown was not found"},
        {[&] {
             return service_.GetNewFeatureConfig(SpeechBubbleNewFeatureType::EnhancerNewFeature) !=
                    nullptr;
         },
         [&] { return !service_.GetNewFeatureConfig(SpeechBubbleNewFeatureType::Unknown); },
         "New feature for id Unknown was not found"},
        {[&] { return service_.GetMapConfig(MapType::AirportHub)->mapType == MapType::AirportHub; },
         [&] { return !service_.GetMapConfig(MapType::ZombieNest); },
         "Map config for id ZombieNest was not found"},
        {[&] {
             // The flag itself is the result, so this hit needs the right config with the flag
             // set, not just any config.
             return service_.GetStatusConfig(StatusTypeId::DamageToBossesChange)
                 ->CanBeObtainedOnlyOnce;
         },
         [&] { return !service_.GetStatusConfig(StatusTypeId::Unknown); },
         "Status config for type Unknown not found!"},
        {[&] { return service_.GetArtifactConfig(ArtifactTypeId::TribalTotem) != nullptr; },
         [&] { return !service_.GetArtifactConfig(ArtifactTypeId::Unknown); },
         "Artifact config for type Unknown not found!"},
        {[&] { return service_.GetTrinketConfigByType(TrinketType::Rope) != nullptr; },
         [&] { return !service_.GetTrinketConfigByType(static_cast<TrinketType>(6)); },
         "TrinketConfig for type 6 not found!"},
        {[&] { return service_.GetOfferConfigByType(OfferTypeId{14})->name == "Offer Radio"; },
         [&] { return !service_.GetOfferConfigByType(OfferTypeId{47}); },
         "OfferConfig for type 47 not found!"},
        {[&] { return service_.GetSkinConfig(SkinTypeId::Toxic) != nullptr; },
         [&] { return !service_.GetSkinConfig(SkinTypeId::Unknown); },
         "SkinConfig for type Unknown not found!"},
        {[&] { return service_.GetResourceBaseConfig("material_scrap_random") != nullptr; },
         [&] { return !service_.GetResourceBaseConfig("Unobtainium"); },
         "Resource with key \"Unobtainium\" not found"},
        // Only plain resources and currencies count for the key lookup of resource configs.
        {[&] { return service_.GetResourceConfig("currency_gems") != nullptr; },
         [&] { return !service_.GetResourceConfig("token_weapon_epic"); },
         "Resource with key \"token_weapon_epic\" not found"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A new capture for each case, so an error logged by an earlier miss cannot satisfy a
        // later one.
        LogCapture capture;
        EXPECT_TRUE(cases[i].found()) << i;
        // Has to come before the miss, which logs on purpose. For case 0, finding Wood must leave
        // the log empty, and then asking for Bearing must add its error.
        EXPECT_TRUE(capture.Entries().empty()) << i;
        EXPECT_TRUE(cases[i].missed()) << i;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, cases[i].missText)) << i;
    }
}

TEST_F(ConfigsLookupTest, LookupsWithoutALogAndTheOneThatRequiresItsIdentifier) {
    LogCapture capture;
    const auto mechanic = service_.GetNpcConfig(NpcTypeId::Mechanic);
    // The lookup by type and the lookup by Id must end at the same object, not at two equal
    // copies.
    EXPECT_EQ(service_.GetNpcConfig(mechanic->Id), mechanic);
    EXPECT_EQ(service_.GetNpcConfig(std::string("no-such-guid")), nullptr);
    EXPECT_EQ(service_.GetStoreProductConfigByType(StoreProductTypeId{5})->name,
              "Product Triple Damage");
    // A type without a product is a plain null here, unlike the offer lookup, which also logs an
    // error.
    EXPECT_EQ(service_.GetStoreProductConfigByType(StoreProductTypeId{121}), nullptr);
    EXPECT_EQ(service_.GetLootTableConfig(EnemyType::Tank)->name, "Tank Loot");
    EXPECT_EQ(service_.GetLootTableConfig(EnemyType::MuseumBoss), nullptr);
    // Covers the calls above it, misses included: none of them may log. The skin column lookups
    // come after this check and are not held to it.
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(service_.GetSkinsBattlepassColumnConfig(SkinTypeId::Toxic)->name,
              "Skin Column Toxic");
    // A skin without a column throws instead of returning null, so a caller has to know that the
    // column exists before asking.
    EXPECT_THROW(service_.GetSkinsBattlepassColumnConfig(SkinTypeId::Default), std::out_of_range);
}

TEST_F(ConfigsLookupTest, StoreProductsByTypeListEachRequestedTypeInOrder) {
    // Type 71 is requested twice, around the smaller 5. The result must follow the request and be
    // neither sorted nor stripped of repeats, so three products come back, the first and last of
    // them the same.
    const auto products = service_.GetStoreProductsByType(
        {StoreProductTypeId{71}, StoreProductTypeId{5}, StoreProductTypeId{71}});
    std::vector<std::string> names;
    for (const auto& product : products) {
        names.push_back(product->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Product Outfit 02", "Product Triple Damage",
                                               "Product Outfit 02"}));
}

TEST_F(ConfigsLookupTest, RepairDurationsComeFromTheRemoteRecordByBuilding) {
    RemoteGameConfig& remote = rig_.remote.config;
    // Set after the service has loaded, so getting 11 back below shows that the default is read
    // from the remote record at call time.
    remote.defaultRepairDuration = 11;
    // Nine buildings have a duration member of their own. Default and ScavengersBike have none
    // here and fall back to the 11 set above.
    const std::vector<std::pair<RepairableBuildingType, int>> cases = {
        {RepairableBuildingType::TutorialZoneTruck, remote.tutorialZoneTruckRepairDuration},
        {RepairableBuildingType::OilExtractor, remote.campHubOilExtractorRepairDuration},
        {RepairableBuildingType::GasRefinery, remote.campHubGasRefineryRepairDuration},
        {RepairableBuildingType::CardReader, remote.campHubCardReaderRepairDuration},
        {RepairableBuildingType::CampHubBridge, remote.campHubBridgeRepairDuration},
        {RepairableBuildingType::MerchantTable, remote.campHubMerchantTableRepairDuration},
        {RepairableBuildingType::Garage, remote.campHubGarageDoorRepairDuration},
        {RepairableBuildingType::Camp, remote.campHubCampRepairDuration},
        {RepairableBuildingType::Bunker, remote.campHubBunkerRepairDuration},
        {RepairableBuildingType::Default, 11},
        {RepairableBuildingType::ScavengersBike, 11},
    };
    for (const auto& [type, seconds] : cases) {
        EXPECT_EQ(service_.GetRepairDurationFor(type), seconds) << EnumText(type);
    }
    // The table compares the service with the very record it reads, so it would also pass if the
    // members were all zero. This literal pins one real value.
    EXPECT_EQ(service_.GetRepairDurationFor(RepairableBuildingType::TutorialZoneTruck), 900);
}

TEST_F(ConfigsLookupTest, BackgroundsComeFromTheItemOrItsQualityGrade) {
    // Returns a raw pointer after the handle from the lookup is gone, so it relies on the service
    // still holding the config.
    const auto key = [&](const std::string& k) { return service_.GetResourceBaseConfig(k).get(); };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"currency_key_silver", "Sprites/Backgrounds/Common"},
        {"currency_coins", "Sprites/Backgrounds/Great"},
        {"currency_key_gold", "Sprites/Backgrounds/Great"},
        {"currency_gems", "Sprites/Backgrounds/Powerful"},
        {"currency_key_platinum", "Sprites/Backgrounds/Powerful"},
        {"PerkBooster", "Sprites/Backgrounds/Powerful"},
        {"Wood", "Sprites/Backgrounds/Common"},
    };
    for (const auto& [resource, sprite] : cases) {
        EXPECT_EQ(service_.GetBackground(key(resource)), sprite) << resource;
    }
    // Wood alone gives Common, as in the table. With a quality grade passed in, that grade decides
    // instead, and grade II is appended to the quality's name.
    EXPECT_EQ(service_.GetBackground({ItemQuality::Powerful, Grade::GradeII}, key("Wood")),
              "Sprites/Backgrounds/PowerfulII");
    // Shares its key with the coins, which get the Great background above, so the result shows
    // that an override is preferred to the key. The config is a local one that the database does
    // not hold.
    ResourceConfig special;
    special.key = "currency_coins";
    special.overrideBackground = "Sprites/Special";
    EXPECT_EQ(service_.GetBackground(&special), "Sprites/Special");
}

TEST_F(ConfigsLookupTest, ResourcePricesMergeTheOverridesIntoTheRemoteList) {
    ResourcesBalance& balance = rig_.remote.config.resourcesBalance;
    // The third value is the required tool level, so Metal starts with price 2 and level 3.
    balance.resourcePricesInGems = {{"Wood", 2.0f, 2}, {"Metal", 2.0f, 3}};
    // Metal exists in the base list and Leather does not. The merge must take 7.5 as Metal's
    // price, keep its level 3 rather than the override's 0, and add no row for Leather.
    balance.resourcePricesInGemsOverride = {{"Metal", 7.5f, 0}, {"Leather", 9.0f, 0}};
    std::vector<ResourcePrice>& first = service_.GetResourcePrices();
    // The second call checks that asking again gives the same list and that repeating the merge
    // would do no harm.
    std::vector<ResourcePrice>& second = service_.GetResourcePrices();
    EXPECT_EQ(&first, &second);
    // The merge is done in place: the caller gets a reference to the remote record's own vector,
    // so writing through it changes that record.
    EXPECT_EQ(&first, &balance.resourcePricesInGems);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].price, 2.0f);
    EXPECT_EQ(first[1].price, 7.5f);
    EXPECT_EQ(first[1].requiredToolLevel, 3);
}

TEST_F(ConfigsLookupTest, RandomPicksStayInsideTheirRanges) {
    // A fixed seed makes the draws below repeatable, so the coverage checks cannot fail now and
    // then.
    engine::RandomStateScope seeded(7);
    // The set is compared as a whole, which checks two things: no level outside 18 to 23 turns up,
    // and each of those six is drawn at least once in 400 tries.
    std::set<int> levels;
    for (int i = 0; i < 400; ++i) {
        levels.insert(service_.GetRandomToolLevel(18));
    }
    EXPECT_EQ(levels, (std::set<int>{18, 19, 20, 21, 22, 23}));  // never the last level, 24

    std::set<std::string> weapons;
    for (int i = 0; i < 100; ++i) {
        weapons.insert(*service_.GetRandomWeaponId());
    }
    // Equal sizes mean that every weapon can be drawn and that no two share an id. If the weapon
    // data grows a lot, 100 draws may no longer reach them all.
    EXPECT_EQ(weapons.size(), service_.WeaponEquipmentConfigs().size());
    for (int i = 0; i < 20; ++i) {
        const auto boots = service_.GetRandomBodyEquipmentId(ItemType::Boots);
        // Stops the test here, since the next line dereferences the optional.
        ASSERT_TRUE(boots.has_value());
        EXPECT_EQ(service_.GetEquipmentName(*boots), "Hiking Boots");
    }
    // An item type without any equipment gives an empty optional rather than an empty id.
    EXPECT_FALSE(service_.GetRandomBodyEquipmentId(ItemType::Head).has_value());
    // The name lookup answers an unknown id with a display text, so its result cannot be tested
    // for emptiness to detect a miss.
    EXPECT_EQ(service_.GetEquipmentName("no-such-id"), "Unknown");
}

TEST_F(ConfigsLookupTest, RandomEquipmentPlaceholdersByQuality) {
    // The R grade of Powerful has a key of its own and must not fall back to the plain Powerful
    // one.
    const std::vector<std::pair<ItemQuality, std::string>> cases = {
        {ItemQuality::Common, "random_equipment_common"},
        {ItemQuality::Fine, "random_equipment_fine"},
        {ItemQuality::Great, "random_equipment_great"},
        {ItemQuality::Powerful, "random_equipment_powerful"},
        {ItemQuality::R_Grade_Powerful, "random_equipment_r_powerful"},
    };
    for (const auto& [quality, key] : cases) {
        EXPECT_EQ(service_.GetRandomEquipmentConfig(quality)->key, key);
    }
    // Starts after the hits, so the error can come only from the Epic request, a quality that has
    // no placeholder.
    LogCapture capture;
    EXPECT_EQ(service_.GetRandomEquipmentConfig(ItemQuality::Epic), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Random equipment config not found"));
}

TEST_F(ConfigsLookupTest, MaterialResourcesArePlainResourcesAndCurrenciesInDatabaseOrder) {
    std::vector<std::string> keys;
    for (const auto& resource : service_.GetMaterialResources()) {
        keys.push_back(resource->key);
    }
    // Calling front() on an empty vector is undefined, so an empty list has to end the test first.
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), "currency_coins");
    // Despite the name of the lookup, scrap materials and tokens must be missing from it. Their
    // keys carry these markers, as token_weapon_epic does.
    for (const std::string& key : keys) {
        EXPECT_EQ(key.find("material_"), std::string::npos) << key;
        EXPECT_EQ(key.find("token_"), std::string::npos) << key;
    }
}

TEST_F(ConfigsLookupTest, EnemyLookupsMatchEveryRequestedFlag) {
    const auto tank = service_.GetEnemyConfigByType(EnemyType::Tank);
    // The task has to be complete on return, so that reading its result does not wait for
    // anything.
    ASSERT_TRUE(tank.IsCompleted());
    EXPECT_EQ(tank.Result()->enemyType, EnemyType::Tank);
    LogCapture capture;
    // A missing type completes the task with null and logs an error. The draw by weights, by
    // contrast, faults its task.
    EXPECT_EQ(service_.GetEnemyConfigByType(EnemyType::MuseumBoss).Result(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "EnemyConfig for type MuseumBoss not found!"));

    // Asked for by the base type, any kind of ability will do. The requests below name a derived
    // type and get the config only if it really is of that type.
    EXPECT_EQ(service_.GetEnemyAbilityConfig<EnemyAbilityConfig>(EnemyType::Spitter)->name,
              "Ability Spit");
    const auto spit = service_.GetEnemyAbilityConfig<SpitEnemyAbilityConfig>(EnemyType::Spitter);
    ASSERT_NE(spit, nullptr) << "the spitter's ability is read as a spit";
    EXPECT_EQ(spit->projectilePrefab.Key(), "Projectile_Spit");
    EXPECT_EQ(spit->attackAnimations.size(), 1u);
    // The spitter does have an ability, but not of this kind, so the type filter turns it into a
    // logged miss.
    EXPECT_EQ(service_.GetEnemyAbilityConfig<LeapAbilityConfig>(EnemyType::Spitter), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "Enemy ability config of type LeapAbilityConfig not found"));
}

TEST_F(ConfigsLookupTest, EnemyByWeightsDrawsAmongConfigsWithAWeightOfTheirExactType) {
    // Tank loses its weight row, TrainBoss gets a second one.
    auto& weights = rig_.remote.config.combatBalance.enemyWeights;
    std::erase_if(weights, [](const EnemyWeight& w) { return w.type == EnemyType::Tank; });
    // The extra row of 100 adds to the type's chance rather than replacing the first row, and must
    // not make it count as a second type.
    weights.push_back({EnemyType::TrainBoss, 100});
    engine::RandomStateScope seeded(3);
    std::map<EnemyType, int> drawn;
    for (int i = 0; i < 600; ++i) {
        // The zero value names no type and acts as no restriction, so every weighted type takes
        // part.
        ++drawn[service_.GetEnemyByWeights(EnemyType{}).Result()];
    }
    // Uses count() because operator[] would insert Tank and raise the size checked next from 8 to
    // 9.
    EXPECT_EQ(drawn.count(EnemyType::Tank), 0u);
    // Walker, Jumper, TrainBoss, HotelBoss, ShoppingMallBoss, Electric, Spitter, Exploder
    EXPECT_EQ(drawn.size(), 8u);
    // Compares two counts instead of fixing them, since the exact numbers depend on the random
    // sequence.
    EXPECT_GT(drawn[EnemyType::TrainBoss], drawn[EnemyType::Jumper]);
    // The types are bit flags, so one value can ask for both. The draw must return one of the two,
    // never the combination itself.
    const auto walkerOrJumper = static_cast<EnemyType>(static_cast<int>(EnemyType::Walker) |
                                                       static_cast<int>(EnemyType::Jumper));
    for (int i = 0; i < 50; ++i) {
        const EnemyType type = service_.GetEnemyByWeights(walkerOrJumper).Result();
        EXPECT_TRUE(type == EnemyType::Walker || type == EnemyType::Jumper);
    }
    // Tank lost its weight row above, so nothing is left to draw from. The result is an
    // enumeration with no null to signal that, hence the faulted task.
    const auto unweighted = service_.GetEnemyByWeights(EnemyType::Tank);
    EXPECT_TRUE(unweighted.IsFaulted());
    EXPECT_NE(unweighted.Exception(), nullptr);
}

TEST_F(ConfigsLookupTest, CameraFollowConfigsWarmUpAfterASceneChangeAndLoadOnce) {
    const std::string defaultAddress = "Default Camera Follow Target Config";
    // Loading the service does not load the camera configs; the scene change does that.
    EXPECT_FALSE(rig_.registry.IsLoaded(defaultAddress));
    rig_.scenes.OnSceneChangeFinished().Raise();
    EXPECT_TRUE(rig_.registry.IsLoaded(defaultAddress));
    EXPECT_TRUE(rig_.registry.IsLoaded("ObjectiveCameraFollowTargetConfig"));
    // The objective config is requested last, asynchronously and in the common group.
    EXPECT_EQ(rig_.journal.entries.back(), "async ObjectiveCameraFollowTargetConfig in common");
    const auto first = service_.GetDefaultCameraFollowTargetConfig();
    const auto second = service_.GetDefaultCameraFollowTargetConfig();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_NE(second.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    // The load made by the warm-up is counted too, so neither of the two requests above may have
    // started another.
    EXPECT_EQ(rig_.registry.LoadCount(defaultAddress), 1);
    // Disposed, the service no longer listens.
    rig_.service.Dispose();
    // The asset is still loaded from the warm-up, so it has to be released first. Otherwise the
    // last check could not tell whether the scene change loaded it again.
    rig_.registry.Release(defaultAddress);
    rig_.scenes.OnSceneChangeFinished().Raise();
    EXPECT_FALSE(rig_.registry.IsLoaded(defaultAddress));
}

}  // namespace
}  // namespace config_test
