/*
 * Checks how artifacts are equipped, gained and lost through a facade that stores its lists per
 * owner in the inventory record. Calls go through the facade, and results are read from its return
 * values, the saved record and the captured error log. The slot kind of each artifact comes from
 * configuration files, which one fixture swaps for an edited copy to get more artifacts of one
 * kind than there are slots. No actor is added to the repository, so the tests cover the records
 * alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "items/artifacts/ArtifactsFacade.h"
#include "items/artifacts/ArtifactsSaveService.h"
#include "persistence/records/InventorySaveData.h"
#include "support/FakeSaveDataService.h"
#include "tests/config/ConfigTestSupport.h"
#include "world/actors/ActorRepositoryService.h"

namespace game {
namespace {

using Kinds = std::vector<ArtifactTypeId>;
// The expected log messages spell this id out, so the two have to change together.
const std::string kOwner = "owner-1";

// The facade over an in-memory inventory record and an empty scene. Shipped slots: Edge and
// Bloodrage left, Seal and Focus right, Totem and Glass centre; `LeftHeavy` makes Seal and
// Focus left too, so four left kinds exist.
class ArtifactsFacadeTest : public ::testing::Test {
protected:
    // The data folder is a parameter because the configuration is loaded right here; a derived
    // fixture couldn't change it afterwards.
    explicit ArtifactsFacadeTest(const std::filesystem::path& data = config_test::ShippedData())
        : configs(data) {
        configs.service.Load();
    }
    InventorySaveData& Record() { return *saves.LoadData<InventorySaveData>(); }
    // Asks the save service directly, which gives the owner's artifacts of all slot kinds in one
    // list.
    Kinds Equipped() { return saveService.GetEquippedArtifacts(kOwner); }

    engine::LogCapture log;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    // Stays empty, so looking up the owner's actor fails and is logged.
    ActorRepositoryService actors;
    // Members are built in the order they are declared, so the services this one and the facade
    // refer to have to stand above them.
    ArtifactsSaveService saveService{saves, configs.service};
    ArtifactsFacade facade{configs.service, actors, saveService};
};

// Makes one edited copy of the data on the first call and returns that same copy afterwards.
const config_test::DataCopy& LeftHeavyData() {
    static const config_test::DataCopy data;
    // A static initializer runs once, so the files are edited a single time however many tests use
    // the copy. A second pass would look for a slot value that the first has already replaced.
    static const bool edited = [] {
        for (const char* file : {"ArtifactSealOfSupremacy", "ArtifactFocusCapacitor"}) {
            data.Edit("configs/artifacts/" + std::string(file) + ".json", "\"SlotTypeId\": 2",
                      "\"SlotTypeId\": 1");
        }
        return true;
    }();
    // Uses the variable, which exists only for its initializer, so that no unused warning appears.
    static_cast<void>(edited);
    return data;
}

class LeftHeavy : public ArtifactsFacadeTest {
protected:
    // The argument is evaluated before the base constructor runs, so the files are already edited
    // when the configuration is loaded.
    LeftHeavy() : ArtifactsFacadeTest(LeftHeavyData().Root()) {}
};

TEST_F(LeftHeavy, SlotKindsLimitTheirCountsApart) {
    // Three equips use up the three left slots.
    for (const ArtifactTypeId left :
         {ArtifactTypeId::EdgeOfEternity, ArtifactTypeId::BloodrageGauntlet,
          ArtifactTypeId::SealOfSupremacy}) {
        EXPECT_TRUE(facade.EquipArtifact(kOwner, left));
    }
    EXPECT_FALSE(facade.HasEmptySlot(kOwner, ArtifactSlotTypeId::Left));
    EXPECT_FALSE(facade.EquipArtifact(kOwner, ArtifactTypeId::FocusCapacitor)) << "a fourth left";
    // The full left slots don't block the centre, which has one slot of its own.
    EXPECT_TRUE(facade.EquipArtifact(kOwner, ArtifactTypeId::TribalTotem));
    EXPECT_FALSE(facade.EquipArtifact(kOwner, ArtifactTypeId::TheEchoingGlass))
        << "a second centre";
    // The two refused artifacts leave no trace, and the others stay in the order they were
    // equipped.
    EXPECT_EQ(Equipped(), (Kinds{ArtifactTypeId::EdgeOfEternity, ArtifactTypeId::BloodrageGauntlet,
                                 ArtifactTypeId::SealOfSupremacy, ArtifactTypeId::TribalTotem}));
    // The missing actor is logged as an error, yet the equip calls above still returned true.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Actor with id owner-1 not found in repository"));
    EXPECT_TRUE(saves.documents.contains(InventorySaveData::Type().Key()))
        << "the lists change and are saved without an actor in the scene";
}

TEST_F(ArtifactsFacadeTest, EquippingTwiceKeepsOneCopyAndASlotKindYieldsOnlyItsKinds) {
    EXPECT_TRUE(facade.EquipArtifact(kOwner, ArtifactTypeId::EdgeOfEternity));
    // Two left slots are still free here, so the refusal comes from the duplicate and not from a
    // lack of room.
    EXPECT_FALSE(facade.EquipArtifact(kOwner, ArtifactTypeId::EdgeOfEternity));
    EXPECT_TRUE(facade.EquipArtifact(kOwner, ArtifactTypeId::SealOfSupremacy));
    EXPECT_TRUE(facade.EquipArtifact(kOwner, ArtifactTypeId::BloodrageGauntlet));
    EXPECT_EQ(Equipped(), (Kinds{ArtifactTypeId::EdgeOfEternity, ArtifactTypeId::SealOfSupremacy,
                                 ArtifactTypeId::BloodrageGauntlet}));
    // The owner has three artifacts equipped, but only the one whose configured slot is on the
    // right comes back.
    EXPECT_EQ(facade.GetEquippedArtifacts(kOwner, ArtifactSlotTypeId::Right),
              (Kinds{ArtifactTypeId::SealOfSupremacy}));
    facade.UnequipArtifact(kOwner, ArtifactTypeId::EdgeOfEternity);
    EXPECT_FALSE(facade.IsEquipped(kOwner, ArtifactTypeId::EdgeOfEternity));
    EXPECT_EQ(Record().equippedArtifacts.size(), 1u) << "one entry per owner";
}

TEST_F(ArtifactsFacadeTest, AnOwnerWithoutEntryHasNothingEquippedAndGetsAnEmptyEntry) {
    // Reading is not free of effects: asking for an unknown owner adds an entry to the record, as
    // the next checks show.
    EXPECT_TRUE(facade.GetEquippedArtifacts("stranger", ArtifactSlotTypeId::Left).empty());
    ASSERT_EQ(Record().equippedArtifacts.size(), 1u);
    EXPECT_EQ(Record().equippedArtifacts[0].OwnerId, "stranger");
    EXPECT_TRUE(Record().equippedArtifacts[0].Artifacts.empty());
}

TEST_F(ArtifactsFacadeTest, GainingAndLosingAreLoggedWhenTheyChangeNothing) {
    facade.GainArtifact(kOwner, ArtifactTypeId::TribalTotem);
    facade.GainArtifact(kOwner, ArtifactTypeId::TribalTotem);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Owner owner-1 is already has artifact TribalTotem"));
    // Guards the index below and shows that the second gain added no second entry for the owner.
    ASSERT_EQ(Record().collectedArtifacts.size(), 1u);
    EXPECT_EQ(Record().collectedArtifacts[0].Artifacts, (Kinds{ArtifactTypeId::TribalTotem}));
    facade.LoseArtifact(kOwner, ArtifactTypeId::TribalTotem);
    facade.LoseArtifact(kOwner, ArtifactTypeId::TribalTotem);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Owner owner-1 doesn't have artifact TribalTotem"));
    // Losing the last artifact empties the list but keeps the owner's entry, so index 0 is still
    // valid.
    EXPECT_TRUE(Record().collectedArtifacts[0].Artifacts.empty());
}

TEST_F(ArtifactsFacadeTest, UnknownKindsAndSlotKindsAreRefused) {
    EXPECT_FALSE(facade.EquipArtifact(kOwner, ArtifactTypeId::Unknown));
    facade.GainArtifact(kOwner, ArtifactTypeId::Unknown);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The Unknown artifact cannot be equipped"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The Unknown artifact cannot be gained"));
    // The cast makes a value that isn't Unknown but has no configuration, so it is refused with a
    // different message.
    EXPECT_FALSE(facade.EquipArtifact(kOwner, static_cast<ArtifactTypeId>(9)))
        << "a kind without configuration";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Artifact config for type 9 not found!"));
    // The refusals leave not even an empty entry for the owner, unlike the read of an unknown
    // owner above.
    EXPECT_TRUE(Record().equippedArtifacts.empty());
    EXPECT_TRUE(Record().collectedArtifacts.empty());
    // An unknown slot kind yields 0 and an error in the log.
    EXPECT_EQ(facade.GetSlotsAmount(ArtifactSlotTypeId::Unknown), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "slotTypeId Unknown has no artifact slots"));
    EXPECT_EQ(facade.GetSlotsAmount(ArtifactSlotTypeId::Left), 3);
    EXPECT_EQ(facade.GetSlotsAmount(ArtifactSlotTypeId::Right), 3);
    EXPECT_EQ(facade.GetSlotsAmount(ArtifactSlotTypeId::Center), 1);
}

}  // namespace
}  // namespace game
