/*
 * Supplies the fakes and the rig for testing how a run ends, from the last goal met to the player
 * leaving. The fakes mostly count or record calls and leave out their effects, so a test acts on
 * the real dialogs and finisher and then reads public counters such as `payouts` or `pauses`.
 * `RunEndRig` owns the fakes, binds most of them in its container and passes the rest straight to
 * the finisher. Time moves only when a test calls `Step` or `Run`.
 */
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
    ~NoNpcEncounters() override;
    bool HasAnyNpcEncounter() const override { return false; }
    engine::Transform* GetClosestNpcTo(const engine::Vector3&) override { return nullptr; }
};

// Counts pause and resume requests without obeying them: after `PauseGame` the clock still reports
// unpaused, and the callbacks are dropped. A test that wants a paused game sets `paused` itself,
// which keeps "somebody asked for a pause" apart from "the game is paused".
class PausableClock final : public test_support::FakeTimeService {
public:
    ~PausableClock() override;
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
    ~FakeLootHolder() override;
    const std::vector<engine::Ref<LootDrop>>& LootDrops() const override { return lying; }
    // Adding and removing do nothing; `lying` changes through `Drop`, `ForceCollect` or a test
    // that edits it directly.
    void Add(LootDrop&) override {}
    void Remove(LootDrop&) override {}
    void ForceCollect() override;
    void Drop(int count);
    std::vector<engine::Ref<LootDrop>> lying;
    // Counts calls, not drops: it also rises when nothing was lying, as at the end of a normal
    // run.
    int forced = 0;
};

class FakeCollecting final : public IResourceCollecting {
public:
    ~FakeCollecting() override;
    // Neither collect call reports back, so a caller that waits for the callback waits in vain;
    // only `ForceCollect` leaves a trace.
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
    ~FakeRunTally() override;
    IInventoryCollectingTracker& InventoryCollectingTracker() override;
    const std::vector<Equipment>& GetCollectedEquipment() override { return equipment; }
    // Collected and gatherable amounts are the same list here, returned by value, so a caller
    // can't alter the tally through the result.
    CollectedAmounts GetCollectedResources() override { return resources; }
    CollectedAmounts GetCollectedGatherableResources() override { return resources; }
    bool LootMultiplierActive() override { return active; }
    void SetLootMultiplierActive(bool value) override { active = value; }
    // Counts each call and doesn't look at `active`, so a `payouts` of 1 means the leaving asked a
    // single time, whether or not the multiplier was on.
    void CollectMultipliedResources() override { ++payouts; }
    // Never empty by default, so a report that forgot to fill in the resources would differ from
    // it and fail the comparison.
    CollectedAmounts resources{{"wood", 30}};
    std::vector<Equipment> equipment;
    bool active = false;
    int payouts = 0;
};

// Reports itself hidden and without duration, and never runs the callbacks it's given, so nothing
// chained to a curtain takes place in these tests.
class QuietCurtain final : public ILoadingCurtain {
public:
    ~QuietCurtain() override;
    float GetCutoutTransitionDuration() const override { return 0.0F; }
    void ShowCutout(Callback) override {}
    void Show(float, Callback, bool) override {}
    void Hide(float, Callback) override {}
    bool IsVisible() const override { return false; }
};

class FakeGambleChests final : public IWorldGambleChestRepository {
public:
    ~FakeGambleChests() override;
    WorldGambleChestModel& Get(const std::string& id) override;
    // Only counts; there are no chests to forget, since `Get` throws.
    void Clear() override { ++clears; }
    int clears = 0;
};

class RecordingAnalytics final : public test_support::QuietAnalytics {
public:
    ~RecordingAnalytics() override;
    void SendExpeditionCompleted(const ExpeditionCompletedData& data) override {
        // Stores a copy, so the test can read the report after the sender's own data is gone.
        // Completed and failed runs go to separate lists, and an empty list shows that the other
        // report wasn't sent.
        completed.push_back(data);
    }
    void SendExpeditionFailed(const ExpeditionFailedData& data) override { failed.push_back(data); }
    std::vector<ExpeditionCompletedData> completed;
    std::vector<ExpeditionFailedData> failed;
};

class RecordingMusic final : public IMusicController {
public:
    ~RecordingMusic() override;
    void Init() override {}
    void ForceMusicStateExplore() override {}
    void HandleDefeat() override {}
    void HandlePlayerRevive(bool) override {}
    void HandleEnemyAmbush() override {}
    void HandleTruckHitGates() override {}
    // The one music call that leaves a trace here: it tells that the player left from the results.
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
    ~MusicalSounds() override;
    // Points at a member, so the controller is never null and lives exactly as long as this
    // object.
    IMusicController* MusicController() override { return &music; }
    RecordingMusic music;
};

// A run of the real zones and progress (VacationDistrict's last level) with the finisher and
// the result dialog on a headless UI; the HUD, the completed card and the result are real
// dialogs registered with the UI manager.
class RunEndRig {
public:
    // Returns with the HUD open, the result and both cards closed, and the finisher initialised.
    RunEndRig();
    // Raises the scene's `started` event, destroys the world's objects and puts the global time
    // scale back to 1.
    ~RunEndRig();

    // Goals of zero complete at the next refresh, as a met goal does.
    void CompleteRun();

    // One frame of `dt` real seconds, the finisher ticked after the world.
    void Step(float dt);
    // Frames of 1/50 s until `seconds` of real time have passed.
    void Run(float seconds);

    // This and the accessors below follow pointers that the constructor fills in, so they work
    // from its end until the destructor starts.
    Button& Stay() const { return *result->closeButton.Get(); }
    LeaveExpeditionWidget& LeaveWidget() const { return *hud->leaveExpeditionWidget.Get(); }
    Button& CompleteButton() const { return *LeaveWidget().completeExpeditionButton.Get(); }
    Button& Leave() const { return *result->leaveButton.Get(); }
    std::string Header() const { return result->headerText.Get()->GetText(); }
    // Reads x alone; 1 is the header at full size, and a smaller value means it is still popping
    // in.
    float HeaderScale() const { return result->headerText.Get()->transform()->LocalScale().x; }

    // Must stay the first member: `ui` is built from its canvas and `container` from its world,
    // and members are built in order of declaration.
    engine::UiTestScene scene;
    progress_test::ProgressRig run;
    // The fakes are plain members whose addresses reach the container and the finisher by
    // reference, so the rig must not be moved while in use.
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
    // Declared after the services it's bound to, so it's destroyed before them.
    engine::DiContainer container{scene.GetWorld()};
    // The raw pointers to dialogs and scene own nothing: the objects belong to the scene's world,
    // and they dangle once the destructor has destroyed its objects.
    ExpeditionGameplayDialog* hud = nullptr;
    ExpeditionCompletedDialog* completedCard = nullptr;
    BossDefeatedDialog* bossCard = nullptr;
    ExpeditionResultDialog* result = nullptr;
    // A pointer because the finisher can be built only late in the constructor's body, after the
    // dialogs.
    std::unique_ptr<ExpeditionFinisher> finisher;

private:
    template <typename D, typename Extra>
    D& MakeDialog(const std::string& name, Extra extra) {
        D* dialog = nullptr;
        {
            // While this guard lives, the dialog is added, `extra` fills its references and the
            // container injects its services. The inner braces end the guard before `Register`, so
            // by then the dialog is complete; adding parts after that point would be too late.
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect = scene.AddRect(name);
            engine::GameObject& object = *rect.gameObject();
            object.AddComponent<engine::CanvasGroup>();
            dialog = object.AddComponent<D>();
            extra(*dialog);
            container.Instantiator().InjectGameObject(object);
        }
        ui.Register(*dialog);
        // Leaves the dialog closed, so `IsActive` turns true only when something opens it.
        dialog->gameObject()->SetActive(false);
        return *dialog;
    }
    template <typename D>
    D& MakeDialog(const std::string& name) {
        // For dialogs that need no child widgets: the same path with a filler that does nothing.
        return MakeDialog<D>(name, [](D&) {});
    }
    // The leave widget with its button and transparency.
    void FillHud(ExpeditionGameplayDialog& dialog);
    // Header and level texts, the stay button with its label, the leave button.
    void FillResult(ExpeditionResultDialog& dialog);
};

}  // namespace run_end_test
