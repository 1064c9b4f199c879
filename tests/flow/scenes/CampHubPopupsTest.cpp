/*
 * Plays the shipped camp from entering the hub to pressing its popups, and checks what the player
 * sees: damage numbers and health bars, the yard gate, and the shed door's tap lock. The fixture
 * stores the player's records before the session starts, then finds scene objects by name or id.
 * Lock tests enter through one helper that fills the shared `shed`, `taps` and `tapDialog`
 * pointers, counts completions and stands the player at the door. Progress is made by stepping
 * frames, so most results are waited for with a frame limit and not read at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "audiofx/camera/CameraBehaviour.h"
#include "audiofx/tweening/BaseTapAnimationWidget.h"
#include "audiofx/tweening/TapAnimationDialog.h"
#include "audiofx/tweening/TapAnimationSequence.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorHealthbarDisplay.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyServices.h"
#include "config/IConfigsService.h"
#include "config/records/TapAnimationConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/PhysicsWalkabilityProbe.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/states/IGameStateMachine.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/ModularPopupKinds.h"
#include "ui/world/WorldDialog.h"
#include "ui/world/WorldSpaceDialog.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
namespace {

constexpr const char* kWoodPile = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a101";
constexpr const char* kScrapCar = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a103";
constexpr const char* kShedLock = "3de6f655-b66b-444a-9dbc-d2ed10c767a5";
// The camp's story up to the yard's treasure.
const std::vector<std::string> kCampStory = {
    "9a70fb47-9290-4312-b302-65202970b5a4", "3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64",
    "af1a71fd-4bd8-4aab-bad7-3896b37bd1b6", "d142e005-b0a6-4394-a99f-3cc34d3d2d11",
    "d2698a0e-77d7-4504-b616-dd8727d606d2", "bf3fdd6b-8b5c-4ca2-b5e1-5692b16c1f2e"};

// Answers the grid as the scene's physics does and keeps where it was asked, so a test sees
// which ground a rescan covered.
class RescanRecorder final : public engine::IWalkabilityProbe {
public:
    explicit RescanRecorder(const engine::PhysicsWorld& physics) : physics_(physics) {}
    // The real physics probe still gives the answer, so recording leaves the grid's result
    // unchanged.
    bool IsBlocked(const engine::CellVolume& volume, std::uint32_t layerMask) const override {
        asked.push_back(volume.center);
        return physics_.IsBlocked(volume, layerMask);
    }
    // Some ground was scanned again, and all of it lies within `reach` of `around`.
    bool RescannedOnlyAround(const engine::Vector3& around, float reach) const {
        // An empty record has to fail explicitly, because `all_of` over nothing is true. The reach
        // is a square on the ground and ignores height: with a reach of 8.5, a cell 8 away in x
        // and 8 in z passes although it is about 11.3 away in a straight line.
        return !asked.empty() && std::all_of(asked.begin(), asked.end(), [&](auto& cell) {
            return std::abs(cell.x - around.x) <= reach && std::abs(cell.z - around.z) <= reach;
        });
    }

    // Mutable because `IsBlocked` is const in the interface and still has to note the question.
    mutable std::vector<engine::Vector3> asked;

private:
    engine::PhysicsWalkabilityProbe physics_;
};

// The camp as shipped, for a player past the tutorial, with the player's template standing on a
// ground far from the popups.
class CampHubPopups : public session_test::HubStage {
protected:
    // Records are stored before a test calls `session->Start()`. A test that needs another player
    // stores it again, also before the start.
    CampHubPopups() {
        StoreEveryRecord();
        StoreHubPlayer();
    }

    void EnterHub() {
        // A fatal assertion only returns from this helper, not from the test, which is why callers
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(RunUntilState("HarvestingState")) << Errors();
        PlacePlayer({0.0F, 0.0F, -30.0F});
    }
    // Searches switched-off objects too, so a hidden gate or effect can be found and its state
    // checked. The first object of that name wins and a missing one gives null, so the name should
    // be unique in the loaded scenes.
    engine::GameObject* Named(const std::string& name) {
        for (engine::Transform* found :
             session->World().FindObjectsOfType<engine::Transform>(true)) {
            if (found->gameObject()->Name() == name) {
                return found->gameObject();
            }
        }
        return nullptr;
    }
    // A part of the shed door: other screens hold objects of the same names.
    engine::GameObject* ShedPart(const std::string& name) {
        engine::GameObject* door = Named("ShedDoor");
        engine::Transform* part = door != nullptr ? door->transform()->Find(name) : nullptr;
        return part != nullptr ? part->gameObject() : nullptr;
    }
    // The name is that of the object carrying the display, not of the popup itself. The result is
    // null when no display matches or when its popup is of another kind.
    DefaultBaseModularPopup* PopupOf(const std::string& name) {
        for (ModularPopupDisplay* display :
             session->World().FindObjectsOfType<ModularPopupDisplay>(true)) {
            if (display->gameObject()->Name() == name) {
                return dynamic_cast<DefaultBaseModularPopup*>(display->ModularPopup());
            }
        }
        return nullptr;
    }
    // From now on the scene's grid answers through a recorder.
    std::shared_ptr<RescanRecorder> RecordRescans() {
        // Call this right before the action under test: the record starts empty, so whatever it
        // holds later was scanned after this point. The grid and the test share the recorder. A
        // missing grid or physics world adds a failure and returns null, which the caller must
        // check before use.
        engine::NavigationSystem* grid = engine::NavigationSystem::Active();
        const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(session->World());
        if (grid == nullptr || physics == nullptr) {
            ADD_FAILURE() << "the camp has no grid over its physics";
            return nullptr;
        }
        auto recorder = std::make_shared<RescanRecorder>(*physics);
        grid->SetWalkabilityProbe(recorder);
        return recorder;
    }
    ResourceBehaviour* Resource(const std::string& id) {
        for (ResourceBehaviour* resource :
             session->World().FindObjectsOfType<ResourceBehaviour>(true)) {
            if (resource->Id == id) {
                return resource;
            }
        }
        return nullptr;
    }
    // Goes through the scene's pools, switched-off ones included, but collects only elements that
    // are active. Elements resting in a pool are therefore left out, and an empty result means
    // nothing of that type is on show.
    template <typename T>
    std::vector<T*> ShownFromPool() {
        std::vector<T*> shown;
        for (FloatingInfoPool* pool : session->World().FindObjectsOfType<FloatingInfoPool>(true)) {
            for (T* element : pool->gameObject()->GetComponentsInChildren<T>(false)) {
                shown.push_back(element);
            }
        }
        return shown;
    }

    // The shed door's lock in the entered hub, its completions counted.
    void EnterHubAtTheShedDoor() {
        // Starts the session itself, so records must be stored before this call and a test must
        // not start the session again.
        session->Start();
        ASSERT_NO_FATAL_FAILURE(EnterHub());
        shed = Named("ShedDoor");
        taps = shed->GetComponentInChildren<TapAnimationSequence>(true);
        ASSERT_NE(taps, nullptr);
        // Kept in a member so that counting goes on for the whole test, after this helper has
        // returned.
        completed =
            engine::ScopedSubscription(taps->OnEndAnimationsCompleted(), [this] { ++completions; });
        tapDialog = SceneUi().GetDialog<TapAnimationDialog>();
        ASSERT_NE(tapDialog, nullptr) << "the camp's UI carries the tap dialog";
        Stand(shed->transform()->Position());
    }
    // Taps on the lock, two frames each, until the shown progress reaches the goal.
    void TapUntil(float progress) {
        // Press and release fall in separate frames, so that the scene runs once with the finger
        // down. The limit of 200 taps, or 400 frames, turns a lock that makes no progress into a
        // failed assertion instead of an endless loop.
        for (int tap = 0; tap < 200 && Shown() < progress; ++tap) {
            engine::Input::BeginTouch(0, {540.0F, 600.0F});
            Frames(1);
            engine::Input::EndTouch(0);
            Frames(1);
        }
        ASSERT_GE(Shown(), progress) << Errors();
    }
    // Taps on the lock, two frames each, while its sequence runs; the number of taps.
    int TapWhileTheLockHolds() {
        // Returns how many taps it took, which a test can compare with other per-tap counts. At
        // the limit of 200 it returns with the sequence still running, so callers check for
        // themselves that the lock opened.
        int touches = 0;
        for (; touches < 200 && taps->IsActive(); ++touches) {
            engine::Input::BeginTouch(0, {540.0F, 600.0F});
            Frames(1);
            engine::Input::EndTouch(0);
            Frames(1);
        }
        return touches;
    }
    // The progress the lock's widget shows.
    float Shown() const {
        const BaseTapAnimationWidget* widget = tapDialog->CurrentWidget();
        // Without a widget the result is -1, below the goals the tests use, so a missing widget
        // reads as progress not reached.
        return widget != nullptr ? widget->CurrentProgress() : -1.0F;
    }
    // Starts the sequence directly, without the popup. The order is fixed: the dialog has to open
    // before its tutorial button can be clicked, and the widget is awaited after that click. On
    // return the lock is ready for taps.
    void StartTapping() {
        taps->StartAction();
        ASSERT_TRUE(session->RunUntil([&] { return tapDialog->IsActive(); }, 300, kFrame))
            << Errors();
        tapDialog->tutorialButton->ForceClick();
        ASSERT_TRUE(
            session->RunUntil([&] { return tapDialog->CurrentWidget() != nullptr; }, 300, kFrame))
            << Errors();
    }

    // These pointers stay null until `EnterHubAtTheShedDoor` fills them. The objects belong to the
    // running scene, not to the fixture.
    engine::GameObject* shed = nullptr;
    TapAnimationSequence* taps = nullptr;
    TapAnimationDialog* tapDialog = nullptr;
    int completions = 0;
    // Declared after `completions`, so it is destroyed first and the callback cannot touch a
    // counter that is gone.
    engine::ScopedSubscription completed;
};

TEST_F(CampHubPopups, HitsShowNumbersAndABarFromTheScenesPoolAndTheCarSaysItsLevel) {
    session->Start();
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    ResourceBehaviour* pile = Resource(kWoodPile);
    ResourceBehaviour* car = Resource(kScrapCar);
    ASSERT_NE(pile, nullptr);
    ASSERT_NE(car, nullptr);

    // A hit of 12 gives one number reading 12, and the bar then shows 33, what is left of 45.
    pile->GetHarvestingHit(*pile, HarvestingHitInfo{1, 12});
    const std::vector<FloatingDamageInfo*> numbers = ShownFromPool<FloatingDamageInfo>();
    ASSERT_EQ(numbers.size(), 1U);
    EXPECT_EQ(numbers[0]->Text(), "12");
    FloatingHealthbar* bar = pile->ShownHealthbar();
    ASSERT_NE(bar, nullptr);
    // Comparing with a one-element list checks two things at once: exactly one bar is on show, and
    // it is the pile's own.
    EXPECT_EQ(ShownFromPool<FloatingHealthbar>(), std::vector<FloatingHealthbar*>{bar});
    EXPECT_EQ(bar->ShownHealth(), 33);

    // Two hits of the same strength leave the car at 60 health and raise a single hint naming the
    // 2.
    car->GetHarvestingHit(*pile, HarvestingHitInfo{1, 12});
    car->GetHarvestingHit(*pile, HarvestingHitInfo{1, 12});
    const std::vector<FloatingInfo*> hints = ShownFromPool<FloatingInfo>();
    ASSERT_EQ(hints.size(), 1U) << "one hint per object at a time";
    EXPECT_NE(hints[0]->Text().find('2'), std::string::npos) << hints[0]->Text();
    EXPECT_EQ(car->CurrentHealth(), 60);

    Frames(60 * 3);  // the bar fades 2 s after the last hit; the texts are long gone
    EXPECT_EQ(pile->ShownHealthbar(), nullptr);
    EXPECT_TRUE(ShownFromPool<FloatingHealthbar>().empty());
    EXPECT_TRUE(ShownFromPool<FloatingDamageInfo>().empty());
    EXPECT_TRUE(ShownFromPool<FloatingInfo>().empty());
}

// A walker from the running game's pool, hit through the damage facade: its bar shows from the
// scene's pool and follows it, and fades once the fight has been over for a while.
TEST_F(CampHubPopups, AWalkersBarShowsWhenItIsHitAndFadesAfterTheFight) {
    session->Start();
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    // Taking an enemy is a task that finishes over later frames, so the result is read only once
    // it reports completion.
    engine::Task<ActorEnemy*> take = Project<IEnemyFacade>().Pool().TakeEnemy(
        EnemyType::Walker, 1, engine::Vector3{-5.5F, 0.0F, -5.5F}, {});
    ASSERT_TRUE(session->RunUntil([&] { return take.IsCompleted(); }, 120, kFrame));
    ActorEnemy* walker = take.Result();
    ASSERT_NE(walker, nullptr);
    auto* display = walker->GetComponent<ActorHealthbarDisplay>();
    ASSERT_NE(display, nullptr) << "the shipped walker carries a bar";
    EXPECT_EQ(display->Healthbar(), nullptr) << "no bar before a hit";

    auto& damage = Project<IDamageFacade>();
    damage.ApplyDamage(DamageArgs(1, nullptr, walker->Damageable()));
    Frames(60);
    // The second hit comes 60 frames after the first. The bar is checked 90 frames later, 150
    // frames or 2.5 s after the first hit, so its still being there shows that the second hit
    // restarted the 2 s wait.
    damage.ApplyDamage(DamageArgs(1, nullptr, walker->Damageable()));
    ASSERT_TRUE(walker->Alive());
    FloatingHealthbar* bar = display->Healthbar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ShownFromPool<FloatingHealthbar>(), std::vector<FloatingHealthbar*>{bar});
    EXPECT_EQ(bar->ShownHealth(), walker->CurrentHealth());

    Frames(90);  // 1.5 s after the last hit: still there
    EXPECT_EQ(display->Healthbar(), bar);
    Frames(60 * 2);  // past its 2 s and the fade
    EXPECT_EQ(display->Healthbar(), nullptr);
    EXPECT_TRUE(ShownFromPool<FloatingHealthbar>().empty());
    // The walker has to be alive at the end, or the bar might have gone because its owner died and
    // not because the fight was over.
    EXPECT_TRUE(walker->Alive());
}

TEST_F(CampHubPopups, TheYardGateOpensFromItsPopupAndStaysOpenAfterAReboot) {
    session->Start();
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    DefaultBaseModularPopup* popup = PopupOf("YardGate");
    ASSERT_NE(popup, nullptr) << Errors();
    // A popup without a parent gives null here, so the check below fails cleanly instead of
    // following a null pointer.
    auto* layer = dynamic_cast<WorldSpaceDialog*>(
        popup->transform()->Parent() != nullptr
            ? popup->transform()->Parent()->GetComponent<WorldSpaceDialog>()
            : nullptr);
    EXPECT_NE(layer, nullptr) << "the popup hangs in the world-space layer";
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    EXPECT_TRUE(Named("ClosedGate")->ActiveSelf());
    EXPECT_FALSE(Named("OpenGate")->ActiveSelf());

    Stand(Named("YardGate")->transform()->Position());
    ASSERT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(popup->titleText->GetText(), "Yard gate");
    EXPECT_EQ(popup->PrimaryButton()->GetText(), "Open");
    popup->PrimaryButton()->ForceClick();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    EXPECT_FALSE(Named("ClosedGate")->ActiveSelf());
    EXPECT_TRUE(Named("OpenGate")->ActiveSelf());
    Stand({0.0F, 0.0F, -30.0F});
    // The open gate has to reach the save before the reboot, because the checks after it rely on
    // what was stored.
    SaveAndWait();

    Project<IGameStateMachine>().RebootGame();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    Frames(5);
    // Looked up by name again, since the reboot loads the hub anew and pointers taken before it no
    // longer count.
    EXPECT_FALSE(Named("ClosedGate")->ActiveSelf());
    EXPECT_TRUE(Named("OpenGate")->ActiveSelf());
}

// The gate's press also raises its dust, shakes the camera and swings the gate; only once the
// swing has ended is the ground around the gate scanned again.
TEST_F(CampHubPopups, TheYardGatesPressRaisesDustShakesTheCameraAndRescansAfterTheSwing) {
    session->Start();
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    DefaultBaseModularPopup* popup = PopupOf("YardGate");
    auto* dust = Named("GateDust");
    auto* camera = dynamic_cast<CameraBehaviour*>(ICameraBehaviour::Instance());
    ASSERT_TRUE(popup != nullptr && dust != nullptr) << Errors();
    ASSERT_TRUE(camera != nullptr && camera->Camera() != nullptr);
    EXPECT_FALSE(dust->ActiveSelf());
    const engine::Vector3 gate = Named("YardGate")->transform()->Position();
    // A step off the gate's middle, inside its trigger: the shake grows with the distance.
    Stand(gate + engine::Vector3(0.0F, 0.0F, 1.5F));
    ASSERT_TRUE(popup->gameObject()->ActiveSelf());
    // A few frames let the camera settle after the player's move, so that `rest` is a still
    // position and later movement comes from the shake.
    Frames(5);
    const engine::Vector3 rest = camera->Camera()->transform()->LocalPosition();
    std::shared_ptr<RescanRecorder> rescans = RecordRescans();
    ASSERT_NE(rescans, nullptr);

    popup->PrimaryButton()->ForceClick();
    EXPECT_TRUE(dust->ActiveSelf());
    EXPECT_TRUE(dust->GetComponent<engine::ParticleSystem>()->IsPlaying());
    float farthest = 0.0F;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        // Keeps the largest distance over 12 frames, because a shaking camera can pass close to
        // its rest position on any single frame.
        farthest = std::max(farthest, engine::Vector3::Distance(
                                          camera->Camera()->transform()->LocalPosition(), rest));
    }
    EXPECT_GT(farthest, 1e-4F) << "the press shakes the camera";
    EXPECT_TRUE(rescans->asked.empty()) << "the gate is still swinging";
    EXPECT_TRUE(session->RunUntil([&] { return !rescans->asked.empty(); }, 90, kFrame))
        << "the swing's end rescans";
    EXPECT_TRUE(rescans->RescannedOnlyAround(gate, 8.5F));
}

// The lock tapped open lets the shed's door swing: the ground around the door is scanned again.
TEST_F(CampHubPopups, TheShedDoorsOpenedLockRescansTheGroundAroundTheDoor) {
    ASSERT_NO_FATAL_FAILURE(EnterHubAtTheShedDoor());
    Frames(2);
    std::shared_ptr<RescanRecorder> rescans = RecordRescans();
    ASSERT_NE(rescans, nullptr);
    // With no sequence running, this completes the lock at once, without the dialog or taps, and
    // the completion is already counted on the next line.
    taps->AutoComplete();
    ASSERT_EQ(completions, 1);
    Frames(2);
    EXPECT_TRUE(rescans->RescannedOnlyAround(shed->transform()->Position(), 8.5F));
}

TEST_F(CampHubPopups, TheShedDoorsPopupStartsItsTapAnimation) {
    session->Start();
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    DefaultBaseModularPopup* popup = PopupOf("ShedDoor");
    ASSERT_NE(popup, nullptr) << Errors();
    // This local hides the fixture's `taps`, which stays null here because the test does not enter
    // through `EnterHubAtTheShedDoor`.
    auto* taps = Named("ShedDoor")->GetComponentInChildren<TapAnimationSequence>(true);
    ASSERT_NE(taps, nullptr);
    Stand(Named("ShedDoor")->transform()->Position());
    ASSERT_TRUE(popup->gameObject()->ActiveSelf());
    popup->PrimaryButton()->ForceClick();
    EXPECT_TRUE(taps->IsActive());
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    taps->CancelSequence();  // a running sequence holds the player at the door
    Stand({0.0F, 0.0F, -30.0F});
    Stand(Named("ShedDoor")->transform()->Position());
    EXPECT_TRUE(popup->gameObject()->ActiveSelf()) << "the next visit offers it again";
}

TEST_F(CampHubPopups, TheShedDoorsLockIsTappedOpen) {
    ASSERT_NO_FATAL_FAILURE(EnterHubAtTheShedDoor());
    DefaultBaseModularPopup* popup = PopupOf("ShedDoor");
    ASSERT_NE(popup, nullptr) << Errors();
    popup->PrimaryButton()->ForceClick();
    ASSERT_TRUE(taps->IsActive()) << Errors();
    // The dialog opens only after the player has been brought to the tap spot, so once it is
    // active the position can be compared with that spot.
    ASSERT_TRUE(session->RunUntil([&] { return tapDialog->IsActive(); }, 300, kFrame)) << Errors();
    const engine::Vector3 spot = Named("TapSpot")->transform()->Position();
    EXPECT_NEAR(player->transform()->Position().x, spot.x, 0.025F);
    EXPECT_NEAR(player->transform()->Position().z, spot.z, 0.025F);
    EXPECT_FALSE(SceneUi().GetDialog<GameplayDialog>()->IsActive()) << "the HUD steps aside";
    EXPECT_FALSE(ShedPart("ClosedSign")->ActiveSelf());

    tapDialog->tutorialButton->ForceClick();
    ASSERT_TRUE(
        session->RunUntil([&] { return tapDialog->CurrentWidget() != nullptr; }, 60, kFrame))
        << Errors();
    const auto& felt = session->Host().Haptics().Plays();
    // `felt` refers to the live list, which goes on growing. The size before the taps is taken off
    // later, so that only bumps from the lock are counted.
    const std::size_t feltBefore = felt.size();
    const int touches = TapWhileTheLockHolds();
    EXPECT_FALSE(taps->IsActive()) << "the taps filled the lock";
    ASSERT_EQ(felt.size() - feltBefore, static_cast<std::size_t>(touches)) << "one bump a tap";
    EXPECT_EQ(felt.back().preset, "mediumImpact");
    EXPECT_FALSE(ShedPart("Lock")->ActiveSelf());
    // The sequence turns inactive with the last tap, but the completion may follow some frames
    // later, so it is waited for separately.
    ASSERT_TRUE(session->RunUntil([&] { return completions > 0; }, 120, kFrame));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(SceneUi().GetDialog<GameplayDialog>()->IsActive());
    EXPECT_TRUE(session->RunUntil([&] { return !tapDialog->IsActive(); }, 120, kFrame))
        << "the widget's unlock clip closes the dialog";
}

TEST_F(CampHubPopups, ALockWhoseTemplateHasNoTapWidgetSaysSoAndShowsNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterHubAtTheShedDoor());
    // Changes the loaded configs in place, and all of them, so it does not matter which one the
    // lock uses. This must happen before the press, since the template is read when the widget is
    // made.
    for (const auto& config : Project<IConfigsService>().GetAllTapAnimationConfigs()) {
        // A template that loads but carries no tap widget.
        const_cast<TapAnimationConfig&>(*config).viewTemplate = "Effects_HitSpark";
    }
    PopupOf("ShedDoor")->PrimaryButton()->ForceClick();
    ASSERT_TRUE(session->RunUntil([&] { return tapDialog->IsActive(); }, 300, kFrame)) << Errors();
    tapDialog->tutorialButton->ForceClick();
    ASSERT_TRUE(session->RunUntil(
        [&] { return log.Contains(engine::LogLevel::Error, "Widget for tap animation by id"); }, 60,
        kFrame));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, " is null"));
    EXPECT_EQ(tapDialog->CurrentWidget(), nullptr);
    EXPECT_EQ(tapDialog->widgetHolder->ChildCount(), 0) << "the copy without a widget is gone";
    EXPECT_TRUE(tapDialog->IsActive()) << "the dialog stays open without a widget";
    // With no widget there is nothing to tap, so the test ends the sequence itself.
    taps->CancelSequence();
}

TEST_F(CampHubPopups, ACancelledLockRestoresTheDoorAndTheHudAndAutoCompletesOnce) {
    ASSERT_NO_FATAL_FAILURE(EnterHubAtTheShedDoor());
    taps->StartAction();
    // The second start changes nothing and only logs the message counted below.
    taps->StartAction();
    EXPECT_EQ(log.Count("Tap animation sequence is already started"), 1);
    ASSERT_TRUE(session->RunUntil([&] { return tapDialog->IsActive(); }, 300, kFrame)) << Errors();
    taps->AutoComplete();
    EXPECT_EQ(completions, 0) << "a running sequence is finished by the player";

    taps->CancelSequence();
    Frames(30);
    EXPECT_FALSE(taps->IsActive());
    EXPECT_FALSE(tapDialog->IsActive());
    EXPECT_TRUE(ShedPart("ClosedSign")->ActiveSelf());
    EXPECT_TRUE(ShedPart("Lock")->ActiveSelf());
    EXPECT_TRUE(SceneUi().GetDialog<GameplayDialog>()->IsActive());
    EXPECT_EQ(completions, 0) << "a cancellation is no completion";

    // The same call that did nothing during the sequence completes the lock now that it is idle
    // again, which also shows that a cancelled lock can still be opened.
    taps->AutoComplete();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ShedPart("ClosedSign")->ActiveSelf());
}

TEST_F(CampHubPopups, AWalkerAtTheDoorCancelsTheTapsRestoresTheDoorAndRewindsItsClips) {
    ASSERT_NO_FATAL_FAILURE(EnterHubAtTheShedDoor());
    ASSERT_NO_FATAL_FAILURE(StartTapping());
    // Some progress is needed first, so that the door's clip has moved and has something to
    // rewind.
    ASSERT_NO_FATAL_FAILURE(TapUntil(0.3F));
    ASSERT_FALSE(taps->targetLoopTuples.empty());
    const AnimancerClipTuple& doorLoop = taps->targetLoopTuples.front();
    engine::AnimationState* loop = doorLoop.AnimationPlayer->GetState(doorLoop.ClipTransition);
    ASSERT_NE(loop, nullptr) << "the door's loop follows the taps";

    engine::GameObject* check = Named("EnemyCheck");
    ASSERT_NE(check, nullptr);
    // The task is not waited for: the enemy's arrival shows in the sequence ending, which must
    // happen within 30 frames.
    engine::Task<ActorEnemy*> walker = Project<IEnemyFacade>().Pool().TakeEnemy(
        EnemyType::Walker, 1, check->transform()->Position(), {});
    ASSERT_TRUE(session->RunUntil([&] { return !taps->IsActive(); }, 30, kFrame))
        << "an enemy at the door ends the taps";
    Frames(2);
    EXPECT_FALSE(tapDialog->IsActive());
    EXPECT_TRUE(ShedPart("ClosedSign")->ActiveSelf());
    EXPECT_TRUE(ShedPart("Lock")->ActiveSelf());
    EXPECT_TRUE(SceneUi().GetDialog<GameplayDialog>()->IsActive());
    EXPECT_LT(loop->Speed(), 0.0F) << "the door's clip runs back to closed";
    EXPECT_EQ(completions, 0);
}

TEST_F(CampHubPopups, AStaticLockKeepsItsProgressAcrossACancel) {
    ASSERT_NO_FATAL_FAILURE(EnterHubAtTheShedDoor());
    // Set before the sequence starts, so that the whole run is played with static progress.
    taps->isProgressStatic = true;
    ASSERT_NO_FATAL_FAILURE(StartTapping());
    ASSERT_NO_FATAL_FAILURE(TapUntil(0.4F));
    Frames(60);  // the shown value eases onto the tapped one
    const float reached = Shown();
    Frames(60);
    EXPECT_FLOAT_EQ(Shown(), reached) << "a static lock does not decay";
    taps->CancelSequence();
    Frames(5);
    EXPECT_FALSE(tapDialog->IsActive());

    ASSERT_NO_FATAL_FAILURE(StartTapping());
    Frames(60);
    // The dialog was closed and opened again in between, so the value comes from the lock's kept
    // progress. The 60 frames let the display ease up to it, and the small tolerance covers what
    // remains of that easing.
    EXPECT_NEAR(Shown(), reached, 1e-3F) << "the taps resume where they stopped";
    taps->CancelSequence();
}

TEST_F(CampHubPopups, ALockWithoutATapSpotWalksThePlayerOntoTheDoorItself) {
    ASSERT_NO_FATAL_FAILURE(EnterHubAtTheShedDoor());
    // Clears the reference to the tap spot, so the sequence falls back to its own transform. The
    // position is therefore compared with `taps->transform()` and not with the shed door's root.
    taps->targetTransform = {};
    taps->StartAction();
    ASSERT_TRUE(session->RunUntil([&] { return tapDialog->IsActive(); }, 300, kFrame)) << Errors();
    EXPECT_EQ(log.Count("Target transform is not assigned, using current transform instead"), 1);
    const engine::Vector3 door = taps->transform()->Position();
    EXPECT_NEAR(player->transform()->Position().x, door.x, 0.025F);
    EXPECT_NEAR(player->transform()->Position().z, door.z, 0.025F);
    taps->CancelSequence();
}

TEST_F(CampHubPopups, AfterTheYardsTreasureTheShedsLockIsTheObjectiveItsTapsComplete) {
    // Replaces the player stored by the fixture's constructor with one who has the earlier
    // objectives behind them. It has to come before the next line, which starts the session.
    StoreHubPlayer(kCampStory);
    ASSERT_NO_FATAL_FAILURE(EnterHubAtTheShedDoor());
    IObjectiveSystem& objectives = Project<IObjectiveSystem>();
    ASSERT_TRUE(session->RunUntil(
        [&] {
            // There may be no current objective for some frames, so null counts as not there yet.
            const Objective* current = objectives.GetCurrentObjective();
            return current != nullptr && current->Id() == kShedLock;
        },
        300, kFrame))
        << Errors();
    EXPECT_FALSE(objectives.IsObjectiveCompleted(kShedLock));
    ASSERT_NO_FATAL_FAILURE(StartTapping());
    TapWhileTheLockHolds();
    ASSERT_TRUE(session->RunUntil([&] { return completions > 0; }, 120, kFrame)) << Errors();
    EXPECT_TRUE(objectives.IsObjectiveCompleted(kShedLock));
    const auto& done = Project<ISaveDataService>().GetCurrentMapData().completedObjectives;
    // Counting instead of searching also catches an objective that was recorded twice.
    EXPECT_EQ(std::count(done.begin(), done.end(), kShedLock), 1);
}

}  // namespace
}  // namespace game
