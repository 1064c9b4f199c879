/*
 * Drives the camp's harvest tool upgrade from a stored save through the dialog, the wait and the
 * claim, stopping and booting the game between the stages. The fixture's helpers write the stock,
 * find the camp and its panels, step frames until a condition holds and save before a stop. What
 * one run leaves behind reaches the next through the save, while the local server's clock is moved
 * by hand to let the wait pass. A second test checks the tool info list and its tags for newly
 * breakable objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/buildings/ActionProgressFloatingInfo.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/tool/BreakableObjectCell.h"
#include "hub/tool/BreakableObjectFilter.h"
#include "hub/tool/IHarvestToolNotificationService.h"
#include "hub/tool/ToolInfoDialog.h"
#include "hub/tool/ToolUpgradeDialog.h"
#include "hub/tool/WeaponUpgradedNotificationDialog.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "platform/notifications/HarvestToolNotificationService.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "tests/flow/composition/CampBuildings.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/DurableLocalSave.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "ui/hud/AnimatedValueText.h"
#include "ui/hud/ResourceCurrency.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

// The stock names this id twice, as the owned weapon and as the current one; the two must match
// for the stored level to be that of the tool in hand.
constexpr const char* kTool = "9e53a97b-3cd2-58cd-a46d-9ea952e06e77";

// Runs of the shipped game from one save folder against the local server's clock, upgrading
// the harvest tool at the camp as its dialog, its timer and the progress panel's claim do.
class CampToolUpgradeInGame : public session_test::ServerBackedSession {
protected:
    CampToolUpgradeInGame() : ServerBackedSession("camp-tool-in-game") {}

    // The stock is written after Boot, which creates the session whose settings take it, and
    // before the test calls RunToHub, so the hub loads with it. 15 Wood is exactly the price of
    // level 2: the upgrade can be paid for and leaves 0.
    void BootAtLevelOneWithWood() {
        Boot();
        InventorySaveData stock;
        stock.weapons.push_back(WeaponSaveData{std::string(kTool), 1});
        stock.currentWeaponId = kTool;
        stock.collectedResources.emplace_back("Wood", 15, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
    }
    // Throws because a function returning a reference cannot use ASSERT, which returns void; the
    // exception still fails the test. The camp belongs to the running session, so it must be
    // fetched again after each Boot.
    CampBehaviour& Camp() {
        CampBehaviour* camp = session_test::CampOf(Project<IRepairableFacade>());
        if (camp == nullptr) {
            throw std::logic_error("the camp hub has no camp");
        }
        return *camp;
    }
    std::vector<ActionProgressFloatingInfo*> PanelsOver(const BuildingBehaviour& building) {
        return session_test::PanelsOver(session->World(), building);
    }
    // The icons of the pool's cells that show, in order, "(new)" after a tagged one.
    static std::vector<std::string> ShownObjects(const GameObjectPool& pool) {
        std::vector<std::string> shown;
        for (const auto* cell : pool.gameObject()->GetComponentsInChildren<BreakableObjectCell>()) {
            const auto& sprite = cell->objectImage->GetSprite();
            // A cell without a sprite still adds an entry, with an empty name, so a missing icon
            // shows up as a mismatch instead of shortening the list.
            shown.push_back((sprite != nullptr ? sprite->name : "") +
                            (cell->newTag && cell->newTag->ActiveSelf() ? " (new)" : ""));
        }
        return shown;
    }
    int Held(const std::string& key) { return Project<IInventory>().GetResource(key)->Amount(); }
    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    // Gives the condition up to 600 frames of a sixtieth of a second, ten seconds of game time,
    // and returns whether it came true.
    bool Step(const std::function<bool()>& until) {
        return session->RunUntil(until, 600, 1.0F / 60.0F);
    }
    // The save has to be durable before Stop, since the next Boot starts from what was stored.
    void SaveAndStop() {
        ASSERT_TRUE(session_test::SaveLocallyUntilDurable(*session, Project<ISaveDataService>()));
        Stop();
    }
};

// Three reboots split the upgrade: started at 0, looked at after 60 seconds, claimed after 130,
// then checked once more from the save alone.
TEST_F(CampToolUpgradeInGame, TheCampUpgradesTheToolOnServerTimeAcrossRebootsAndTheClaimKeeps) {
    BootAtLevelOneWithWood();
    RunToHub();
    CampBehaviour& camp = Camp();
    EXPECT_FALSE(camp.CampNeedsUpgrade());
    PlayerBehaviour* player =
        session_test::SpawnedPlayerAt(*session->Project(), camp.transform()->Position());
    ASSERT_NE(player, nullptr);
    auto* dialog = Ui().GetDialog<ToolUpgradeDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Step([&] { return dialog->IsActive(); })) << "standing at the camp";
    EXPECT_EQ(dialog->Target(), &camp);
    EXPECT_EQ(dialog->levelText->GetText(), "Lv. 2");
    std::vector<ResourceInfoWidget*> price;
    // Passing false leaves out inactive widgets, so the count covers just the price rows on show.
    for (auto* widget : dialog->gameObject()->GetComponentsInChildren<ResourceInfoWidget>(false)) {
        price.push_back(widget);
    }
    ASSERT_EQ(price.size(), 1U) << "level 2 costs Wood alone";
    EXPECT_EQ(price[0]->valueText->CurrentValue(), 15);
    const auto database = Project<IConfigsService>().Database();
    const engine::Color green = static_cast<engine::Color>(database->decorationConfig.Get()->green);
    EXPECT_EQ(price[0]->valueText->valueText->GetColor(), green) << "15 held of 15";

    // The cast to a reference throws std::bad_cast if the project provides another implementation,
    // which fails the test here.
    auto& notifications =
        dynamic_cast<HarvestToolNotificationService&>(Project<IHarvestToolNotificationService>());
    EXPECT_TRUE(notifications.PlayerInCampTrigger());
    // No flying currency may exist before the click, or the later check could find one that the
    // payment did not launch.
    ASSERT_TRUE(session->World().FindObjectsOfType<ResourceCurrency>(false).empty());
    dialog->UpgradeClicked();
    // Read with no frame stepped since the click: the price is taken within the call, ahead of the
    // flying icons.
    EXPECT_EQ(Held("Wood"), 0);
    EXPECT_TRUE(Step([&] { return notifications.ProcessingTool().has_value(); }))
        << "the started upgrade is watched for its toast";
    EXPECT_TRUE(Step([&] {
        return !session->World().FindObjectsOfType<ResourceCurrency>(false).empty();
    })) << "the price flies from the HUD to the camp";
    EXPECT_EQ(camp.actionDuration, 120);
    ASSERT_NE(camp.Upgrade(), nullptr);
    EXPECT_TRUE(Step([&] { return !dialog->IsActive(); })) << "a running upgrade closes it";
    EXPECT_EQ(PanelsOver(camp).size(), 1U);
    EXPECT_TRUE(camp.IsToolUpgradeInProgress());
    SaveAndStop();

    // Mid-wait the game closes; the server's clock runs on.
    server.Clock().Set(kServerStart + 60);
    Boot();
    RunToHub();
    CampBehaviour& waiting = Camp();
    ASSERT_NE(waiting.Upgrade(), nullptr) << "the started upgrade is restored";
    EXPECT_EQ(PanelsOver(waiting).size(), 1U);
    // The condition is never true, so this simply runs 5 frames and its result is ignored.
    session->RunUntil([] { return false; }, 5, 1.0F / 60.0F);
    EXPECT_TRUE(waiting.IsToolUpgradeInProgress());
    // Of the 120 seconds 60 have passed, so about 60 remain; the band of ten below that leaves
    // some slack.
    EXPECT_GT(waiting.SecondsLeft(), 50);
    EXPECT_LE(waiting.SecondsLeft(), 60);
    EXPECT_EQ(Project<IHarvestToolUpgrade>().GetToolLevel(), 1);
    SaveAndStop();

    // 130 is 10 seconds past the 120 the upgrade takes, so it is found finished after the boot.
    server.Clock().Set(kServerStart + 130);
    Boot();
    RunToHub();
    CampBehaviour& done = Camp();
    ASSERT_TRUE(Step([&] { return done.IsToolUpgradeCompleted(); }));
    std::vector<ActionProgressFloatingInfo*> panels = PanelsOver(done);
    ASSERT_EQ(panels.size(), 1U);
    // No frame runs between the claim and the next checks: the new level, the cleared upgrade and
    // the notification must all come from this call.
    panels.front()->ClaimClicked();
    EXPECT_EQ(Project<IHarvestToolUpgrade>().GetToolLevel(), 2);
    EXPECT_EQ(done.Upgrade(), nullptr);
    auto* upgraded = Ui().GetDialog<WeaponUpgradedNotificationDialog>();
    ASSERT_NE(upgraded, nullptr);
    EXPECT_TRUE(upgraded->IsActive());
    EXPECT_EQ(upgraded->OldLevel(), 1);
    EXPECT_EQ(upgraded->NewLevel(), 2);
    PlayerBehaviour* harvester =
        session_test::SpawnedPlayerAt(*session->Project(), done.transform()->Position());
    ASSERT_NE(harvester, nullptr);
    EXPECT_EQ(harvester->GetPlugin<PlayerHarvesting>()->OriginalDamage(), 20.0F);
    // The list of new objects is read after the switch from the old level to the new one, so this
    // wait has to come first.
    ASSERT_TRUE(Step([&] { return upgraded->Switched(); })) << "the clip's marker switches it";
    EXPECT_EQ(ShownObjects(*upgraded->newObjectFilter->objectPool),
              std::vector<std::string>{"Sprites/Destructibles/ScrapCar"})
        << "what level 2 breaks that level 1 did not";
    ASSERT_TRUE(Step([&] { return !upgraded->IsActive(); })) << "it closes itself";
    SaveAndStop();

    Boot();
    RunToHub();
    EXPECT_EQ(Project<IHarvestToolUpgrade>().GetToolLevel(), 2);
    EXPECT_EQ(Held("Wood"), 0);
    // A claimed upgrade left in the save would be restored at this start and float a panel again.
    EXPECT_TRUE(Project<ISaveDataService>().LoadData<InventorySaveData>()->weaponUpgrades.empty());
    EXPECT_EQ(PanelsOver(Camp()).size(), 0U);
}

// The tool is at level 2 but the info was last looked at for level 1, so ScrapCar, which level 2
// adds, is tagged and WoodPile is not. Opening the dialog records 2, and the second opening
// therefore tags nothing.
TEST_F(CampToolUpgradeInGame, TheToolInfoListsWhatTheToolBreaksAndTagsTheNewlyBreakableOnce) {
    Boot();
    GameSaveDataV2 progress;
    progress.lastWeaponLevelInfoChecked = 1;
    InventorySaveData stock;
    stock.weapons.push_back(WeaponSaveData{std::string(kTool), 2});
    stock.currentWeaponId = kTool;
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave(progress, stock)).Ok());
    RunToHub();
    auto* info = Ui().GetDialog<ToolInfoDialog>();
    ASSERT_NE(info, nullptr) << "a dialog of the camp hub";
    Ui().OpenDialog(*info);
    EXPECT_EQ(info->levelText->GetText(), "Level 2");
    EXPECT_EQ(info->damageText->GetText(), "20");
    EXPECT_EQ(ShownObjects(*info->destructiblePool),
              (std::vector<std::string>{"Sprites/Destructibles/ScrapCar (new)",
                                        "Sprites/Destructibles/WoodPile"}));
    EXPECT_EQ(Project<ISaveDataService>().LoadData<GameSaveDataV2>()->lastWeaponLevelInfoChecked,
              2);
    // The dialog is closed and opened again without a reboot, so the tag must go within the same
    // session.
    Ui().CloseDialog(*info);
    Ui().OpenDialog(*info);
    EXPECT_EQ(ShownObjects(*info->destructiblePool),
              (std::vector<std::string>{"Sprites/Destructibles/ScrapCar",
                                        "Sprites/Destructibles/WoodPile"}));
}

}  // namespace
}  // namespace game
