#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigsService.h"
#include "economy/collecting/IResourceCollecting.h"
#include "economy/loot/ILootDropHolder.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "expeditions/progress/RegularExpeditionStrategy.h"
#include "expeditions/registries/ChestRegistryService.h"
#include "expeditions/registries/UniqueItemRegistryService.h"
#include "expeditions/run/ExpeditionFinisher.h"
#include "expeditions/run/IResourceHandleService.h"
#include "expeditions/run/IResourceMultiplierService.h"
#include "expeditions/ui/BossDefeatedDialog.h"
#include "expeditions/ui/BossWidget.h"
#include "expeditions/ui/ExpeditionCompletedDialog.h"
#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "expeditions/ui/ExpeditionResultDialog.h"
#include "expeditions/ui/ExpeditionResultDialogAnimations.h"
#include "foundation/contracts/audiofx/IMusicController.h"
#include "foundation/contracts/hub/INpcEncounterRegistryService.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "foundation/scenes/Scene.h"
#include "persistence/records/ItemRecords.h"
#include "tests/expeditions/progress/ProgressRig.h"
#include "tests/expeditions/ui/PanRecorder.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/FakeSceneService.h"
#include "tests/support/FakeStore.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/QuietAnalytics.h"
#include "tests/support/WorldFrames.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "world/chests/IWorldGambleChestRepository.h"

namespace run_end_test {

using namespace game;

// The runs here place no NPC.
class NoNpcEncounters final : public INpcEncounterRegistryService {
public:
    bool HasAnyNpcEncounter() const override { return false; }
    engine::Transform* GetClosestNpcTo(const engine::Vector3&) override { return nullptr; }
};

class PausableClock final : public test_support::FakeTimeService {
public:
    bool GameIsPaused() const override { return paused; }
    void PauseGame(float, std::function<void()>) override { ++pauses; }
    void ResumeGame(float, std::function<void()>) override { ++resumes; }
    bool paused = false;
    int pauses = 0;
    int resumes = 0;
};

// Drops lie until the test picks them up or the end collects them.
class FakeLootHolder final : public ILootDropHolder {
public:
    const std::vector<engine::Ref<LootDrop>>& LootDrops() const override { return lying; }
    void Add(LootDrop&) override {}
    void Remove(LootDrop&) override {}
    void ForceCollect() override {
        lying.clear();
        ++forced;
    }
    void Drop(int count) { lying.resize(lying.size() + static_cast<std::size_t>(count)); }
    std::vector<engine::Ref<LootDrop>> lying;
    int forced = 0;
};

class FakeCollecting final : public IResourceCollecting {
public:
    void CollectWithUi(const std::string&, int, const engine::Vector3&, std::string_view, float,
                       float, std::function<void()>, ResourceCollectMethod) override {}
    void ImmediateCollect(const std::string&, int, std::string_view,
                          ResourceCollectMethod) override {}
    void ForceCollect() override { ++forced; }
    int forced = 0;
};

// The run's tally; the bonus is paid once however often leave asks.
class FakeRunTally final : public IResourceHandleService, public IResourceMultiplierService {
public:
    IInventoryCollectingTracker& InventoryCollectingTracker() override {
        throw std::logic_error("unused");
    }
    const std::vector<Equipment>& GetCollectedEquipment() override { return equipment; }
    CollectedAmounts GetCollectedResources() override { return resources; }
    CollectedAmounts GetCollectedGatherableResources() override { return resources; }
    bool LootMultiplierActive() override { return active; }
    void SetLootMultiplierActive(bool value) override { active = value; }
    void CollectMultipliedResources() override { ++payouts; }
    CollectedAmounts resources{{"wood", 30}};
    std::vector<Equipment> equipment;
    bool active = false;
    int payouts = 0;
};

class QuietCurtain final : public ILoadingCurtain {
public:
    float GetCutoutTransitionDuration() const override { return 0.0F; }
    void ShowCutout(Callback) override {}
    void Show(float, Callback, bool) override {}
    void Hide(float, Callback) override {}
    bool IsVisible() const override { return false; }
};

class FakeGambleChests final : public IWorldGambleChestRepository {
public:
    void Clear() override { ++clears; }
    int clears = 0;
};

class RecordingAnalytics final : public test_support::QuietAnalytics {
public:
    void SendExpeditionCompleted(const ExpeditionCompletedData& data) override {
        completed.push_back(data);
    }
    void SendExpeditionFailed(const ExpeditionFailedData& data) override { failed.push_back(data); }
    std::vector<ExpeditionCompletedData> completed;
    std::vector<ExpeditionFailedData> failed;
};

class RecordingMusic final : public IMusicController {
public:
    void Init() override {}
    void ForceMusicStateExplore() override {}
    void HandleDefeat() override {}
    void HandlePlayerRevive(bool) override {}
    void HandleEnemyAmbush() override {}
    void HandleTruckHitGates() override {}
    void HandleExpeditionResultsLeaveClick() override { ++resultsLeft; }
    void HandleCinematicStart(bool, bool, float, float) override {}
    void HandleCinematicEnd(bool, bool, float, float) override {}
    void HandleEnterNest() override {}
    void HandleExitNest() override {}
    void CameraFocusMode(bool) override {}
    void Muffle(float, const void*) override {}
    void UnMuffle(const void*) override {}
    void Mute(const void*) override {}
    void UnMute(const void*) override {}
    void Duck(float, const void*) override {}
    void UnDuck(const void*) override {}
    void EnsureUnMuffledState() override {}
    void UpdateMusicVolumeByDistance(const engine::Vector3&, const engine::Vector3&) override {}
    void ResetMusicVolumeExternal() override {}
    int resultsLeft = 0;
};

class MusicalSounds final : public game::testing::FakeSounds {
public:
    IMusicController* MusicController() override { return &music; }
    RecordingMusic music;
};

// A run of the real zones and progress (VacationDistrict's last level) with the finisher and
// the result dialog on a headless UI; the HUD, the completed card and the result are real
// dialogs registered with the UI manager.
class RunEndRig {
public:
    RunEndRig() : ui(scene.RootCanvas()) {
        container.Bind<ISounds>().To<MusicalSounds>().FromInstance(sounds);
        container.Bind<ILightService>().To<game::testing::FakeLightService>().FromInstance(light);
        container.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
        container.Bind<IExpeditionProgress>().To<ExpeditionProgress>().FromInstance(*run.progress);
        container.Bind<IZonesFacade>().To<ZonesFacade>().FromInstance(run.zones);
        container.Bind<ITimeService>().To<PausableClock>().FromInstance(clock);
        container.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(
            texts);
        container.Bind<IResourceHandleService>().To<FakeRunTally>().FromInstance(tally);
        container.Bind<IResourceMultiplierService>().To<FakeRunTally>().FromInstance(tally);
        container.Bind<IEnemyFacade>().To<progress_test::FakeEnemies>().FromInstance(run.enemies);
        container.Bind<IAnalyticsService>().To<RecordingAnalytics>().FromInstance(analytics);
        container.Bind<IStoreFacade>().To<test_support::FakeStore>().FromInstance(store);
        container.Bind<IWorldGambleChestRepository>().To<FakeGambleChests>().FromInstance(chests);
        container.Bind<IPlayerGameplayFacade>().To<progress_test::FakePlayerFacade>().FromInstance(
            run.players);
        container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        container.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(
            run.rig.saves);
        container.Bind<ICameraPans>().To<test_support::PanRecorder>().FromInstance(cinematics);
        container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(
            run.rig.configs->service);
        container.Bind<IChestRegistryService>().To<ChestRegistryService>().FromInstance(
            chestRegistry);
        container.Bind<IUniqueItemRegistryService>().To<UniqueItemRegistryService>().FromInstance(
            uniqueItems);
        container.Bind<INpcEncounterRegistryService>().To<NoNpcEncounters>().FromInstance(
            npcEncounters);
        container.Build();

        completedCard = &MakeDialog<ExpeditionCompletedDialog>("ExpeditionCompletedDialog");
        bossCard = &MakeDialog<BossDefeatedDialog>("BossDefeatedDialog");
        result = &MakeDialog<ExpeditionResultDialog>(
            "ExpeditionResultDialog",
            [this](ExpeditionResultDialog& dialog) { FillResult(dialog); });
        // The scene is ready before the HUD's widgets look for the result.
        sceneRoot = scene.AddRect("Scene").gameObject()->AddComponent<Scene>();
        sceneRoot->Construct(scenes, clock, curtain, ui, analytics);
        sceneRoot->Init();
        hud = &MakeDialog<ExpeditionGameplayDialog>(
            "ExpeditionGameplayDialog",
            [this](ExpeditionGameplayDialog& dialog) { FillHud(dialog); });
        hud->Open();

        finisher = std::make_unique<ExpeditionFinisher>(scenes, *run.progress, loot, clock,
                                                        run.zones, collecting, ui, run.rig.saves);
        finisher->Initialize();
    }
    ~RunEndRig() {
        scenes.started.Raise();  // the ready flag is the process's
        test_support::DestroyAllObjects(scene.GetWorld());
        finisher.reset();
        engine::Time::SetTimeScale(1.0F);
    }

    // Goals of zero complete at the next refresh, as a met goal does.
    void CompleteRun() {
        run.level.enemyKillsCount = 0;
        run.level.equipmentChestsCount = 0;
        run.progress->SetStrategy<RegularExpeditionStrategy>();
        run.progress->Setup(&run.level);
        run.progress->Refresh();
    }

    // One frame of `dt` real seconds, the finisher ticked after the world.
    void Step(float dt) {
        scene.Step(dt);
        finisher->Tick();
    }
    // Frames of 1/50 s until `seconds` of real time have passed.
    void Run(float seconds) {
        const int frames = static_cast<int>((seconds * 50.0F) + 0.5F);
        for (int i = 0; i < frames; ++i) {
            Step(0.02F);
        }
    }

    Button& Stay() const { return *result->closeButton.Get(); }
    LeaveExpeditionWidget& LeaveWidget() const { return *hud->leaveExpeditionWidget.Get(); }
    Button& CompleteButton() const { return *LeaveWidget().completeExpeditionButton.Get(); }
    Button& Leave() const { return *result->leaveButton.Get(); }
    std::string Header() const { return result->headerText.Get()->GetText(); }
    float HeaderScale() const { return result->headerText.Get()->transform()->LocalScale().x; }

    engine::UiTestScene scene;
    progress_test::ProgressRig run;
    MusicalSounds sounds;
    game::testing::FakeLightService light;
    game::testing::FakeUiManager ui;
    PausableClock clock;
    test_support::FakeLocalization texts;
    FakeRunTally tally;
    RecordingAnalytics analytics;
    test_support::FakeStore store;
    FakeGambleChests chests;
    test_support::PanRecorder cinematics;
    ChestRegistryService chestRegistry;
    NoNpcEncounters npcEncounters;
    UniqueItemRegistryService uniqueItems;
    FakeLootHolder loot;
    FakeCollecting collecting;
    test_support::FakeSceneService scenes;
    QuietCurtain curtain;
    Scene* sceneRoot = nullptr;
    engine::DiContainer container{scene.GetWorld()};
    ExpeditionGameplayDialog* hud = nullptr;
    ExpeditionCompletedDialog* completedCard = nullptr;
    BossDefeatedDialog* bossCard = nullptr;
    ExpeditionResultDialog* result = nullptr;
    std::unique_ptr<ExpeditionFinisher> finisher;

private:
    template <typename D, typename Extra>
    D& MakeDialog(const std::string& name, Extra extra) {
        D* dialog = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect = scene.AddRect(name);
            engine::GameObject& object = *rect.gameObject();
            object.AddComponent<engine::CanvasGroup>();
            dialog = object.AddComponent<D>();
            extra(*dialog);
            container.Instantiator().InjectGameObject(object);
        }
        ui.Register(*dialog);
        dialog->gameObject()->SetActive(false);
        return *dialog;
    }
    template <typename D>
    D& MakeDialog(const std::string& name) {
        return MakeDialog<D>(name, [](D&) {});
    }
    // The leave widget with its button and transparency.
    void FillHud(ExpeditionGameplayDialog& dialog) {
        engine::RectTransform& leave =
            scene.AddRect("Leave", dialog.GetComponent<engine::RectTransform>());
        leave.gameObject()->AddComponent<engine::CanvasGroup>();
        auto* widget = leave.gameObject()->AddComponent<LeaveExpeditionWidget>();
        widget->canvasGroup = leave.gameObject()->GetComponent<engine::CanvasGroup>();
        widget->completeExpeditionButton =
            scene.AddRect("Complete", &leave).gameObject()->AddComponent<Button>();
        dialog.leaveExpeditionWidget = widget;
        engine::RectTransform& boss =
            scene.AddRect("Boss", dialog.GetComponent<engine::RectTransform>());
        auto* bar = boss.gameObject()->AddComponent<BossWidget>();
        bar->healthBar = scene.AddRect("Bar", &boss).gameObject()->AddComponent<ProgressBar>();
        bar->healthBarGhost =
            scene.AddRect("Ghost", &boss).gameObject()->AddComponent<ProgressBar>();
        bar->bossNameText = scene.AddRect("Name", &boss).gameObject()->AddComponent<engine::Text>();
        boss.gameObject()->SetActive(false);  // only the first aggro shows it
        dialog.bossWidget = bar;
    }
    // Header and level texts, the stay button with its label, the leave button.
    void FillResult(ExpeditionResultDialog& dialog) {
        auto* root = dialog.GetComponent<engine::RectTransform>();
        engine::RectTransform& header = scene.AddRect("Header", root);
        dialog.headerText = header.gameObject()->AddComponent<engine::Text>();
        dialog.gameObject()->AddComponent<ExpeditionResultDialogAnimations>()->headerRectTransform =
            &header;
        dialog.levelText = scene.AddRect("Level", root).gameObject()->AddComponent<engine::Text>();
        engine::RectTransform& stay = scene.AddRect("Stay", root);
        dialog.closeButton = stay.gameObject()->AddComponent<Button>();
        dialog.closeButton.Get()->buttonText =
            scene.AddRect("Label", &stay).gameObject()->AddComponent<engine::Text>();
        dialog.leaveButton = scene.AddRect("Leave", root).gameObject()->AddComponent<Button>();
        engine::RectTransform& boss = scene.AddRect("BossResult", root);
        auto* section = boss.gameObject()->AddComponent<ExpeditionBossFightResultWidget>();
        section->bossHealthbar =
            scene.AddRect("Bar", &boss).gameObject()->AddComponent<ProgressBar>();
        section->bossDefeated = scene.AddRect("Defeated", &boss).gameObject();
        section->bossUndefeated = scene.AddRect("Undefeated", &boss).gameObject();
        section->bossNameText =
            scene.AddRect("Name", &boss).gameObject()->AddComponent<engine::Text>();
        dialog.bossFightResultWidget = section;
    }
};

}  // namespace run_end_test
