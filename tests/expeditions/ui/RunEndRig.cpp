/*
 * Wires the run-end dialogs, the finisher and the fakes into one working setup, then drives it
 * frame by frame. The constructor binds every service, builds the container, makes the dialogs,
 * readies the scene and starts the finisher, in that order, because each stage uses the one
 * before. Tests then finish the run with `CompleteRun` and move time with `Step` or `Run`. The
 * time scale and the scene's ready flag outlive a rig, so the destructor puts them back for the
 * next test.
 */
#include "tests/expeditions/ui/RunEndRig.h"

#include <stdexcept>

namespace run_end_test {

NoNpcEncounters::~NoNpcEncounters() = default;

PausableClock::~PausableClock() = default;

FakeLootHolder::~FakeLootHolder() = default;

// Empties the list as well as counting, so a caller that polls `LootDrops` afterwards finds
// nothing lying and can go on.
void FakeLootHolder::ForceCollect() {
    lying.clear();
    ++forced;
}

void FakeLootHolder::Drop(int count) {
    // The new entries are default-made refs with no drop behind them; they serve tests that care
    // how many lie there, not what they are.
    lying.resize(lying.size() + static_cast<std::size_t>(count));
}

FakeCollecting::~FakeCollecting() = default;

FakeRunTally::~FakeRunTally() = default;

IInventoryCollectingTracker& FakeRunTally::InventoryCollectingTracker() {
    // The return type is a reference, so there is no empty value to give back; throwing makes an
    // unexpected call fail the test at once.
    throw std::logic_error("unused");
}

QuietCurtain::~QuietCurtain() = default;

FakeGambleChests::~FakeGambleChests() = default;
WorldGambleChestModel& FakeGambleChests::Get(const std::string&) {
    throw std::logic_error("the run's end reads no gamble chest");
}

RecordingAnalytics::~RecordingAnalytics() = default;

RecordingMusic::~RecordingMusic() = default;

MusicalSounds::~MusicalSounds() = default;

// `ui` takes the root canvas of `scene`, which works because `scene` is declared first in the
// class. The body may use any member, as all of them exist before it starts.
RunEndRig::RunEndRig() : ui(scene.RootCanvas()) {
    container.Bind<ISounds>().To<MusicalSounds>().FromInstance(sounds);
    container.Bind<ILightService>().To<game::testing::FakeLightService>().FromInstance(light);
    container.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
    container.Bind<IExpeditionProgress>().To<ExpeditionProgress>().FromInstance(*run.progress);
    container.Bind<IZonesFacade>().To<ZonesFacade>().FromInstance(run.zones);
    container.Bind<ITimeService>().To<PausableClock>().FromInstance(clock);
    container.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(texts);
    // One `tally` stands behind both this contract and the next, so the amounts reported and the
    // payouts counted come from the same object.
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
    container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(run.rig.configs->service);
    container.Bind<IChestRegistryService>().To<ChestRegistryService>().FromInstance(chestRegistry);
    container.Bind<IUniqueItemRegistryService>().To<UniqueItemRegistryService>().FromInstance(
        uniqueItems);
    container.Bind<INpcEncounterRegistryService>().To<NoNpcEncounters>().FromInstance(
        npcEncounters);
    container.Bind<IAssets>().To<test_support::NoAssets>().FromInstance(run.rig.assets);
    // Has to come after the last binding and before the first `MakeDialog`, which injects each
    // dialog through this container.
    container.Build();

    completedCard = &MakeDialog<ExpeditionCompletedDialog>("ExpeditionCompletedDialog");
    bossCard = &MakeDialog<BossDefeatedDialog>("BossDefeatedDialog");
    // The lambda is called inside `MakeDialog`, before injection, so the dialog already has its
    // header and buttons when its services arrive.
    result = &MakeDialog<ExpeditionResultDialog>(
        "ExpeditionResultDialog", [this](ExpeditionResultDialog& dialog) { FillResult(dialog); });
    // The scene is ready before the HUD's widgets look for the result.
    sceneRoot = scene.AddRect("Scene").gameObject()->AddComponent<Scene>();
    // The scene component gets its services by hand, not from the container, and `Init` follows
    // only once they are set.
    sceneRoot->Construct(scenes, clock, curtain, ui, analytics);
    sceneRoot->Init();
    hud = &MakeDialog<ExpeditionGameplayDialog>(
        "ExpeditionGameplayDialog", [this](ExpeditionGameplayDialog& dialog) { FillHud(dialog); });
    // Runs start with the HUD showing; the tests of the slow-down rely on this when they wait for
    // it to close.
    hud->Open();

    // Built by hand because it takes `loot` and `collecting`, which have no binding in the
    // container. It comes last, when the dialogs are registered with `ui`, and gets its frames
    // from `Step`, not from the scene.
    finisher = std::make_unique<ExpeditionFinisher>(scenes, *run.progress, loot, clock, run.zones,
                                                    collecting, ui, run.rig.saves);
    finisher->Initialize();
}

RunEndRig::~RunEndRig() {
    scenes.started.Raise();  // the ready flag is the process's
    // Objects go while the services they were injected with are still alive; left to the members'
    // own destruction, some of those services would die before the scene.
    test_support::DestroyAllObjects(scene.GetWorld());
    finisher.reset();
    // The time scale is global. A test that ended with time stopped at 0 would otherwise hand a
    // frozen clock to the next one.
    engine::Time::SetTimeScale(1.0F);
}

void RunEndRig::CompleteRun() {
    // Zeroes only the kill and chest goals; items put in `itemsToCollect` stay as goals. The
    // strategy is set before `Setup` reads the level, and `Refresh` then judges the new goals. The
    // strategy is the regular one even when the current zone was set to a boss fight, so such a
    // test relies on the zone's expedition type alone.
    run.level.enemyKillsCount = 0;
    run.level.equipmentChestsCount = 0;
    run.progress->SetStrategy<RegularExpeditionStrategy>();
    run.progress->Setup(&run.level);
    run.progress->Refresh();
}

void RunEndRig::Step(float dt) {
    // The world moves first, so the finisher reacts to the state of this same frame and not of the
    // previous one.
    scene.Step(dt);
    finisher->Tick();
}

void RunEndRig::Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.2 s gives 10.5, cut to 10 frames. Without it, a
    // product that falls just under a whole number in float would lose a frame.
    const int frames = static_cast<int>((seconds * 50.0F) + 0.5F);
    for (int i = 0; i < frames; ++i) {
        Step(0.02F);
    }
}

void RunEndRig::FillHud(ExpeditionGameplayDialog& dialog) {
    // Parented to the dialog's own rect, so hiding the dialog hides the widget with it.
    engine::RectTransform& leave =
        scene.AddRect("Leave", dialog.GetComponent<engine::RectTransform>());
    leave.gameObject()->AddComponent<engine::CanvasGroup>();
    auto* widget = leave.gameObject()->AddComponent<LeaveExpeditionWidget>();
    // Links the group added just above; tests read the widget's transparency through this
    // reference.
    widget->canvasGroup = leave.gameObject()->GetComponent<engine::CanvasGroup>();
    widget->completeExpeditionButton =
        scene.AddRect("Complete", &leave).gameObject()->AddComponent<Button>();
    dialog.leaveExpeditionWidget = widget;
    engine::RectTransform& boss =
        scene.AddRect("Boss", dialog.GetComponent<engine::RectTransform>());
    auto* bar = boss.gameObject()->AddComponent<BossWidget>();
    bar->healthBar = scene.AddRect("Bar", &boss).gameObject()->AddComponent<ProgressBar>();
    bar->healthBarGhost = scene.AddRect("Ghost", &boss).gameObject()->AddComponent<ProgressBar>();
    bar->bossNameText = scene.AddRect("Name", &boss).gameObject()->AddComponent<engine::Text>();
    boss.gameObject()->SetActive(false);  // only the first aggro shows it
    dialog.bossWidget = bar;
}

void RunEndRig::FillResult(ExpeditionResultDialog& dialog) {
    auto* root = dialog.GetComponent<engine::RectTransform>();
    engine::RectTransform& header = scene.AddRect("Header", root);
    dialog.headerText = header.gameObject()->AddComponent<engine::Text>();
    dialog.gameObject()->AddComponent<ExpeditionResultDialogAnimations>()->headerRectTransform =
        &header;
    dialog.levelText = scene.AddRect("Level", root).gameObject()->AddComponent<engine::Text>();
    engine::RectTransform& stay = scene.AddRect("Stay", root);
    // The stay button is the dialog's `closeButton`, so staying in the run and closing the dialog
    // are the same act; `RunEndRig::Stay` returns this one.
    dialog.closeButton = stay.gameObject()->AddComponent<Button>();
    dialog.closeButton.Get()->buttonText =
        scene.AddRect("Label", &stay).gameObject()->AddComponent<engine::Text>();
    dialog.leaveButton = scene.AddRect("Leave", root).gameObject()->AddComponent<Button>();
    // The boss section gets its bar, both outcome objects and its name text even though most runs
    // have no boss, so none of its references is left unset.
    engine::RectTransform& boss = scene.AddRect("BossResult", root);
    auto* section = boss.gameObject()->AddComponent<ExpeditionBossFightResultWidget>();
    section->bossHealthbar = scene.AddRect("Bar", &boss).gameObject()->AddComponent<ProgressBar>();
    section->bossDefeated = scene.AddRect("Defeated", &boss).gameObject();
    section->bossUndefeated = scene.AddRect("Undefeated", &boss).gameObject();
    section->bossNameText = scene.AddRect("Name", &boss).gameObject()->AddComponent<engine::Text>();
    dialog.bossFightResultWidget = section;
}

}  // namespace run_end_test
