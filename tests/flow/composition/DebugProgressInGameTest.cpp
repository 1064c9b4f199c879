#include <gtest/gtest.h>

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <algorithm>
#include <numeric>
#include <string>

#include "assets/pools/GameObjectPool.h"
#include "audiofx/camera/CameraBehaviour.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/time/IDebugTimeService.h"
#include "debug/panel/DebugResourceButton.h"
#include "debug/panel/DebugSliderWidget.h"
#include "debug/panel/DebugTabExpeditions.h"
#include "debug/panel/DebugTabResource.h"
#include "debug/panel/DebugTabSaves.h"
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
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsLevels.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "persistence/records/ZombieNestsData.h"
#include "tests/flow/composition/DebugPanelSession.h"
#include "ui/controls/Toggle.h"

// The pages that move a tester through progress, in a camp of a tools build.
namespace game {
namespace {

using debugpanel::DebugResourceButton;
using debugpanel::DebugTabResource;
using debugpanel::DebugTabSaves;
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
    template <typename T>
    T& Page() {
        T* page = panel->GetComponentInChildren<T>(true);
        EXPECT_NE(page, nullptr);
        return *page;
    }
    template <typename T>
    T& Open() {
        OpenPanel();
        T& page = Page<T>();
        page.ForceClick();
        Frames(2);
        return page;
    }
    Resource& Held(const std::string& key) { return *Project<IInventory>().GetResource(key); }
    ResourceArithmeticsDebugButton& AmountButton(DebugTabResource& page, int amount) {
        for (const auto& ref : page.changeSelectedResourceAmountButtons) {
            if (ref.Get() != nullptr && ref->amount == amount) {
                return *ref.Get();
            }
        }
        ADD_FAILURE() << "no amount button " << amount;
        return *page.changeSelectedResourceAmountButtons.front().Get();
    }
    int Banked() {
        int total = 0;
        for (const auto& bank : Project<IZombieNestsCoreFacade>().PiggyBank().GetPiggyBanks()) {
            total += bank.collectedMutagen;
        }
        return total;
    }
};

TEST_F(DebugProgressInGame, TheAmountButtonsAddAndSpendTheSelectedResourceNeverBelowZero) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabResource>();
    EXPECT_EQ(page.SelectedResource(), "currency_gems") << "enabling reselects the gems";
    ASSERT_EQ(page.changeSelectedResourceAmountButtons.size(), 4U);
    Resource& wood = Held("Wood");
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
    EXPECT_EQ(page.selectedResourceAmount->GetText(), "1000");
    page.wipeSelectedResource->ForceClick();
    EXPECT_EQ(wood.Amount(), 0);
}

// The list holds one button per material, named by its key; a tap selects it.
TEST_F(DebugProgressInGame, TheListShowsAmountsInFullBelowTenThousandAndSelectsOnATap) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabResource>();
    DebugResourceButton* woodButton = nullptr;
    for (DebugResourceButton* button :
         page.gameObjectPool->gameObject()->GetComponentsInChildren<DebugResourceButton>()) {
        if (button->Key() == "Wood") {
            woodButton = button;
        }
    }
    ASSERT_NE(woodButton, nullptr);
    EXPECT_EQ(woodButton->gameObject()->Name(), "Wood");
    Resource& wood = Held("Wood");
    wood.Add(9999 - wood.Amount(), "test");
    EXPECT_EQ(woodButton->amountText->GetText(), "9999");
    wood.Add(1, "test");
    EXPECT_EQ(woodButton->amountText->GetText(), Extensions::ToPrettyNumber(10000, 10000));
    EXPECT_NE(woodButton->amountText->GetText(), "10000");
    woodButton->ForceClick();
    EXPECT_EQ(page.SelectedResource(), "Wood");
}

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

TEST_F(DebugProgressInGame, InstantDestructionIsStoredShownAndReadOnlyWhereDebuggingIsEnabled) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabResource>();
    EXPECT_FALSE(DebugDialog::InstantResourceKill());
    page.instantResourceKillButton->ForceClick();
    EXPECT_EQ(page.instantResourceKillButton->GetText(), "Instant resource destruction ON");
    EXPECT_TRUE(Green(page.instantResourceKillButton.Get()));
    EXPECT_TRUE(Stored().instantResourceDestruction);
    EXPECT_TRUE(DebugDialog::InstantResourceKill());
    Project<IRemoteGameConfigSource>().CurrentRemoteGameConfig().debugEnabled = 0;
    EXPECT_FALSE(DebugDialog::InstantResourceKill()) << "an edited save alone gives nothing";
}

TEST_F(DebugProgressInGame, RemovingTripleDamageClearsTheShopAndTheBoostThenReboots) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabResource>();
    auto shop = Project<ISaveDataService>().LoadData<ShopSaveData>();
    shop->tripleDamagePurchased = true;
    shop->hubTripleDamageOffer.tripleDamageRefused = true;
    page.removeTripleDamage->ForceClick();
    EXPECT_TRUE(Rebooted()) << "no purchase entry: the flags still clear and it reboots";
    shop = Project<ISaveDataService>().LoadData<ShopSaveData>();
    EXPECT_FALSE(shop->tripleDamagePurchased);
    EXPECT_FALSE(shop->hubTripleDamageOffer.tripleDamageRefused);
    const auto game = Project<ISaveDataService>().LoadData<GameSaveDataV2>();
    EXPECT_EQ(game->damageBoost.boostName.value_or(""), "Empty boost");
    EXPECT_FALSE(game->damageBoost.enabled);
}

TEST_F(DebugProgressInGame, ChangingTheTimeAddsTheWholeSliderValuesToTheOffsetAndReboots) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& debugTime = Project<IDebugTimeService>();
    auto& page = Open<DebugTabTime>();
    EXPECT_EQ(page.targetTimeText->GetText(), "<color=green>+00d 00h 00m 00s</color>")
        << "no offset: only the green line";
    page.resetTimeButton->ForceClick();
    EXPECT_FALSE(Rebooted()) << "resetting a zero offset does nothing";

    debugTime.SaveDebugTime(engine::TimeSpan::FromHours(1));
    page.dayWidget->slider->SetValue(1.0F);
    page.hourWidget->slider->SetValue(2.7F);
    page.secondWidget->slider->SetValue(30.0F);
    EXPECT_EQ(page.targetTimeText->GetText(),
              "00d 01h 00m 00s\n<color=green>+01d 02h 00m 30s</color>");
    page.changeTimeButton->ForceClick();
    EXPECT_EQ(debugTime.GetDebugTime(), engine::TimeSpan(1, 3, 0, 30));
    EXPECT_EQ(Project<ITimeService>().DebugTime(), engine::TimeSpan(1, 3, 0, 30));
    EXPECT_TRUE(Rebooted());
}

TEST_F(DebugProgressInGame, TheExpeditionsPageShowsTheNextLevelInAHubAndForcesTheEnemyLevel) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<ExpeditionsPage>();
    EXPECT_TRUE(page.completeNextExpedition->gameObject()->ActiveSelf());
    EXPECT_FALSE(page.completeCurrentExpedition->gameObject()->ActiveSelf());

    auto& zones = Project<IZonesFacade>();
    const int completed = zones.GetCompletedLevelsAmount();
    page.completeNextExpedition->ForceClick();
    EXPECT_EQ(zones.GetCompletedLevelsAmount(), completed + 1);

    page.enemyLevelSlider->SetValue(7.6F);
    EXPECT_EQ(DebugTabExpeditions::DebugEnemyLevel, 7);
    EXPECT_EQ(page.enemyLevelSliderValue->GetText(), "7");
    page.enemyLevelSlider->SetValue(0.0F);
    EXPECT_EQ(DebugTabExpeditions::DebugEnemyLevel, 0);

    page.expeditionAutoCompleteToggle->SetIsOn(true);
    EXPECT_TRUE(DebugDialog::IsExpeditionAutoCompleteEnabled());
    EXPECT_TRUE(Stored().isExpeditionAutoCompleteEnabled);
    page.expeditionAutoCompleteToggle->SetIsOn(false);
    EXPECT_FALSE(DebugDialog::IsExpeditionAutoCompleteEnabled());
}

TEST_F(DebugProgressInGame, ReopeningTheSavesPageListsEachShippedPresetOnceInOrder) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    for (int opening = 0; opening < 2; ++opening) {
        auto& page = Open<DebugTabSaves>();
        std::vector<std::string> listed;
        for (LoadSaveButton* button :
             page.gameObjectPool->gameObject()->GetComponentsInChildren<LoadSaveButton>()) {
            listed.push_back(button->PresetName());
        }
        EXPECT_EQ(listed, (std::vector<std::string>{"1 Garage ready", "2 First expedition"}))
            << "opening " << opening;
        EXPECT_FALSE(page.createSaveButton->gameObject()->ActiveSelf());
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
    EXPECT_EQ(zones.CurrentLevelIndex(), 5);
    ASSERT_NE(zones.GetCurrentZoneConfig(), nullptr);
    EXPECT_EQ(zones.GetCurrentZoneConfig()->ZoneName, ExpeditionZoneName::TrainCrash);
    const auto played = [this] {
        return std::count(states.begin(), states.end(), "HarvestingState");
    };
    const auto before = played();
    ASSERT_TRUE(session->RunUntil([&] { return played() > before; }, 900, kStep));
    EXPECT_EQ(Project<MapTypeProvider>().MapType(), MapType::CampHub);
}

TEST_F(DebugProgressInGame, TheMusicButtonWarnsDefiesAndRestoresItsCaptions) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabSounds>();
    Button& music = *page.musicStateButton;
    const std::string state = music.GetText();
    EXPECT_EQ(state.rfind("Current music state is ", 0), 0U) << state;
    const std::string camera = page.cameraHack->GetText();
    for (int i = 0; i < 4; ++i) {
        music.ForceClick();
        EXPECT_EQ(music.GetText(), DebugTabSounds::kWarningTexts[static_cast<std::size_t>(i)]);
    }
    music.ForceClick();
    EXPECT_EQ(page.disableSounds->GetText(), "NO");
    EXPECT_EQ(page.visualDebugSounds->GetText(), "GOD");
    EXPECT_EQ(music.GetText(), "PLEASE");
    EXPECT_EQ(page.cameraHack->GetText(), "NO");
    music.ForceClick();
    EXPECT_EQ(music.GetText(), DebugTabSounds::kWarningTexts[3]) << "the captions of click 5";
    EXPECT_EQ(page.cameraHack->GetText(), camera);
    music.ForceClick();
    EXPECT_EQ(music.GetText(), DebugTabSounds::kWarningTexts[4]) << "the warnings go on";
}

TEST_F(DebugProgressInGame, TheCameraSwitchWidensTheBoundsAndGivesBackThoseOfTheScene) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabSounds>();
    auto* camera = dynamic_cast<CameraBehaviour*>(ICameraBehaviour::Instance());
    ASSERT_NE(camera, nullptr);
    const float minX = camera->minX;
    const float maxZ = camera->maxZ;
    page.cameraHack->ForceClick();
    EXPECT_EQ(page.cameraHack->GetText(), "CAMERA BOUNDS SET to: 5K ");
    EXPECT_TRUE(Green(page.cameraHack.Get()));
    EXPECT_EQ(camera->minX, -5000.0F);
    EXPECT_EQ(camera->maxZ, 5000.0F);
    camera->SetBounds(1, 2, 3, 4);
    page.cameraHack->ForceClick();
    EXPECT_EQ(page.cameraHack->GetText(), "CAMERA BOUNDS SET to: VALUES IN SCENE");
    EXPECT_EQ(camera->minX, minX) << "the bounds the scene became ready with";
    EXPECT_EQ(camera->maxZ, maxZ);
}

TEST_F(DebugProgressInGame, ARandomExpeditionDrawsItsSeedBetweenOneAndFiveThousand) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabScene>();
    auto& level = Project<IZonesFacade>().GetCurrentLevelSaveData();
    page.loadRandomExpedition->ForceClick();
    EXPECT_GE(level.seed, 1000U);
    EXPECT_LT(level.seed, 5000U);
    EXPECT_TRUE(session->RunUntil(
        [&] { return Project<MapTypeProvider>().MapType() == MapType::Expedition; }, 600, kStep))
        << "the expedition scene loads";
}

TEST_F(DebugProgressInGame, TheNestLevelFieldStaysWithinTheLevelsAndLettersAreEmptiedAtStart) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabZombieNests>();
    ASSERT_TRUE(page.loadSpecificLevelButton->gameObject()->ActiveSelf()) << "no nest runs";
    EXPECT_FALSE(page.finishCurrentZombieNest->gameObject()->ActiveSelf());
    engine::InputField& field = *page.loadSpecificLevelField;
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
    page.loadSpecificLevelButton->ForceClick();
    EXPECT_EQ(field.GetText(), "");
    EXPECT_FALSE(Project<IZombieNestsCoreFacade>().GlobalProgress().IsNestsActive());
}

TEST_F(DebugProgressInGame, CompletingAllNestLevelsLeavesOnlyTheLastOpen) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    auto& page = Open<DebugTabZombieNests>();
    auto& levels = Project<IZombieNestsCoreFacade>().Levels();
    const int total = levels.GetTotalLevelsCount();
    page.completeAllLevelsButton->ForceClick();
    for (int level = 1; level < total; ++level) {
        EXPECT_TRUE(levels.IsLevelCompleted(level)) << level;
    }
    EXPECT_FALSE(levels.IsLevelCompleted(total));
    EXPECT_FALSE(panel->IsActive()) << "the panel closes";
}

}  // namespace
}  // namespace game

#endif
