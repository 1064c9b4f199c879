/*
 * Plays through the debug panel's pages in a running camp, clicking their controls and checking
 * the effect on the game's own services. A test boots the session, opens one page by its type,
 * forces clicks or slider values and compares captions, save data and facades before and after.
 * Tests that move into a nest or an expedition wait for the new state, set the debug flag again
 * and look the panel up anew before they open a page there. The last fixture runs the same steps
 * over an edited temporary copy of the shipped data.
 */
#include <gtest/gtest.h>

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "assets/pools/GameObjectPool.h"
#include "audiofx/camera/CameraBehaviour.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/time/IDebugTimeService.h"
#include "debug/panel/DebugResourceButton.h"
#include "debug/panel/DebugSliderWidget.h"
#include "debug/panel/DebugTabExpeditions.h"
#include "debug/panel/DebugTabResource.h"
#include "debug/panel/DebugTabSaves.h"
#include "debug/panel/DebugTabScavengers.h"
#include "debug/panel/DebugTabScene.h"
#include "debug/panel/DebugTabSounds.h"
#include "debug/panel/DebugTabTime.h"
#include "debug/panel/DebugTabZombieNests.h"
#include "debug/panel/LoadSaveButton.h"
#include "debug/panel/ResourceArithmeticsDebugButton.h"
#include "engine/format/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/debug/DebugDialog.h"
#include "foundation/contracts/debug/DebugTabExpeditions.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/utils/NumberText.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "hub/scavengers/ui/ScavengersDialog.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsLevels.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "nests/gameplay/ZombieNestFinalBarrel.h"
#include "nests/gameplay/ZombieNestRegularBarrel.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "persistence/records/ZombieNestsData.h"
#include "tests/flow/composition/DebugPanelSession.h"
#include "ui/controls/Toggle.h"
#include "world/destructibles/ResourceBehaviour.h"

// The pages that move a tester through progress, in a camp of a tools build.
namespace game {
namespace {

using debugpanel::DebugResourceButton;
using debugpanel::DebugTabResource;
using debugpanel::DebugTabSaves;
using debugpanel::DebugTabScavengers;
using debugpanel::DebugTabScene;
using debugpanel::DebugTabSounds;
using debugpanel::DebugTabTime;
using debugpanel::DebugTabZombieNests;
using debugpanel::LoadSaveButton;
using debugpanel::ResourceArithmeticsDebugButton;
using ExpeditionsPage = debugpanel::DebugTabExpeditions;
using panel_test::kStep;

class DebugProgressInGame : public panel_test::DebugPanelSession {
protected:
    // The default keeps the shipped data folder; the path overload below lets a derived fixture
    // supply another one.
    DebugProgressInGame() = default;
    explicit DebugProgressInGame(const std::filesystem::path& data) : DebugPanelSession(data) {}
    template <typename T>
    T& Page() {
        T* page = panel->GetComponentInChildren<T>(true);
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Opens the panel first, then clicks the page itself, which acts as its own tab button. The
    // two frames let the page settle before a test reads it. The reference belongs to the current
    // scene's panel, so fetch it again after a scene change.
    template <typename T>
    T& Open() {
        OpenPanel();
        T& page = Page<T>();
        page.ForceClick();
        Frames(2);
        return page;
    }
    Resource& Held(const std::string& key) { return *Project<IInventory>().GetResource(key); }
    // Looks the button up by its amount and not by its place in the list; a negative amount is a
    // spending button. When none matches, the failure is recorded without ending the test, and the
    // first button is returned so that there is still something to refer to.
    ResourceArithmeticsDebugButton& AmountButton(DebugTabResource& page, int amount) {
        for (const auto& ref : page.changeSelectedResourceAmountButtons) {
            if (ref.Get() != nullptr && ref->amount == amount) {
                return *ref.Get();
            }
        }
        ADD_FAILURE() << "no amount button " << amount;
        return *page.changeSelectedResourceAmountButtons.front().Get();
    }
    // Sums over all the banks, so a test can see mutagen arrive without knowing which bank took
    // it.
    int Banked() {
        int total = 0;
        for (const auto& bank : Project<IZombieNestsCoreFacade>().PiggyBank().GetPiggyBanks()) {
            total += bank.collectedMutagen;
        }
        return total;
    }
};

// The steps build on each other, so their order matters. From 300, spending 1000 stops at 0;
// adding 1000 then gives exactly 1000, which shows that no debt of 700 was kept; adding 100 gives
// 1100 and spending 100 returns to 1000.
TEST_F(DebugProgressInGame, TheAmountButtonsAddAndSpendTheSelectedResourceNeverBelowZero) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabResource>();
    EXPECT_EQ(page.SelectedResource(), "currency_gems") << "enabling reselects the gems";
    ASSERT_EQ(page.changeSelectedResourceAmountButtons.size(), 4U);
    Resource& wood = Held("Wood");
    // Adding the difference sets the amount to exactly 300, whatever the save started with.
    wood.Add(300 - wood.Amount(), "test");
    page.SetSelectedResource("Wood");
    struct Step {
        int amount;
        int left;
    };
    for (const Step step : {Step{-1000, 0}, Step{1000, 1000}, Step{100, 1100}, Step{-100, 1000}}) {
        AmountButton(page, step.amount).ForceClick();
        EXPECT_EQ(wood.Amount(), step.left) << step.amount;
    }
    // The page's own label has to follow the last step, not just the inventory.
    EXPECT_EQ(page.selectedResourceAmount->GetText(), "1000");
    page.wipeSelectedResource->ForceClick();
    EXPECT_EQ(wood.Amount(), 0);
}

// The list holds one button per material, named by its key; a tap selects it.
TEST_F(DebugProgressInGame, TheListShowsAmountsInFullBelowTenThousandAndSelectsOnATap) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabResource>();
    DebugResourceButton* woodButton = nullptr;
    // The buttons are searched under the pool's object by key, so the test doesn't depend on the
    // order of the materials.
    for (DebugResourceButton* button :
         page.gameObjectPool->gameObject()->GetComponentsInChildren<DebugResourceButton>()) {
        if (button->Key() == "Wood") {
            woodButton = button;
        }
    }
    ASSERT_NE(woodButton, nullptr);
    EXPECT_EQ(woodButton->gameObject()->Name(), "Wood");
    Resource& wood = Held("Wood");
    // 9999 is the last amount written out in full; the single unit added next crosses the limit,
    // and the label follows both changes without the page being reopened.
    wood.Add(9999 - wood.Amount(), "test");
    EXPECT_EQ(woodButton->amountText->GetText(), "9999");
    wood.Add(1, "test");
    EXPECT_EQ(woodButton->amountText->GetText(), Extensions::ToPrettyNumber(10000, 10000));
    // Guards the check above it: if the formatter returned plain digits, the two texts would match
    // and prove nothing about shortening.
    EXPECT_NE(woodButton->amountText->GetText(), "10000");
    woodButton->ForceClick();
    EXPECT_EQ(page.SelectedResource(), "Wood");
}

// The balance goes up by 100 and back down by 100, while the bank only goes up. The exact bank
// gain isn't fixed here, only that it is positive and that spending doesn't take it back.
TEST_F(DebugProgressInGame, AddedMutagenAlsoFillsThePiggyBankAndSpendingLeavesIt) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabResource>();
    page.SetSelectedResource("Mutagen");
    Resource& mutagen = Held("Mutagen");
    const int before = mutagen.Amount();
    const int banked = Banked();
    AmountButton(page, 100).ForceClick();
    EXPECT_EQ(mutagen.Amount(), before + 100);
    const int filled = Banked();
    EXPECT_GT(filled, banked);
    AmountButton(page, -100).ForceClick();
    EXPECT_EQ(mutagen.Amount(), before);
    EXPECT_EQ(Banked(), filled);
}

// Two values decide the result: the flag in the save and the remote debugEnabled value. The test
// turns on the first through the button and then drops the second.
TEST_F(DebugProgressInGame, InstantDestructionIsStoredShownAndReadOnlyWhereDebuggingIsEnabled) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabResource>();
    EXPECT_FALSE(DebugDialog::InstantResourceKill());
    page.instantResourceKillButton->ForceClick();
    EXPECT_EQ(page.instantResourceKillButton->GetText(), "Instant resource destruction ON");
    EXPECT_TRUE(Green(page.instantResourceKillButton.Get()));
    EXPECT_TRUE(Stored().instantResourceDestruction);
    EXPECT_TRUE(DebugDialog::InstantResourceKill());
    // Only the remote value changes here; the stored flag is still on, so the false that follows
    // comes from the remote value alone.
    Project<IRemoteGameConfigSource>().CurrentRemoteGameConfig().debugEnabled = 0;
    EXPECT_FALSE(DebugDialog::InstantResourceKill()) << "an edited save alone gives nothing";
}

// Both shop flags are set by hand beforehand, so the cleared values afterwards can only come from
// the button and not from a fresh save.
TEST_F(DebugProgressInGame, RemovingTripleDamageClearsTheShopAndTheBoostThenReboots) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabResource>();
    auto shop = Project<ISaveDataService>().LoadData<ShopSaveData>();
    shop->tripleDamagePurchased = true;
    shop->hubTripleDamageOffer.tripleDamageRefused = true;
    page.removeTripleDamage->ForceClick();
    EXPECT_TRUE(Rebooted()) << "no purchase entry: the flags still clear and it reboots";
    // Loaded again so that the checks read what the service gives now, whether or not it is the
    // same object as before.
    shop = Project<ISaveDataService>().LoadData<ShopSaveData>();
    EXPECT_FALSE(shop->tripleDamagePurchased);
    EXPECT_FALSE(shop->hubTripleDamageOffer.tripleDamageRefused);
    const auto game = Project<ISaveDataService>().LoadData<GameSaveDataV2>();
    // The boost is not left without a name: it is replaced by a named empty one, and value_or
    // keeps a missing name from passing as that.
    EXPECT_EQ(game->damageBoost.boostName.value_or(""), "Empty boost");
    EXPECT_FALSE(game->damageBoost.enabled);
}

// The new offset is the stored one plus the sliders: 1 hour plus 1 day, 2 hours and 30 seconds
// makes 1 day, 3 hours and 30 seconds. The minute slider is left alone and adds nothing.
TEST_F(DebugProgressInGame, ChangingTheTimeAddsTheWholeSliderValuesToTheOffsetAndReboots) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& debugTime = Project<IDebugTimeService>();
    auto& page = Open<DebugTabTime>();
    EXPECT_EQ(page.targetTimeText->GetText(), "<color=green>+00d 00h 00m 00s</color>")
        << "no offset: only the green line";
    // Has to come before an offset is saved, since the case under test is a reset with nothing to
    // reset.
    page.resetTimeButton->ForceClick();
    EXPECT_FALSE(Rebooted()) << "resetting a zero offset does nothing";

    debugTime.SaveDebugTime(engine::TimeSpan::FromHours(1));
    page.dayWidget->slider->SetValue(1.0F);
    // The fraction is dropped, not rounded: 2.7 counts as 2 hours, in the caption and in the sum.
    page.hourWidget->slider->SetValue(2.7F);
    page.secondWidget->slider->SetValue(30.0F);
    // The first line is the offset already in force, the green one is what the sliders would add.
    EXPECT_EQ(page.targetTimeText->GetText(),
              "00d 01h 00m 00s\n<color=green>+01d 02h 00m 30s</color>");
    page.changeTimeButton->ForceClick();
    EXPECT_EQ(debugTime.GetDebugTime(), engine::TimeSpan(1, 3, 0, 30));
    // The game's clock must report the same offset as the debug service that stored it.
    EXPECT_EQ(Project<ITimeService>().DebugTime(), engine::TimeSpan(1, 3, 0, 30));
    EXPECT_TRUE(Rebooted());
}

// The two complete buttons exclude each other: a hub shows the one for the next level, a running
// expedition the other.
TEST_F(DebugProgressInGame, TheExpeditionsPageShowsTheNextLevelInAHubAndForcesTheEnemyLevel) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<ExpeditionsPage>();
    EXPECT_TRUE(page.completeNextExpedition->gameObject()->ActiveSelf());
    EXPECT_FALSE(page.completeCurrentExpedition->gameObject()->ActiveSelf());

    auto& zones = Project<IZonesFacade>();
    const int completed = zones.GetCompletedLevelsAmount();
    // Takes effect within the click, as no frame runs before the count is read.
    page.completeNextExpedition->ForceClick();
    EXPECT_EQ(zones.GetCompletedLevelsAmount(), completed + 1);

    page.enemyLevelSlider->SetValue(7.6F);
    // This is the contract class in the game namespace, which shares its name with the page; the
    // page goes by the alias ExpeditionsPage to keep the two apart. The slider value is cut to a
    // whole number, so 7.6 gives 7 and not 8.
    EXPECT_EQ(DebugTabExpeditions::DebugEnemyLevel, 7);
    EXPECT_EQ(page.enemyLevelSliderValue->GetText(), "7");
    // The level is static and outlives the page, so ending on 0 also keeps the 7 from carrying
    // over to a later test in the same process.
    page.enemyLevelSlider->SetValue(0.0F);
    EXPECT_EQ(DebugTabExpeditions::DebugEnemyLevel, 0);

    page.expeditionAutoCompleteToggle->SetIsOn(true);
    EXPECT_TRUE(DebugDialog::IsExpeditionAutoCompleteEnabled());
    EXPECT_TRUE(Stored().isExpeditionAutoCompleteEnabled);
    // The switch is turned off again, which checks the way back as well.
    page.expeditionAutoCompleteToggle->SetIsOn(false);
    EXPECT_FALSE(DebugDialog::IsExpeditionAutoCompleteEnabled());
}

TEST_F(DebugProgressInGame, ReopeningTheSavesPageListsEachShippedPresetOnceInOrder) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    // The second round is the point of the test: a list that was filled again without being
    // emptied would show four entries instead of two.
    for (int opening = 0; opening < 2; ++opening) {
        auto& page = Open<DebugTabSaves>();
        std::vector<std::string> listed;
        // The names are gathered in the order of the children, so the comparison covers order and
        // duplicates together.
        for (LoadSaveButton* button :
             page.gameObjectPool->gameObject()->GetComponentsInChildren<LoadSaveButton>()) {
            listed.push_back(button->PresetName());
        }
        EXPECT_EQ(listed, (std::vector<std::string>{"1 Garage ready", "2 First expedition"}))
            << "opening " << opening;
        EXPECT_FALSE(page.createSaveButton->gameObject()->ActiveSelf());
        // The panel needs its closing frames before the next round opens it again.
        panel->Close();
        Frames(30);
    }
}

// The train's load button asks for level index 5, which the shipped zone may lack: the
// loading then logs it and play goes back to the camp.
TEST_F(DebugProgressInGame, TheTrainButtonLoadsLevelIndexFiveOfTheTrainCrash) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<ExpeditionsPage>();
    auto& zones = Project<IZonesFacade>();
    page.loadRandomTrainExpedition->ForceClick();
    // Read straight after the click: the choice of zone and level is made before any loading
    // starts.
    EXPECT_EQ(zones.CurrentLevelIndex(), 5);
    ASSERT_NE(zones.GetCurrentZoneConfig(), nullptr);
    EXPECT_EQ(zones.GetCurrentZoneConfig()->ZoneName, ExpeditionZoneName::TrainCrash);
    const auto played = [this] {
        // Entries into the state are counted because Boot has already recorded one; merely finding
        // the name would succeed at once.
        return std::count(states.begin(), states.end(), "HarvestingState");
    };
    const auto before = played();
    // Waits for one more entry than before, for at most 900 frames, which is 15 seconds of game
    // time.
    ASSERT_TRUE(session->RunUntil([&] { return played() > before; }, 900, kStep));
    EXPECT_EQ(Project<MapTypeProvider>().MapType(), MapType::CampHub);
}

// One button runs through a sequence. Clicks 1 to 4 show warnings 0 to 3, click 5 overwrites four
// captions, click 6 puts them back as they were before click 5, and click 7 goes on with warning
// 4.
TEST_F(DebugProgressInGame, TheMusicButtonWarnsDefiesAndRestoresItsCaptions) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabSounds>();
    Button& music = *page.musicStateButton;
    const std::string state = music.GetText();
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix;
    // the state named after it is left open.
    EXPECT_EQ(state.rfind("Current music state is ", 0), 0U) << state;
    // Kept to prove later that the caption is restored and not just changed once more.
    const std::string camera = page.cameraHack->GetText();
    for (int i = 0; i < 4; ++i) {
        music.ForceClick();
        EXPECT_EQ(music.GetText(), DebugTabSounds::kWarningTexts[static_cast<std::size_t>(i)]);
    }
    // The fifth click changes the captions of the other buttons too, so all four are checked.
    music.ForceClick();
    EXPECT_EQ(page.disableSounds->GetText(), "NO");
    EXPECT_EQ(page.visualDebugSounds->GetText(), "GOD");
    EXPECT_EQ(music.GetText(), "PLEASE");
    EXPECT_EQ(page.cameraHack->GetText(), "NO");
    music.ForceClick();
    // The button returns to warning 3, the text it had before click 5, and not to its first
    // caption.
    EXPECT_EQ(music.GetText(), DebugTabSounds::kWarningTexts[3]) << "the captions of click 5";
    EXPECT_EQ(page.cameraHack->GetText(), camera);
    music.ForceClick();
    EXPECT_EQ(music.GetText(), DebugTabSounds::kWarningTexts[4]) << "the warnings go on";
}

// The first click sets bounds of 5000 each way, the second restores those of the scene. One lower
// and one upper bound stand for the rest.
TEST_F(DebugProgressInGame, TheCameraSwitchWidensTheBoundsAndGivesBackThoseOfTheScene) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabSounds>();
    // The bounds are fields of the concrete camera, not of the interface, hence the cast; it
    // yields null for any other implementation, which the assert catches.
    auto* camera = dynamic_cast<CameraBehaviour*>(ICameraBehaviour::Instance());
    ASSERT_NE(camera, nullptr);
    // Both values must be read before the first click, which overwrites them.
    const float minX = camera->minX;
    const float maxZ = camera->maxZ;
    page.cameraHack->ForceClick();
    EXPECT_EQ(page.cameraHack->GetText(), "CAMERA BOUNDS SET to: 5K ");
    EXPECT_TRUE(Green(page.cameraHack.Get()));
    EXPECT_EQ(camera->minX, -5000.0F);
    EXPECT_EQ(camera->maxZ, 5000.0F);
    // Other bounds are set in between, so a switch that merely remembered the latest ones would
    // restore 1 and fail the check.
    camera->SetBounds(1, 2, 3, 4);
    page.cameraHack->ForceClick();
    EXPECT_EQ(page.cameraHack->GetText(), "CAMERA BOUNDS SET to: VALUES IN SCENE");
    EXPECT_EQ(camera->minX, minX) << "the bounds the scene became ready with";
    EXPECT_EQ(camera->maxZ, maxZ);
}

// The range is half open: 1000 can be drawn, 5000 can't.
TEST_F(DebugProgressInGame, ARandomExpeditionDrawsItsSeedBetweenOneAndFiveThousand) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabScene>();
    // The reference is taken before the click, and the new seed is then read through it.
    auto& level = Project<IZonesFacade>().GetCurrentLevelSaveData();
    page.loadRandomExpedition->ForceClick();
    EXPECT_GE(level.seed, 1000U);
    EXPECT_LT(level.seed, 5000U);
    // Allows up to 600 frames, ten seconds of game time, for the map type to change.
    EXPECT_TRUE(session->RunUntil(
        [&] { return Project<MapTypeProvider>().MapType() == MapType::Expedition; }, 600, kStep))
        << "the expedition scene loads";
}

// Numbers are held between 1 and the number of levels: 0 and -4 become 1, 99999 becomes the total,
// 3 stays. Text that isn't a number is left as typed until the start button is pressed.
TEST_F(DebugProgressInGame, TheNestLevelFieldStaysWithinTheLevelsAndLettersAreEmptiedAtStart) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabZombieNests>();
    ASSERT_TRUE(page.loadSpecificLevelButton->gameObject()->ActiveSelf()) << "no nest runs";
    EXPECT_FALSE(page.finishCurrentZombieNest->gameObject()->ActiveSelf());
    engine::InputField& field = *page.loadSpecificLevelField;
    // The upper limit is asked of the game, so the case with 99999 holds for whatever number of
    // levels the data ships.
    const int total = Project<IZombieNestsCoreFacade>().Levels().GetTotalLevelsCount();
    ASSERT_GT(total, 1);
    const struct Case {
        std::string typed;
        std::string kept;
    } cases[] = {
        {"0", "1"}, {"-4", "1"}, {"99999", std::to_string(total)}, {"3", "3"}, {"abc", "abc"}};
    for (const Case& c : cases) {
        field.SetText(c.typed);
        EXPECT_EQ(field.GetText(), c.kept) << c.typed;
    }
    // The field still holds the letters of the last case. The click empties it and starts no nest.
    page.loadSpecificLevelButton->ForceClick();
    EXPECT_EQ(field.GetText(), "");
    EXPECT_FALSE(Project<IZombieNestsCoreFacade>().GlobalProgress().IsNestsActive());
}

// Forty levels complete 1 to 39; with the shipped total the next click goes on from 40.
TEST_F(DebugProgressInGame, CompletingAllNestLevelsLeavesOnlyTheLastOpen) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& levels = Project<IZombieNestsCoreFacade>().Levels();
    auto& balance = Project<IRemoteGameConfigSource>().CurrentRemoteGameConfig().zombieNestBalance;
    // Copied before the loop overwrites the balance, since the second round needs the shipped
    // value.
    const int shipped = balance.totalNestsCount;
    ASSERT_GT(shipped, 40);
    // The order matters: the round with 40 leaves level 40 open, and the larger total then has to
    // complete it and carry on up to the last but one.
    for (const int total : {40, shipped}) {
        balance.totalNestsCount = total;
        // Confirms that the levels read the changed balance live, without which the first round
        // would test the shipped total.
        ASSERT_EQ(levels.GetTotalLevelsCount(), total);
        Open<DebugTabZombieNests>().completeAllLevelsButton->ForceClick();
        for (int level = 1; level < total; ++level) {
            EXPECT_TRUE(levels.IsLevelCompleted(level)) << level << " of " << total;
        }
        EXPECT_FALSE(levels.IsLevelCompleted(total)) << total;
        EXPECT_FALSE(panel->IsActive()) << "the panel closes";
        // Lets the panel finish closing, as the next round opens it again.
        Frames(30);
    }
}

// Without their dialog shown the level buttons step the scavengers' level; while it is shown
// they rest and a line says why.
TEST_F(DebugProgressInGame, TheScavengersButtonsStepTheLevelAndRestWhileTheirDialogIsShown) {
    // The level goes up and down by one, so it ends where it began, and both buttons must be
    // usable before the dialog comes into play.
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabScavengers>();
    auto& upgrades = Project<IScavengersFacade>().Upgrades();
    const int level = upgrades.GetCurrentLevelIndex();
    page.increaseLevel->ForceClick();
    EXPECT_EQ(upgrades.GetCurrentLevelIndex(), level + 1);
    page.decreaseLevel->ForceClick();
    EXPECT_EQ(upgrades.GetCurrentLevelIndex(), level);
    EXPECT_TRUE(page.increaseLevel->Interactable());
    EXPECT_TRUE(page.decreaseLevel->Interactable());

    // The panel is closed first, so that the dialog is opened from the plain camp and the panel
    // then opens on top of it.
    panel->Close();
    Frames(30);
    SceneUi().OpenDialog<ScavengersDialog>();
    Frames(30);
    auto* dialog = SceneUi().GetDialog<ScavengersDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsActive());
    // Opened again so that the page takes note of the dialog. The returned reference isn't needed:
    // the scene is the same, so the earlier one still refers to this page.
    Open<DebugTabScavengers>();
    ASSERT_TRUE(dialog->IsActive()) << "the panel opens over the dialog";
    EXPECT_FALSE(page.increaseLevel->Interactable());
    EXPECT_FALSE(page.decreaseLevel->Interactable());
    EXPECT_TRUE(page.dialogActiveText->gameObject()->ActiveSelf());
}

// In a nest level the barrels page breaks every regular barrel in one click, then every final
// one, the caption naming what the next click breaks.
TEST_F(DebugProgressInGame, TheNestBarrelsGoInTwoClicksRegularThenFinal) {
    // The order of the clicks is the subject: after the first, no regular barrel is left and the
    // number of final ones is unchanged; after the second, those are gone too.
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    Project<IZombieNestsCoreFacade>().StartZombieNest(1, true, -1);
    ASSERT_TRUE(session->RunUntil([&] { return session->ActiveStateName() == "ZombieNestState"; },
                                  900, kStep))
        << session->ActiveStateName();
    // Set again now that the nest scene is up, in the same order as in Boot.
    Project<IRemoteGameConfigSource>().CurrentRemoteGameConfig().debugEnabled = 1;
    // The panel found at boot belonged to the camp scene; without this, Open would click through
    // the old pointers.
    ASSERT_NO_FATAL_FAILURE(Find());
    // The argument only tells the template which barrel type to count; its value is never read, so
    // a null pointer will do. Barrels no longer in play are left out even while their objects
    // still exist.
    const auto inPlay = [this]<typename Barrel>(Barrel*) {
        const auto all = session->World().FindObjectsOfType<Barrel>();
        return std::count_if(all.begin(), all.end(), [](Barrel* b) { return b->InPlay(); });
    };
    const auto regular = [&] { return inPlay(static_cast<ZombieNestRegularBarrel*>(nullptr)); };
    const auto final = [&] { return inPlay(static_cast<ZombieNestFinalBarrel*>(nullptr)); };
    // More than one regular barrel is needed to tell a click that breaks them all from one that
    // breaks a single barrel.
    ASSERT_GT(regular(), 1);
    ASSERT_GT(final(), 0);
    const auto finalBefore = final();

    auto& page = Open<DebugTabZombieNests>();
    Button& destroy = *page.destroyAllBarrelsButton;
    ASSERT_TRUE(destroy.gameObject()->ActiveInHierarchy());
    EXPECT_EQ(destroy.GetText(), DebugTabZombieNests::kRegularBarrels);
    destroy.ForceClick();
    // A broken barrel leaves once its breaking has played.
    EXPECT_TRUE(session->RunUntil([&] { return regular() == 0; }, 300, kStep)) << regular();
    // Gives the page time to bring its caption up to date with the barrels that are left.
    Frames(2);
    EXPECT_EQ(final(), finalBefore) << "the final barrels wait for the second click";
    EXPECT_EQ(destroy.GetText(), DebugTabZombieNests::kFinalBarrels);
    destroy.ForceClick();
    EXPECT_TRUE(session->RunUntil([&] { return final() == 0; }, 300, kStep)) << final();
    Frames(2);
    EXPECT_EQ(destroy.GetText(), DebugTabZombieNests::kNoBarrels);
}

// Inside an expedition the page offers the running expedition instead of the next one, and
// completing it meets the running expedition's objectives at once.
TEST_F(DebugProgressInGame, InsideAnExpeditionThePageCompletesTheRunningOne) {
    // The way in is the page's own hotel button, pressed in the camp; the page is then opened a
    // second time inside the expedition.
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    Open<ExpeditionsPage>().loadRandomHotelExpedition->ForceClick();
    ASSERT_TRUE(session->RunUntil([&] { return session->ActiveStateName() == "ExpeditionState"; },
                                  900, kStep))
        << session->ActiveStateName();
    Project<IRemoteGameConfigSource>().CurrentRemoteGameConfig().debugEnabled = 1;
    // Points the panel at the one in the expedition scene before the page is opened there.
    ASSERT_NO_FATAL_FAILURE(Find());
    auto& page = Open<ExpeditionsPage>();
    EXPECT_FALSE(page.completeNextExpedition->gameObject()->ActiveSelf());
    ASSERT_TRUE(page.completeCurrentExpedition->gameObject()->ActiveSelf());
    // With none logged so far, the count of one further down shows that the completion happened
    // exactly once and came from the click.
    ASSERT_EQ(log.Count("Expedition Completed"), 0);
    page.completeCurrentExpedition->ForceClick();
    Frames(2);
    EXPECT_EQ(log.Count("Expedition Completed"), 1);
    EXPECT_FALSE(panel->IsActive()) << "the panel closes";
}

// The shipped data over a copy whose shopping mall holds one level.
class DebugProgressOneLevelZoneInGame : public DebugProgressInGame {
protected:
    // The copy is made while the base class is being constructed, before this object's own part
    // exists, which is why the helper has to be static.
    DebugProgressOneLevelZoneInGame() : DebugProgressInGame(CopyWithOneLevelMall()) {}
    // The session is released before its data folder is removed, so nothing is still running on
    // files that are gone.
    ~DebugProgressOneLevelZoneInGame() override {
        entered.Reset();
        session.reset();
        std::filesystem::remove_all(Data());
    }
    // The process id keeps test processes that run side by side out of each other's folder. The
    // path is the same on every call within a process, so the destructor finds the folder the
    // constructor filled.
    static std::filesystem::path Data() {
        return std::filesystem::temp_directory_path() /
               ("ashcamp-one-level-zone-" + std::to_string(::getpid()));
    }
    static std::filesystem::path CopyWithOneLevelMall() {
        const std::filesystem::path data = Data();
        // Clears what an earlier run with the same process id may have left behind, so the copy
        // starts from an empty place.
        std::filesystem::remove_all(data);
        std::filesystem::copy(ASHCAMP_SOURCE_DIR "/data", data,
                              std::filesystem::copy_options::recursive);
        const std::filesystem::path zone =
            data / "configs" / "expeditions" / "ZoneShoppingMall.json";
        std::ifstream in(zone);
        nlohmann::json config = nlohmann::json::parse(in);
        // Closed before the same file is opened for writing below.
        in.close();
        nlohmann::json& levels = config["Levels"];
        // Keeps the first level and drops the others; the list must hold at least one, or the
        // start of the range would lie past its end.
        levels.erase(levels.begin() + 1, levels.end());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the session reads it.
        std::ofstream(zone) << config.dump(2);
        return data;
    }
};

// Complete-all completes the zones before the first with fewer than two levels; that zone and
// the later ones stay as they were.
TEST_F(DebugProgressOneLevelZoneInGame, CompleteAllStopsAtAZoneWithOneLevel) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& zones = Project<IZonesFacade>();
    // Makes sure the edited copy is in use; with the shipped data the test would not reach the
    // case it is about.
    ASSERT_EQ(zones.GetZoneConfig(ExpeditionZoneName::ShoppingMall)->Levels.size(), 1U);
    Open<ExpeditionsPage>().completeAllExpeditions->ForceClick();
    // The three checks cover a zone before the mall, the mall itself and one after it, so skipping
    // the mall and carrying on would fail on the last.
    EXPECT_TRUE(zones.IsZoneAllLevelsCompleted(ExpeditionZoneName::VacationDistrict));
    EXPECT_FALSE(zones.IsLevelCompleted(ExpeditionZoneName::ShoppingMall, 0));
    EXPECT_FALSE(zones.IsLevelCompleted(ExpeditionZoneName::TrainCrash, 0));
}

}  // namespace
}  // namespace game

#endif
