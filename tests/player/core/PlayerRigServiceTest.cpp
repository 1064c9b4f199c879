/*
 * Checks how the rig service, its asset provider, its strategies and the skin service work
 * together when resolved from one container. A strategy decides which part belongs to each
 * clothing slot; the rig service gathers those parts for a whole build or announces a single
 * changed part, and the skin service picks the strategy from the saved skin. Loads and requests
 * are read back from the fixture's lists, and tests step the task scheduler by hand because
 * GetRigParts finishes on a later frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/rig/PlayerRigEquipmentStrategy.h"
#include "player/rig/PlayerRigSkinStrategy.h"
#include "tests/player/core/RigServices.h"

namespace game::core_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using PlayerRigServiceTest = RigServicesFixture;

TEST_F(PlayerRigServiceTest, PartsAskedBeforeAnyStrategyArriveTheFrameAfterOneIsSet) {
    // The request is made with no strategy set and has to wait rather than fail. Two frames pass
    // without a result, and setting the strategy does not complete it on the spot either; the next
    // frame does.
    engine::Task<std::vector<RigPartTemplate>> parts = rig->GetRigParts();
    NextFrame();
    NextFrame();
    EXPECT_FALSE(parts.IsDone());
    rig->SetStrategy<PlayerRigEquipmentStrategy>();
    EXPECT_FALSE(parts.IsDone());
    NextFrame();
    ASSERT_TRUE(parts.IsCompleted());
    EXPECT_THAT(Names(parts.Result()),
                ElementsAre("Skin_Default_Head", "Skin_Default_Shirt", "Skin_Default_Pants",
                            "Skin_Default_Gloves", "Skin_Default_Boots"));
}

TEST_F(PlayerRigServiceTest, WithoutStrategyItIsLoggedAndTheLatestSetStrategyIsCurrent) {
    EXPECT_EQ(rig->GetStrategy(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayerAvatarService: Strategy is null"));
    rig->SetStrategy<PlayerRigEquipmentStrategy>();
    // Setting the same strategy type again yields a new current object, so a reference kept from
    // an earlier SetStrategy is no longer the one in use.
    IPlayerRigStrategy& second = rig->SetStrategy<PlayerRigEquipmentStrategy>();
    EXPECT_EQ(rig->GetStrategy(), &second);
}

TEST_F(PlayerRigServiceTest, APartByReferenceLoadsUnderCommonAndAFailedLoadRaisesNothing) {
    rig->SetRigPart(std::string("RigPart_Shirt"));
    // Both loads are attempted, as the load list shows, but the failed one reaches the log and not
    // the listeners.
    rig->SetRigPart(std::string("RigPart_Missing"));
    EXPECT_THAT(requested, ElementsAre("RigPart_Shirt"));
    EXPECT_THAT(assets.loads, ElementsAre("RigPart_Shirt in common", "RigPart_Missing in common"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RigPart_Missing"));
}

TEST_F(PlayerRigServiceTest, DefaultPartsLoadByTheirKeysAndOtherTypesFailNamingItemType) {
    const struct {
        ItemType type;
        // Null marks the types that have no default part and must give a faulted task.
        const char* key;
    } cases[] = {{ItemType::Head, "Skin_Default_Head"},   {ItemType::Shirt, "Skin_Default_Shirt"},
                 {ItemType::Pants, "Skin_Default_Pants"}, {ItemType::Gloves, "Skin_Default_Gloves"},
                 {ItemType::Boots, "Skin_Default_Boots"}, {ItemType::Weapon, nullptr},
                 {ItemType::Ultimate, nullptr},           {ItemType::Garments, nullptr},
                 {ItemType::Resource, nullptr},           {ItemType::None, nullptr}};
    for (const auto& c : cases) {
        engine::Task<RigPartTemplate> part = provider->LoadDefault(c.type);
        if (c.key != nullptr) {
            ASSERT_TRUE(part.IsCompleted()) << c.key;
            EXPECT_EQ(part.Result()->Source(), c.key);
            EXPECT_EQ(assets.loads.back(), std::string(c.key) + " in PlayerRigAssetProvider");
        } else {
            // The failure travels inside the returned task rather than being thrown from
            // LoadDefault, so it is read from the task's exception.
            ASSERT_TRUE(part.IsFaulted()) << static_cast<int>(c.type);
            EXPECT_THAT(engine::detail::DescribeError(part.Exception()), HasSubstr("itemType"));
        }
    }
}

TEST_F(PlayerRigServiceTest, WarmUpLoadsEveryRigPartOnceAndDisposalReleasesItsCategory) {
    EXPECT_TRUE(provider->Initialize().IsCompleted());
    // Warming goes through the synchronous load, which writes to its own list, so equal sizes mean
    // one load per known part.
    EXPECT_EQ(assets.warmed.size(), assets.parts.size());
    EXPECT_THAT(diagnosis.scopes, ElementsAre("PlayerRigAssetProvider Warmup Assets"));
    // Disposal is reached by a cast because the test holds the provider through its own interface;
    // the reference form throws if the object is not disposable.
    dynamic_cast<engine::IDisposable&>(*provider).Dispose();
    EXPECT_THAT(assets.cleaned, ElementsAre("PlayerRigAssetProvider"));
}

using PlayerRigStrategiesTest = RigServicesFixture;

TEST_F(PlayerRigStrategiesTest, TheEquipmentStrategyFollowsTheClothingSlotsOnly) {
    auto scout = WornKind(ItemType::Shirt, "scout");
    scout->rigPartAsset = "RigPart_Shirt";
    // Worn before the strategy is set, so the first build already has to read the shirt's part
    // from the record while the four empty slots fall back to defaults.
    Wear("shirt-1", scout);
    IPlayerRigStrategy& strategy = rig->SetStrategy<PlayerRigEquipmentStrategy>();
    EXPECT_THAT(PartsNow(),
                UnorderedElementsAre("Skin_Default_Head", "RigPart_Shirt", "Skin_Default_Pants",
                                     "Skin_Default_Gloves", "Skin_Default_Boots"));
    for (const ItemType ignored :
         {ItemType::Weapon, ItemType::Ultimate, ItemType::Garments, ItemType::Resource}) {
        strategy.SetRigPart(ignored);
    }
    EXPECT_THAT(requested, IsEmpty());
    strategy.SetRigPart(ItemType::Shirt);
    // Changes the record alone, and no part is requested by that. The following SetRigPart reads
    // the slot afresh and, finding it empty, asks for the default shirt.
    Record().playerEquipmentData.UnEquipItem(inventory.items.front());
    strategy.SetRigPart(ItemType::Shirt);
    EXPECT_THAT(requested, ElementsAre("RigPart_Shirt", "Skin_Default_Shirt"));
}

TEST_F(PlayerRigStrategiesTest, APartThatFailsToLoadIsLeftOutAndLoggedTheOthersAreBuilt) {
    // With the address gone the gloves' load fails, and the build still completes with four parts
    // instead of five.
    assets.parts.erase("Skin_Default_Gloves");
    rig->SetStrategy<PlayerRigEquipmentStrategy>();
    EXPECT_THAT(PartsNow(), ElementsAre("Skin_Default_Head", "Skin_Default_Shirt",
                                        "Skin_Default_Pants", "Skin_Default_Boots"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Rig part for Gloves failed to load"));
}

TEST_F(PlayerRigStrategiesTest, PartsAreGatheredInTheOrderTheirLoadsFinish) {
    // Indexing the map creates the gate, which from then on holds back any load of this address
    // until its result is set.
    assets.gates["Skin_Default_Head"];
    rig->SetStrategy<PlayerRigEquipmentStrategy>();
    engine::Task<std::vector<RigPartTemplate>> parts = rig->GetRigParts();
    NextFrame();
    EXPECT_FALSE(parts.IsDone());
    assets.gates["Skin_Default_Head"].TrySetResult();
    NextFrame();
    ASSERT_TRUE(parts.IsCompleted());
    // The head comes first when no load is held back. Here the other four finish before the gate
    // opens, so it ends up last: callers must not read a part's slot from its position.
    EXPECT_EQ(Names(parts.Result()).back(), "Skin_Default_Head");
}

using PlayerSkinServiceTest = RigServicesFixture;

TEST_F(PlayerSkinServiceTest, ANewSaveStartsWithTheEquipmentStrategy) {
    skins->Initialize();
    EXPECT_EQ(skins->GetEquippedSkin(), SkinTypeId::Default);
    EXPECT_NE(dynamic_cast<PlayerRigEquipmentStrategy*>(rig->GetStrategy()), nullptr);
    EXPECT_THAT(diagnosis.scopes, ElementsAre("PlayerSkinService decide avatar strategy"));
}

TEST_F(PlayerSkinServiceTest, ASkinWearsItsFivePartsWhateverIsWornAndDefaultSwitchesBack) {
    auto scout = WornKind(ItemType::Shirt, "scout");
    scout->rigPartAsset = "RigPart_Shirt";
    Wear("shirt-1", scout);
    for (const char* slot : {"Head", "Shirt", "Pants", "Gloves", "Boots"}) {
        // The skin's five parts must be known to the assets before they are gathered, or they
        // would be left out of the build as failed loads.
        assets.parts.insert(std::string("Skin_Toxic_") + slot);
    }
    std::vector<SkinTypeId> equipped;
    skins->OnSkinEquipped().Subscribe([&](SkinTypeId skin) { equipped.push_back(skin); });
    skins->Initialize();

    skins->Equip(SkinTypeId::Toxic);
    EXPECT_EQ(Record().equippedSkinId, SkinTypeId::Toxic);
    EXPECT_TRUE(skins->IsEquipped(SkinTypeId::Toxic));
    ASSERT_NE(dynamic_cast<PlayerRigSkinStrategy*>(rig->GetStrategy()), nullptr);
    EXPECT_THAT(PartsNow(), ElementsAre("Skin_Toxic_Head", "Skin_Toxic_Shirt", "Skin_Toxic_Pants",
                                        "Skin_Toxic_Gloves", "Skin_Toxic_Boots"));
    // Under a skin a change of the worn shirt must not show, so the skin strategy ignores the
    // request and no part is announced even a frame later.
    rig->GetStrategy()->SetRigPart(ItemType::Shirt);
    NextFrame();
    EXPECT_THAT(requested, IsEmpty());

    skins->Equip(SkinTypeId::Default);
    EXPECT_NE(dynamic_cast<PlayerRigEquipmentStrategy*>(rig->GetStrategy()), nullptr);
    // The scout shirt stayed in the record all along and shows again as soon as the equipment
    // strategy is back.
    EXPECT_THAT(PartsNow(), ElementsAre("Skin_Default_Head", "RigPart_Shirt", "Skin_Default_Pants",
                                        "Skin_Default_Gloves", "Skin_Default_Boots"));
    // Two refreshes and two skin events match the two Equip calls, so Initialize chose its
    // strategy without either.
    EXPECT_EQ(refreshes, 2);
    EXPECT_THAT(equipped, ElementsAre(SkinTypeId::Toxic, SkinTypeId::Default));
}

TEST_F(PlayerSkinServiceTest, ASavedSkinThatNamesNoSkinReadsAsDefaultLoggedOnceAndIsKept) {
    // Neither number names a skin. Both fall back to the default on reading, while the stored
    // number is left as it was, so reading never rewrites the save.
    for (const int stored : {0, 42}) {
        Record().equippedSkinId = static_cast<SkinTypeId>(stored);
        skins->Initialize();
        EXPECT_EQ(skins->GetEquippedSkin(), SkinTypeId::Default) << stored;
        EXPECT_NE(dynamic_cast<PlayerRigEquipmentStrategy*>(rig->GetStrategy()), nullptr);
        EXPECT_EQ(static_cast<int>(Record().equippedSkinId), stored);
    }
    // One message covers both stored values and the repeated reads, so the log is not filled by
    // each lookup.
    EXPECT_EQ(log.Count("names no skin"), 1);
}

}  // namespace
}  // namespace game::core_test
