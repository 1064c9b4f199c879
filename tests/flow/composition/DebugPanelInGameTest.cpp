/*
 * Boots the game with the debug panel in its scene, works its buttons, toggles and sliders, and
 * checks the result in the live services, the static debug flags and the stored records. Every
 * test boots for itself with a number that decides whether the panel works: 1 lets it open, 0 and
 * 2 keep it shut. Clicks go through the session's panel and tab, which are looked up again with
 * Find when a test needs them after a reboot. Where an effect takes time, frames or seconds are
 * run before it is read.
 */
#include <gtest/gtest.h>

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <string>

#include "config/IRemoteGameConfigSource.h"
#include "config/balance/TrinketsRarity.h"
#include "config/records/EquipmentConfigs.h"
#include "debug/IDiagnosisOverlay.h"
#include "debug/diagnosis/DiagnosisOverlay.h"
#include "debug/panel/DebugCamera.h"
#include "debug/panel/DebugDialog.h"
#include "debug/panel/DebugTabGeneral.h"
#include "economy/rewarded/IRewardedService.h"
#include "engine/camera/Camera.h"
#include "engine/device/Clipboard.h"
#include "engine/format/NumberText.h"
#include "engine/format/TimeSpan.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/debug/DebugDialog.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "foundation/states/IGameStateMachine.h"
#include "items/trinkets/ITrinketsServices.h"
#include "liveops/battlepass/IBattlepassService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/TradeSaveData.h"
#include "persistence/records/TradesSaveData.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "tests/flow/composition/DebugPanelSession.h"
#include "ui/controls/Toggle.h"
#include "ui/core/Button.h"
#include "ui/input/IInputService.h"

// The debug panel and the free camera as every gameplay scene of a tools build places them.
namespace game {
namespace {

using debugpanel::DebugCamera;
using debugpanel::DebugTabGeneral;
using PanelDialog = debugpanel::DebugDialog;
using panel_test::kStep;

// All four pieces of the inventory test are built from this one id and differ only in the id of
// their own that each is given.
constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";

class DebugPanelInGame : public panel_test::DebugPanelSession {};

// Adds an int parameter to the same session; the test hands it to Boot as the value being tried.
class DebugPanelGate : public DebugPanelInGame, public ::testing::WithParamInterface<int> {};

TEST_P(DebugPanelGate, AnyValueButOneKeepsThePanelShutAndTheFlagsAbsent) {
    ASSERT_NO_FATAL_FAILURE(Boot(GetParam()));
    // Two stored switches are turned on and two handlers are called directly, so the absent values
    // below come from the shut panel and not from nothing having been set.
    Stored().freeRewards = true;
    Stored().isObjectiveCameraPanSkipEnabled = true;
    tab->ToggleRagdollsClicked();
    tab->ToggleNoAdRewards();
    OpenPanel();
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(tab->StoredSwitchesApplied());
    // This flag differs from the others: its absent value is true, so the ragdoll toggle above
    // left no trace in it.
    EXPECT_TRUE(DebugDialog::ToggleRagdolls());
    EXPECT_FALSE(DebugDialog::ForceRewards());
    EXPECT_FALSE(DebugDialog::IsObjectiveCameraPanSkipEnabled());
    EXPECT_FALSE(DebugDialog::InstantResourceKill());
    EXPECT_FALSE(DebugDialog::IsExpeditionAutoCompleteEnabled());
    // On a working panel the first tap changes this text to "You sure?"; here the tap must leave
    // it as it was.
    panel->deleteDebugButton->ForceClick();
    EXPECT_EQ(panel->deleteDebugButton->GetText(), "Nuke Debug Saves");
}

// The values lie on both sides of 1. With 2 in the list, a gate that took any non-zero value, or
// anything from 1 up, would fail.
INSTANTIATE_TEST_SUITE_P(DebugEnabled, DebugPanelGate, ::testing::Values(0, 2));

// Once the scene that held the panel is gone, the flags read their absent values.
TEST_F(DebugPanelInGame, WithoutAPanelRagdollsAreOnAndEveryOtherFlagOff) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    // Both flags are first moved off their absent values; without this the checks after the scene
    // is gone would pass with nothing having changed.
    tab->ToggleRagdollsClicked();
    tab->ToggleNoAdRewards();
    EXPECT_FALSE(DebugDialog::ToggleRagdolls());
    EXPECT_TRUE(DebugDialog::ForceRewards());
    // The panel and the tab go with the session, so from here on only the static flags are read.
    session.reset();
    EXPECT_TRUE(DebugDialog::ToggleRagdolls());
    EXPECT_FALSE(DebugDialog::ForceRewards());
    EXPECT_FALSE(DebugDialog::IsObjectiveCameraPanSkipEnabled());
}

TEST_F(DebugPanelInGame, EveryOpeningShowsTheDefaultTabsPage) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    OpenPanel();
    ASSERT_TRUE(panel->IsActive());
    EXPECT_TRUE(tab->content->ActiveSelf());
    EXPECT_TRUE(tab->selectedOutline->ActiveSelf());
    // The page is hidden by hand, so if it shows again the second opening must have done it.
    tab->SetContentActive(false);
    panel->Close();
    Frames(30);
    OpenPanel();
    EXPECT_TRUE(tab->content->ActiveSelf());
}

TEST_F(DebugPanelInGame, TheResetAsksOnceThenStoresAnOldBuildAndRebootsKeepingTheClockOffset) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    // Four stored values are moved off their defaults. The reset has to clear the last three and
    // carry the clock offset through the reboot.
    Stored().debugTime = engine::TimeSpan::FromHours(3);
    Stored().freeRewards = true;
    Stored().movementSpeed = 2.0F;
    Stored().raceEventDuration = 50;
    OpenPanel();
    // Used only up to the reboot; the checks after it read the stored record instead.
    Button& reset = *panel->deleteDebugButton;
    EXPECT_EQ(reset.GetText(), "Nuke Debug Saves");
    reset.ForceClick();
    EXPECT_EQ(reset.GetText(), "You sure?");
    // After 1.6 seconds the question has lapsed, and the next tap counts as a first one again.
    // Further down a second tap after 1.0 second is still accepted, so the window must end
    // somewhere between the two.
    Seconds(1.6F);
    EXPECT_EQ(reset.GetText(), "Nuke Debug Saves");
    EXPECT_FALSE(Rebooted());

    // Emptied before the confirming taps, so that it holds only states entered from here on.
    states.clear();
    reset.ForceClick();
    Seconds(1.0F);
    reset.ForceClick();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    EXPECT_TRUE(Rebooted());
    const DebugSaveData& after = Stored();
    // Read after the reboot, the record carries the current build number, whatever the reset
    // itself had stored.
    EXPECT_EQ(after.gameBuild, DebugSaveData::GAME_BUILD);
    EXPECT_FALSE(after.freeRewards);
    EXPECT_EQ(after.movementSpeed, 0.0F);
    EXPECT_EQ(after.raceEventDuration, 0);
    EXPECT_EQ(after.debugTime, engine::TimeSpan::FromHours(3));
}

TEST_F(DebugPanelInGame, SuicideNeedsTwoTapsWithinTheConfirmation) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    OpenPanel();
    Button& suicide = *tab->suicideButton;
    EXPECT_EQ(suicide.GetText(), "Commit Suicide");
    // A lone tap only asks. The player must still be alive once the question has lapsed, which
    // shows that the lapse itself does not confirm.
    suicide.ForceClick();
    EXPECT_EQ(suicide.GetText(), "Are you sure? Life is priceless");
    Seconds(1.6F);
    EXPECT_EQ(suicide.GetText(), "Commit Suicide");
    EXPECT_TRUE(player->Alive());

    suicide.ForceClick();
    Seconds(1.0F);
    suicide.ForceClick();
    // The death and the closing of the panel are read 30 frames after the second tap. The label is
    // back at its first text by then, so a later tap would have to ask again.
    Frames(30);
    EXPECT_FALSE(player->Alive());
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(suicide.GetText(), "Commit Suicide");
}

TEST_F(DebugPanelInGame, TheSpeedTextShowsTheSpeedBeforeTheNewAddition) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    // Taken before the slider moves, because the text quotes this number and not the raised speed:
    // at 4.5 it ends in "4.5 + 2".
    const float before = player->Movement().GetActualMoveSpeed();
    tab->moveSpeedSlider->SetValue(2.0F);
    EXPECT_EQ(tab->moveSpeedText->GetText(),
              "MOVEMENT SPEED \n" + engine::FormatRoundTrip(before) + " + 2");
    EXPECT_EQ(Stored().movementSpeed, 2.0F);
    // Only the direction of the change is checked here; the exact addition is checked in the
    // stored record above.
    EXPECT_GT(player->Movement().GetActualMoveSpeed(), before);
}

TEST_F(DebugPanelInGame, TheCloudToggleRebootsOnlyOnAChange) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    Toggle& cloud = *tab->disableCloudConnectionToggle;
    states.clear();
    // The handler is called directly with the state the setting already has, so ten frames later
    // there must be no reboot. Below, the toggle itself is switched, and that is a change.
    tab->CloudToggleChanged(false);
    Frames(10);
    EXPECT_FALSE(Rebooted());
    cloud.SetIsOn(true);
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    EXPECT_TRUE(Rebooted());
    EXPECT_TRUE(Stored().isCloudConnectionDisabled);
}

TEST_F(DebugPanelInGame, TheCopyButtonsPutTheStoredTextOnTheClipboard) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& clipboard = Project<engine::IClipboard>();
    auto& stored = Project<engine::IStoredSettings>();
    // The finished tutorials are emptied first, so the name looked for in the copied text has to
    // come from the click on the next line.
    Project<ISaveDataService>().LoadData<GameSaveDataV2>()->completedTutorials.clear();
    tab->completeTutorialButton->ForceClick();
    tab->copyGameSaveDataV2Button->ForceClick();
    const std::string copied = clipboard.GetText();
    // The clipboard must match the stored string under the record's key. Finding the tutorial in
    // it therefore also shows that the click had been saved before the copy was made.
    EXPECT_EQ(copied, stored.GetString(GameSaveDataV2::Type().Key()));
    EXPECT_NE(copied.find("BreakingResourceTutorial"), std::string::npos);
    tab->copyErrorStackTraceButton->ForceClick();
    EXPECT_FALSE(clipboard.GetText().empty());
    tab->copyCloudIDButton->ForceClick();
    EXPECT_EQ(clipboard.GetText().find("token"), std::string::npos);
}

TEST_F(DebugPanelInGame, TheTrainShortcutsRewriteTheStoredTrades) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto trades = Project<ISaveDataService>().LoadData<TradesSaveData>();
    // A non-zero timestamp and two default trades give the reset something to rewrite: the
    // timestamp must fall to 0 and the first trade must take a duration of 1800.
    trades->lastTrainResetTimestamp = 1'700'000'000;
    trades->trainTradesInProgress.assign(2, TradeSaveData{});
    tab->resetTrainTradesButton->ForceClick();
    EXPECT_EQ(trades->lastTrainResetTimestamp, 0);
    EXPECT_EQ(trades->trainTradesInProgress.at(0).tradeDuration, 1800);
    tab->completeAllTrainTradesButton->ForceClick();
    for (const TradeSaveData& trade : trades->trainTradesInProgress) {
        EXPECT_EQ(trade.tradeDuration, 0);
    }
    // Stored at once (the train's own service moves finished trades on later).
    TradesSaveData stored;
    // The settings text is read back into a fresh record, so this checks what was saved and not
    // the live object behind trades.
    ASSERT_TRUE(
        TradesSaveData::Type()
            .Read(Project<engine::IStoredSettings>().GetString(TradesSaveData::Type().Key()),
                  stored)
            .Ok());
    EXPECT_EQ(stored.lastTrainResetTimestamp, 0);
}

TEST_F(DebugPanelInGame, StoredSwitchesHoldAfterARebootAndPayRewardsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    OpenPanel();
    // One switch is set by its button, the other by its toggle. Neither is touched again, so after
    // the reboot both must come back from what was stored.
    tab->noAdRewardButton->ForceClick();
    tab->objectiveCameraPanSkipToggle->SetIsOn(true);
    EXPECT_TRUE(DebugDialog::ForceRewards());
    Project<IGameStateMachine>().RebootGame();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    ASSERT_NO_FATAL_FAILURE(Find());
    EXPECT_TRUE(tab->StoredSwitchesApplied());
    EXPECT_TRUE(DebugDialog::ForceRewards());
    EXPECT_TRUE(DebugDialog::IsObjectiveCameraPanSkipEnabled());
    EXPECT_TRUE(Green(tab->noAdRewardButton.Get()));
    EXPECT_TRUE(Green(tab->objectiveCameraPanSkipToggle.Get()));
    // No advertisement ever fills here, yet the skip is granted at once.
    auto& rewarded = Project<IRewardedService>();
    EXPECT_TRUE(rewarded.RewardedAdAvailable("AD_REWARDED_SKIP"));
    // Set by the callback and checked with no frame run in between, so the reward must be paid
    // inside the call itself.
    bool granted = false;
    EXPECT_EQ(
        rewarded.TrySkipForWatchingAd(
            "AD_REWARDED_SKIP", [&] { granted = true; }, RewardAdData{"debug_skip", -1, {-1}}),
        RewardedResult::Success);
    EXPECT_TRUE(granted);
}

// The charm controls walk every trinket the inventory record holds.
TEST_F(DebugPanelInGame, TheCharmButtonsRaiseEveryTrinketToTheTopAndBackToNothing) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& trinkets = Project<ITrinketsServices>();
    // The count also keeps the loops below from passing on an empty collection.
    ASSERT_EQ(trinkets.GetTrinketsData().size(), 6U);
    const int maxLevel =
        Project<IRemoteGameConfigSource>().CurrentRemoteGameConfig().trinketsBalance.maxCharmLevel;
    // One row for each button, with the rarity every trinket must reach and the level every charm
    // on it must have.
    struct Case {
        Button* button;
        TrinketsRarity rarity;
        int level;
    };
    // The order matters: the second button works on trinkets the first has just raised, so
    // dropping to None and level 0 is a real change.
    for (const Case c :
         {Case{tab->unlockAllCharmUpgradesButton.Get(), TrinketsRarity::Gold_T2_3, maxLevel},
          Case{tab->resetAllCharmUpgradesButton.Get(), TrinketsRarity::None, 0}}) {
        ASSERT_NE(c.button, nullptr);
        c.button->ForceClick();
        for (const auto& [type, data] : trinkets.GetTrinketsData()) {
            EXPECT_EQ(data->rarity, c.rarity) << EnumText(type);
            for (const CharmData& charm : data->charms) {
                EXPECT_EQ(charm.level, c.level) << EnumText(type);
            }
        }
    }
}

TEST_F(DebugPanelInGame, TheBattlePassButtonsFillTheSeasonAndStartItAgain) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& pass = Project<IBattlepassService>();
    ASSERT_NE(pass.Season(), nullptr);
    // The season starts the fill with some experience in it. The button must land on the exact
    // total and not add the total on top: with a total of 100 the result is 100, not 105.
    pass.AddExperience(5);
    tab->completeBattlepass->ForceClick();
    EXPECT_EQ(pass.GetExperience(), pass.GetTotalXP());
    EXPECT_TRUE(pass.IsMaxLevelReached());
    tab->resetBattlepass->ForceClick();
    EXPECT_EQ(pass.GetExperience(), 0);
    EXPECT_FALSE(pass.IsMaxLevelReached());
}

// Removed from the last piece to the first, so none is skipped; the worn piece stays.
TEST_F(DebugPanelInGame, WipingTheInventoryLeavesOnlyWornPieces) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& inventory = Project<IInventory>();
    auto& factory = Project<IEquipmentFactory>();
    // The piece to be worn goes in between spares, so the wipe has to pass over it and carry on.
    // Taking these four alone as places 0 to 3, removing 3 and 2, keeping 1 and then removing 0
    // never shifts a piece that is still to be visited.
    for (const char* id : {"spare-1", "worn", "spare-2", "spare-3"}) {
        auto piece = factory.CreateEquipment(kPistol, {ItemQuality::Fine}, 1, id);
        ASSERT_TRUE(piece.has_value());
        inventory.AddItem(*piece, "test");
    }
    auto* equipment = PlayerBehaviour::Instance()->GetPlugin<PlayerEquipment>();
    ASSERT_NE(equipment, nullptr);
    equipment->EquipmentData().EquipItem(*inventory.FindItem("worn"));
    // Gathered before the wipe and used as the expected count, so the check also holds when other
    // pieces are worn beside this one.
    const std::vector<Equipment*> worn = equipment->GatherAllEquippedItems();

    tab->wipeInventoryButton->ForceClick();
    EXPECT_EQ(inventory.Items().size(), worn.size());
    EXPECT_NE(inventory.FindItem("worn"), nullptr);
    for (const char* id : {"spare-1", "spare-2", "spare-3"}) {
        EXPECT_EQ(inventory.FindItem(id), nullptr) << id;
    }
}

TEST_F(DebugPanelInGame, TheDiagnosisOpensOverTheClosedPanel) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    OpenPanel();
    tab->openDiagnosis->ForceClick();
    Frames(30);
    // The project hands out the interface; the cast to the concrete overlay is needed to reach its
    // scene object.
    auto* overlay = dynamic_cast<DiagnosisOverlay*>(&Project<IDiagnosisOverlay>());
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(panel->IsActive());
}

TEST_F(DebugPanelInGame, TheFreeCameraPausesSlidesAlongItsHeadingAndResumes) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    DebugCamera* camera = DebugCamera::Current();
    ASSERT_NE(camera, nullptr);
    auto& time = Project<ITimeService>();
    auto& input = Project<IInputService>();
    engine::Transform& at = *camera->transform();
    // Starting from the origin, the position read later is the distance moved.
    at.SetPosition(engine::Vector3::zero);
    at.SetEulerAngles({0.0F, 90.0F, 0.0F});
    input.OnInputDirectionChanged().Raise({0.0F, 1.0F});
    EXPECT_EQ(at.Position(), engine::Vector3::zero) << "closed, it ignores the joystick";

    OpenPanel();
    panel->debugCameraButton->ForceClick();
    Frames(2);
    EXPECT_TRUE(camera->IsActive());
    EXPECT_TRUE(time.GameIsPaused());
    EXPECT_FALSE(panel->IsActive());
    EXPECT_TRUE(camera->debugCanvas->ActiveSelf());
    // The same push that did nothing while the camera was closed now moves it by one unit, so
    // being open is what makes the difference.
    input.OnInputDirectionChanged().Raise({0.0F, 1.0F});
    // Turned a quarter about up, forward on the stick is +x.
    EXPECT_NEAR(at.Position().x, 1.0F, 1e-4F);
    EXPECT_NEAR(at.Position().z, 0.0F, 1e-4F);

    camera->closeButton->ForceClick();
    Frames(2);
    EXPECT_FALSE(camera->IsActive());
    EXPECT_FALSE(time.GameIsPaused());

    // Here the game is already paused when the camera opens, so closing the camera must not lift
    // that pause. In the close above the camera had paused the game itself, and there the game had
    // to resume.
    time.PauseGame(0.0F);
    camera->Toggle(true);
    camera->Toggle(false);
    EXPECT_TRUE(time.GameIsPaused()) << "paused before, it stays paused";
}

// What the free camera looks at is named on its overlay, with the move buttons, and only then.
TEST_F(DebugPanelInGame, TheFreeCameraNamesWhatItLooksAt) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    DebugCamera* camera = DebugCamera::Current();
    ASSERT_NE(camera, nullptr);
    OpenPanel();
    panel->debugCameraButton->ForceClick();
    Frames(2);
    ASSERT_TRUE(camera->IsActive());
    const auto* lens = camera->gameObject()->GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(lens, nullptr);
    // The probe's centre is put 3 units ahead of the lens. Half the diagonal of its one-unit box
    // is about 0.87, so the lens stays outside the collider and looks at it from in front.
    engine::GameObject* probe = session->World().CreateGameObject("Probe");
    probe->transform()->SetPosition(lens->transform()->Position() +
                                    lens->transform()->Forward() * 3.0F);
    probe->AddComponent<engine::BoxCollider>()->SetSize({1.0F, 1.0F, 1.0F});
    Frames(2);
    EXPECT_EQ(camera->canvasObjectText->GetText(), "Targeting\nProbe");
    EXPECT_TRUE(camera->movementCanvas->ActiveSelf());

    // The two are moved apart, the probe 500 units down and the camera 500 up, and the camera is
    // pitched to look straight up. The probe then lies behind the view, and both the name and the
    // move buttons must go.
    probe->transform()->SetPosition(lens->transform()->Position() - engine::Vector3::up * 500.0F);
    camera->transform()->SetPosition(camera->transform()->Position() +
                                     engine::Vector3::up * 500.0F);
    camera->transform()->SetEulerAngles({-90.0F, 0.0F, 0.0F});  // the open sky
    Frames(2);
    EXPECT_EQ(camera->canvasObjectText->GetText(), "");
    EXPECT_FALSE(camera->movementCanvas->ActiveSelf());
}

}  // namespace
}  // namespace game

#endif
