/*
 * Takes one upgrade and one merge from a prepared save through to a second run. The first run
 * starts from that save, changes the gear through the game's own services, and checks the live
 * inventory, the coin counter, the challenge counts and finally the stored record. The second run
 * gets no prepared save and must find the same results from what was written. Helpers describe
 * live and stored pieces in one text form, so both are compared with the same strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "engine/scenefile/Template.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IEquipmentUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "items/equipment/IEquipmentRefundFacade.h"
#include "items/equipment/MergeBuilder.h"
#include "liveops/challenges/IChallenges.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RestartableSession.h"
#include "ui/hud/AnimatedValueText.h"
#include "ui/hud/CollectedResourceInfoWidget.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/ResourcesHeader.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;
const std::string kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";
const std::string kShirt = "9c099ad4-9709-5392-a0f2-f2ab9c2b6acb";
constexpr QualityGrade kCommon{ItemQuality::Common, Grade::GradeI};

// The test save: a hub player wearing the Pistol at level 1, with 500 coins, 2 weapon scrap
// and three Common shirts.
InventorySaveData CraftingSave() {
    InventorySaveData inventory;
    inventory.collectedResources.emplace_back("currency_coins", 500, false);
    inventory.collectedResources.emplace_back("material_scrap_weapon", 2, false);
    inventory.inventoryItems.emplace_back("worn-pistol", kPistol, kCommon, false, 1);
    for (const char* id : {"shirt-a", "shirt-b", "shirt-c"}) {
        inventory.inventoryItems.emplace_back(id, kShirt, kCommon, false, 1);
    }
    // The worn weapon is named by its unique id, which must match an entry in the item list above,
    // not by the id of its kind.
    inventory.playerEquipmentData.equippedCombatWeaponItem = std::string("worn-pistol");
    return inventory;
}

// Two runs over one save folder: the upgrade and the merge of the first are what the second
// reads.
class EquipmentCraftingInGame : public session_test::RestartableSession {
protected:
    EquipmentCraftingInGame() : RestartableSession("crafting") {}

    // Resolved anew on each call, so after the restart it gives the inventory of the running
    // session.
    IInventory& Inventory() { return session->Project()->Resolve<IInventory>(); }
    // The hub's player; placed from its template while the camp does not spawn one itself.
    PlayerEquipment& Player() {
        PlayerBehaviour* player = PlayerBehaviour::Instance();
        if (player == nullptr) {
            IAssets& assets = session->Project()->Resolve<IAssets>();
            const auto prefab = assets.LoadUntyped("Character/Player").As<engine::Template>();
            player = prefab != nullptr
                         ? assets.Instantiate<PlayerBehaviour>(*prefab, engine::Vector3::zero)
                         : nullptr;
        }
        // The function returns a reference and has no null to hand back, so a missing player or
        // plugin ends the test with an exception. A template that failed to load arrives here as a
        // null player too.
        if (player == nullptr || player->GetPlugin<PlayerEquipment>() == nullptr) {
            throw std::logic_error("the hub has no player with equipment");
        }
        return *player->GetPlugin<PlayerEquipment>();
    }
    // What the header's coin counter shows.
    std::string Coins() {
        IUIManager* ui = session->Project()->Resolve<UIManagerProvider>().UIManager;
        auto* hud = ui != nullptr ? ui->GetDialog<GameplayDialog>() : nullptr;
        // The links on the way to the counter may be absent, and then a readable marker is
        // returned that fails the comparison without a crash.
        const CollectedResourceInfoWidget* counter =
            hud != nullptr && hud->GetResourcesHeader() != nullptr
                ? hud->GetResourcesHeader()->SoftCurrencyWidget()
                : nullptr;
        return counter != nullptr ? counter->valueText->valueText->GetText() : "<no counter>";
    }
    // The stored inventory record's level and quality of a piece, "-" when it is not there.
    std::string Stored(const std::string& id) {
        // Reads the text in the settings store, not the inventory in memory, so a match proves
        // that the save was written. A record that does not parse gives its own marker, distinct
        // from the "-" of a missing piece.
        auto record = InventorySaveData::Type().Create();
        const std::string text =
            session->Host().Settings().GetString(InventorySaveData::Type().Key());
        if (!InventorySaveData::Type().Read(text, *record).Ok()) {
            return "<unreadable>";
        }
        // The cast holds because the record was created by this same type.
        for (const Equipment& piece : static_cast<InventorySaveData&>(*record).inventoryItems) {
            if (piece.UniqueId() == id) {
                return Describe(piece);
            }
        }
        return "-";
    }
    std::string Held(const std::string& id) {
        const Equipment* piece = Inventory().FindItem(id);
        return piece != nullptr ? Describe(*piece) : "-";
    }
    // Quality is printed as its number, so Common reads 0 and the merged shirt 1. The grade is
    // left out.
    static std::string Describe(const Equipment& piece) {
        return "level " + std::to_string(piece.Level()) + " quality " +
               std::to_string(static_cast<int>(piece.Quality().quality));
    }
};

TEST_F(EquipmentCraftingInGame, AnUpgradeAndAMergeInTheHubAreShownSavedAndReadByTheNextRun) {
    Boot();
    // Written before the run to the hub, so that the game loads these items and coins as its own
    // save.
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, CraftingSave())).Ok());
    RunToHub();
    // Half a second for the header to show the loaded amount.
    session->RunUntil([] { return false; }, 30, kFrame);
    ASSERT_EQ(Coins(), "500");

    IEquipmentUpgrade& upgrade = Player().EquipmentUpgrade();
    UpgradeResult result = UpgradeResult::Error;
    EXPECT_TRUE(upgrade.TryUpgrade(*Inventory().FindItem("worn-pistol"), false, result));
    EXPECT_EQ(result, UpgradeResult::Upgraded);
    EXPECT_EQ(Held("worn-pistol"), "level 2 quality 0");
    // The upgrade costs all 500 coins. The inventory has changed already, but the counter catches
    // up over later frames, so it is polled.
    EXPECT_TRUE(session->RunUntil([&] { return Coins() == "0"; }, 120, kFrame))
        << "the coin counter shows " << Coins();

    std::unique_ptr<MergeBuilder> builder =
        session->Project()->Instantiator().Instantiate<MergeBuilder>();
    MergeResult picked = MergeResult::Failed;
    // The order matters for the checks below: the first shirt added is the one that survives at
    // the higher quality, and the other two are used up.
    for (const char* id : {"shirt-a", "shirt-b", "shirt-c"}) {
        EXPECT_TRUE(builder->TryAddItem(*Inventory().FindItem(id), true, picked)) << id;
    }
    ASSERT_TRUE(builder->ReadyToMerge());
    EXPECT_TRUE(builder->Merge());
    EXPECT_EQ(Held("shirt-a"), "level 1 quality 1");
    EXPECT_EQ(Held("shirt-b"), "-");
    EXPECT_EQ(Held("shirt-c"), "-");
    // Both reach the challenges through their contract and are counted in both sets once
    // the batch is written.
    auto& challenges = session->Project()->Resolve<IChallenges>();
    EXPECT_TRUE(session->RunUntil(
        [&] {
            return challenges.GetTriggerCount(ChallengeTrigger::Merge_Equipment,
                                              ChallengeType::Daily) == 1;
        },
        120, kFrame));
    for (const ChallengeType type : {ChallengeType::Daily, ChallengeType::Weekly}) {
        EXPECT_EQ(challenges.GetTriggerCount(ChallengeTrigger::Upgrade_Equipment, type), 1);
        EXPECT_EQ(challenges.GetTriggerCount(ChallengeTrigger::Merge_Equipment, type), 1);
    }

    // Polls the stored record for up to 15 seconds of game time without asking for a save. The
    // pistol proves the upgrade and the missing shirt the merge, so both must be there before the
    // session is stopped.
    EXPECT_TRUE(session->RunUntil(
        [&] { return Stored("worn-pistol") == "level 2 quality 0" && Stored("shirt-b") == "-"; },
        60 * 15, kFrame))
        << "the auto save; stored " << Stored("worn-pistol");
    EXPECT_EQ(Stored("shirt-a"), "level 1 quality 1");
    Stop();

    // Nothing is applied this time: the second run depends on what the first one stored.
    Boot();
    RunToHub();
    EXPECT_EQ(Held("worn-pistol"), "level 2 quality 0");
    EXPECT_EQ(Held("shirt-a"), "level 1 quality 1");
    EXPECT_EQ(Held("shirt-b"), "-");
    // The spent coins stay spent, so the price was saved together with the upgrade.
    EXPECT_EQ(Inventory().GetResource("currency_coins")->Amount(), 0);
}

}  // namespace
}  // namespace game
