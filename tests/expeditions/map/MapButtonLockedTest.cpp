/*
 * Drives one expedition map button through frames, clicks and events to check when it offers the
 * feature unlock dialog, flies in, lights up or passes its click on. Small doubles stand behind
 * the interfaces the button asks for; they record calls or return what a test has set. The rig
 * binds them in a container, and Make builds the button and injects them. Tests set unlocked
 * features and finished objectives before Make, and then move time on through Frames.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/records/FeatureUnlockConfig.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "expeditions/map/buttons/ExpeditionMapButton.h"
#include "foundation/contracts/liveops/IFeatureUnlockDialog.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IEnterHubObjective.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "tests/combat/bosses/UnaskedBosses.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/expeditions/map/MapDoubles.h"
#include "tests/support/FakeSaveDataService.h"
#include "tests/support/WorldFrames.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

class Unlocks final : public IFeatureUnlocks {
public:
    bool IsUnlocked(FeatureTypeId feature) const override { return unlocked.contains(feature); }
    std::set<FeatureTypeId> unlocked;
};

// Records each Setup and never closes by itself: a test raises closed to play the player's part.
class UnlockDialog final : public IFeatureUnlockDialog {
public:
    void Setup(FeatureTypeId feature) override { setups.push_back(feature); }
    engine::Event<>& OnClosed() override { return closed; }
    std::vector<FeatureTypeId> setups;
    engine::Event<> closed;
};

// Inactive by default, so clicks are not handed over until a test sets active; clicks counts those
// that are.
class EnterHub final : public IEnterHubObjective {
public:
    bool IsEnterHubObjectiveActive() override { return active; }
    std::optional<MapType> EnterHubObjectiveMap() override { return std::nullopt; }
    void ClickEnterHubObjective() override { ++clicks; }
    bool active = false;
    int clicks = 0;
};

// One object answers both interfaces, so a test sets finished objectives and raises objective
// events in the same place.
class Objectives final : public IObjectiveIdEvents, public ICompletedObjectives {
public:
    engine::Event<const std::string&>& OnObjectiveIdCompleted() override { return completed; }
    engine::Event<const std::string&>& OnObjectiveIdStarted() override { return started; }
    std::string CurrentObjectiveId() override { return ""; }
    bool IsObjectiveCompleted(const std::string& guid) override { return done.contains(guid); }
    engine::Event<const std::string&> completed;
    engine::Event<const std::string&> started;
    std::set<std::string> done;
};

// A map button in a headless canvas, its feature locked unless a test unlocks it, without
// clips, so its visuals refresh as soon as it is enabled.
class MapButtonRig : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 60.0F;

    // ui needs the root canvas, so scene has to stay declared before it: members are built in
    // declaration order.
    MapButtonRig() : ui(scene.RootCanvas()) {
        configs.service.Load();
        container.Bind<ISounds>().To<testing::FakeSounds>().FromInstance(sounds);
        container.Bind<IUIManager>().To<testing::FakeUiManager>().FromInstance(ui);
        container.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(
            saves);
        container.Bind<IZonesFacade>().To<map_test::ConfiguredZones>().FromInstance(zones);
        container.Bind<IEnterHubObjective>().To<EnterHub>().FromInstance(enterHub);
        container.Bind<IObjectiveIdEvents>().To<Objectives>().FromInstance(objectives);
        container.Bind<ICompletedObjectives>().To<Objectives>().FromInstance(objectives);
        container.Bind<ICheckpointService>().To<map_test::Checkpoints>().FromInstance(checkpoints);
        container.Bind<IInventory>().To<map_test::HeldInventory>().FromInstance(inventory);
        container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        container.Bind<IPlayerCalculatorFacade>().To<map_test::SetCombatPower>().FromInstance(
            power);
        container.Bind<IFeatureUnlocks>().To<Unlocks>().FromInstance(unlocks);
        container.Bind<IFeatureUnlockDialog>().To<UnlockDialog>().FromInstance(dialog);
        container.Bind<IBossFacade>().To<test_support::UnaskedBosses>().FromInstance(bosses);
        container.Build();
    }
    // The button goes while the fakes and events it uses still exist, since members are destroyed
    // after this body.
    ~MapButtonRig() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    ExpeditionMapButton& Make() {
        // Kept until Make returns, so the button gets its parts and services while the world is
        // dormant, not after it has started without them.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("MapButton");
        rect.SetSizeDelta({120.0F, 120.0F});
        button = rect.gameObject()->AddComponent<ExpeditionMapButton>();
        button->icon = scene.AddRect("Icon", &rect).gameObject();
        button->regularNotification = scene.AddRect("Notification", &rect).gameObject();
        button->glow = scene.AddRect("Glow", &rect).gameObject();
        button->bossFightNotification = scene.AddRect("Boss", &rect).gameObject();
        engine::GameObject* fly = scene.AddRect("Fly", &rect).gameObject();
        fly->SetActive(false);
        button->flyObject = fly;
        button->flyOrigin = &scene.AddRect("Origin");
        // In milliseconds: at 60 frames a second the dialog is due after 30 frames.
        button->dialogShowDelay = 500;
        container.Instantiator().InjectGameObject(*rect.gameObject());
        return *button;
    }
    // World and tweens are moved on one after the other by the same fixed step, so a test measures
    // time in frames: 60 make one second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            test_support::StepWorld(scene.GetWorld(), kFrame);
            engine::TweenManager::Current().Update(kFrame, kFrame);
        }
    }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->ActiveSelf(); }

    engine::UiTestScene scene;
    config_test::ServiceRig configs;
    testing::FakeSounds sounds;
    testing::FakeUiManager ui;
    test_support::FakeSaveDataService saves;
    map_test::ConfiguredZones zones;
    EnterHub enterHub;
    Objectives objectives;
    map_test::Checkpoints checkpoints;
    map_test::HeldInventory inventory;
    map_test::SetCombatPower power;
    Unlocks unlocks;
    UnlockDialog dialog;
    test_support::UnaskedBosses bosses;
    engine::DiContainer container{scene.GetWorld()};
    ExpeditionMapButton* button = nullptr;
};

// Locked and the force-show objective open: the icon hides, the dialog is forced once after
// the delay, and its first close flies the button in; later closes do not.
TEST_F(MapButtonRig, ALockedButtonForcesTheDialogOnceThenFliesInOnItsFirstClose) {
    ExpeditionMapButton& map = Make();
    // After one frame the icon is already hidden, while the delay still runs.
    Frames(1);
    EXPECT_FALSE(Shown(map.icon));
    EXPECT_TRUE(dialog.setups.empty());
    // 36 frames in all make 600 ms, past the 500 ms delay.
    Frames(35);
    ASSERT_EQ(dialog.setups.size(), 1U) << "after 500 ms";
    EXPECT_EQ(dialog.setups[0], FeatureTypeId::Expeditions);
    EXPECT_FALSE(Shown(map.regularNotification));
    EXPECT_FALSE(Shown(map.glow));

    // The fly-in begins in the event itself, without waiting for a frame; 50 frames, about 0.83 s,
    // are enough to finish it.
    dialog.closed.Raise();
    EXPECT_TRUE(map.IsProcessingFly());
    Frames(50);
    EXPECT_FALSE(map.IsProcessingFly());
    EXPECT_TRUE(Shown(map.icon));
    EXPECT_TRUE(map.IsFeatureUnlockDialogShowed());

    dialog.closed.Raise();
    EXPECT_FALSE(map.IsProcessingFly()) << "the fly-in happens once while the button lives";
    Frames(60);
    EXPECT_EQ(dialog.setups.size(), 1U);
}

// The camp's plain map button is hidden on its first frame once the travel panel takes its
// place; only the panel's own button may then force the dialog.
TEST_F(MapButtonRig, AButtonHiddenBeforeTheDelayEndsForcesNoDialog) {
    ExpeditionMapButton& map = Make();
    Frames(1);
    // Hidden after 1 of the 30 frames, so the wait is cut off before the dialog is due. The second
    // 60 frames would cover a full delay again and show that enabling the button does not restart
    // it.
    map.gameObject()->SetActive(false);
    Frames(60);
    EXPECT_TRUE(dialog.setups.empty());

    map.gameObject()->SetActive(true);
    Frames(60);
    EXPECT_TRUE(dialog.setups.empty()) << "the forced showing runs from the first frame only";
}

TEST_F(MapButtonRig, WithTheForceShowObjectiveDoneALockedButtonOnlyAnswersClicks) {
    // Added before Make, so the button finds the objective done from its first frame, keeps its
    // icon and forces no dialog.
    objectives.done.insert(ExpeditionMapButton::kForceShowObjective);
    ExpeditionMapButton& map = Make();
    Frames(60);
    EXPECT_TRUE(Shown(map.icon));
    EXPECT_TRUE(dialog.setups.empty());
    // The button was not waiting to fly in, so a close starts nothing.
    dialog.closed.Raise();
    EXPECT_FALSE(map.IsProcessingFly());

    map.ForceClick();
    EXPECT_EQ(dialog.setups.size(), 1U) << "a click on a locked button offers the dialog";
    // A click on a locked button leaves no record of a press.
    EXPECT_FALSE(saves.records.contains(&ExpeditionsSaveData::Type()));
}

// While the story asks for a hub, the click goes to that objective, and the objective's start
// lights the button; the press is saved either way.
TEST_F(MapButtonRig, AnActiveEnterHubObjectiveTakesTheClickAndLightsTheButton) {
    // Unlocked, so the click is not answered with the dialog.
    unlocks.unlocked.insert(FeatureTypeId::Expeditions);
    ExpeditionMapButton& map = Make();
    Frames(2);
    EXPECT_FALSE(Shown(map.regularNotification));

    enterHub.active = true;
    // The lights are checked with no frame in between, so the event itself must switch them on.
    objectives.started.Raise(ExpeditionMapButton::kEnterHubStartedObjective);
    EXPECT_TRUE(Shown(map.regularNotification));
    EXPECT_TRUE(Shown(map.glow));
    EXPECT_FALSE(Shown(map.bossFightNotification));

    map.ForceClick();
    EXPECT_EQ(enterHub.clicks, 1);
    EXPECT_TRUE(dialog.setups.empty());
    // Both are checked, as a changed record alone would not show that the document was stored.
    const auto record = saves.LoadData<ExpeditionsSaveData>();
    EXPECT_TRUE(record->expeditionsButtonPressed);
    EXPECT_TRUE(saves.documents.contains(ExpeditionsSaveData::Type().Key()));
}

}  // namespace
}  // namespace game
