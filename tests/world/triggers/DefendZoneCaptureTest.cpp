/*
 * Drives a real DefendZone frame by frame with a physics world, a fake UI and a panel that records
 * its calls. The fixture leaves the zone built and given its services but not activated; a test
 * activates it, moves the player with Inside or Away, then steps frames so that the zone can
 * notice. Results come back by three routes: the fields of the panel, the event names gathered by
 * the subscriptions, and the active flags of the two in-zone objects. Engine time and the task
 * scheduler outlive a fixture, so both are reset between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/objectives/IDefendZonePanel.h"
#include "support/RespawningGameplay.h"
#include "support/WorldFrames.h"
#include "ui/UiFixture.h"
#include "ui/core/Dialog.h"
#include "world/triggers/DefendZone.h"

namespace game {
namespace {

// The frame counts in the tests are seconds times 60: 360 frames are 6 s and 120 are 2 s. Changing
// this step changes what each count means.
constexpr float kFrame = 1.0F / 60.0F;

// The panel as the zone drives it, keeping what it was told.
class RecordingPanel : public Dialog, public IDefendZonePanel {
public:
    // Each call adds one entry, key first and then icon, so a second set-up by the zone would show
    // as a second entry instead of overwriting the first.
    void Setup(IDefendZone* zone, const std::string& icon, const std::string& key) override {
        setups.push_back(key + " " + icon);
        shown = zone;
        open = true;
    }
    void SetProgress(float progress) override { lastProgress = progress; }
    void SetActiveState(bool playerInside) override { inside = playerInside; }
    // The body awaits nothing, so the fade itself takes no time once it runs, and the close that
    // follows it can be checked a frame later.
    engine::Task<void> PlaySmoothFade() override {
        ++fades;
        co_return;
    }
    bool IsPanelOpen() const override { return open; }
    void OpenPanel() override { open = true; }
    void ClosePanel() override { open = false; }

    std::vector<std::string> setups;
    IDefendZone* shown = nullptr;
    bool open = false;
    bool inside = false;
    float lastProgress = 0.0F;
    int fades = 0;
};

// A zone of captureTime 10 around the origin with a progress clip, its panel registered with
// the UI, and a player body on the player layer that the test moves in and out.
class DefendZoneCapture : public ::testing::Test {
protected:
    // The order matters: the panel is registered before the zone is constructed with that UI, and
    // the zone is filled in completely before it wakes.
    DefendZoneCapture() : physics(scene.GetWorld()) {
        engine::Time::ResetForTests();
        engine::World& world = scene.GetWorld();
        engine::RectTransform& root = scene.AddRect("DefendZonePanel");
        root.gameObject()->AddComponent<engine::CanvasGroup>();
        panel = root.gameObject()->AddComponent<RecordingPanel>();
        ui.Register(*panel);

        player = world.CreateGameObject("Player");
        player->SetLayer(8);
        // The player's movement collider, as the shipped player has it.
        player->AddComponent<engine::CharacterController>()->SetCenter({0.0F, 1.0F, 0.0F});
        // At x = 20 the player is far beyond the box, which ends at x = 4, so no test begins with
        // an entry it did not ask for.
        Away();

        // Held until the constructor returns, so the zone wakes only after its fields, its
        // services and the five listeners are in place.
        auto dormant = world.Dormant();
        engine::GameObject* object = world.CreateGameObject("Yard");
        zone = object->AddComponent<DefendZone>();
        zone->captureTime = 10.0F;
        zone->dialogLabel = "DEFEND_THE_YARD";
        zone->dialogIcon = "YardIcon";
        // A box standing on the ground around the player's whole body, as scenes place it.
        engine::Transform* centre = world.CreateGameObject("Centre")->transform();
        centre->SetPosition({0.0F, 1.0F, 0.0F});
        zone->triggerData.Center = centre;
        // With the centre at height 1 the box spans -4 to 4 in x and z and 0 to 2 in y. Inside
        // puts the player at (1, 0, 1), well within it.
        zone->triggerData.HalfExtents = {4.0F, 1.0F, 4.0F};
        inZone = world.CreateGameObject("InZone");
        // One object starts off and the other on, so an entry must flip both and an exit must flip
        // both back; completion is different and leaves both off.
        inZone->SetActive(false);
        outOfZone = world.CreateGameObject("OutOfZone");
        zone->objectsToEnableWhenPlayerInZone = {inZone};
        zone->objectsToDisableWhenPlayerInZone = {outOfZone};
        auto clip = std::make_shared<engine::AnimationClip>();
        // Far longer than the few frames the clip test runs, so the clip cannot reach its end
        // there and a speed of 0 means it was frozen.
        clip->length = 100.0F;
        engine::ClipTransition flag;
        flag.clip = engine::AssetRef<engine::AnimationClip>("Flag", clip);
        flag.fadeDuration = 0.0F;
        animation = world.CreateGameObject("Flag")->AddComponent<engine::AnimationPlayer>();
        zone->progressAnimations = {{animation, flag}};
        zone->Construct(ui, gameplay, kind);
        for (const char* event : {"activated", "deactivated", "completed", "enter", "exit"}) {
            Listen(event);
        }
    }
    // Objects go first, while the scene still exists. The scheduler is then emptied so that a task
    // left over from a zone, such as a fade, cannot run in the next test.
    ~DefendZoneCapture() override {
        test_support::DestroyAllObjects(scene.GetWorld());
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    // The first four names pick their event; anything else ends at the exit event, so a new name
    // needs a branch of its own.
    void Listen(const std::string& name) {
        engine::Event<>& event = name == "activated"     ? zone->OnActivated()
                                 : name == "deactivated" ? zone->OnDeactivated()
                                 : name == "completed"   ? zone->OnCompleted()
                                 : name == "enter"       ? zone->OnPlayerEnter()
                                                         : zone->OnPlayerExit();
        // The name is captured by value because the handler outlives this call and its argument.
        subscriptions.emplace_back(event, [this, name] { events.push_back(name); });
    }
    // Moving the body changes nothing by itself; the zone finds out when the next frames run.
    void Inside() { player->transform()->SetPosition({1.0F, 0.0F, 1.0F}); }
    void Away() { player->transform()->SetPosition({20.0F, 0.0F, 0.0F}); }
    void Frames(int count) { test_support::RunWorldFrames(scene.GetWorld(), count, kFrame); }
    // Frames until the zone completes, at most `limit`; the count, or -1.
    int FramesToComplete(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (!zone->gameObject()->ActiveSelf()) {
                return frame;
            }
        }
        return -1;
    }
    // -1 means the player component has no state for the clip yet, which keeps "never started"
    // apart from "frozen" at 0.
    float FlagSpeed() const {
        const engine::AnimationState* state =
            animation->GetState(zone->progressAnimations.front().ClipTransition);
        return state != nullptr ? state->Speed() : -1.0F;
    }

    // Members are built in this order: the physics world and the fake UI both take something from
    // the scene, so it has to stay above them.
    engine::UiTestScene scene;
    engine::PhysicsWorld physics;
    testing::FakeUiManager ui{scene.RootCanvas()};
    test_support::RespawningGameplay gameplay;
    DefendZonePanelKind kind{DialogTypeId::Of<RecordingPanel>()};
    RecordingPanel* panel = nullptr;
    engine::GameObject* player = nullptr;
    DefendZone* zone = nullptr;
    engine::GameObject* inZone = nullptr;
    engine::GameObject* outOfZone = nullptr;
    engine::AnimationPlayer* animation = nullptr;
    std::vector<std::string> events;
    std::vector<engine::ScopedSubscription> subscriptions;
};

// Progress adds up over stays and never falls back: 6 s, out, then 4 s and a frame complete.
TEST_F(DefendZoneCapture, ProgressAddsUpOverStaysAndCompletesTheFrameAfterTheTimeIsFull) {
    Frames(1);
    zone->Activate();
    // The repeated call must change nothing: the panel is set up once and "activated" appears once
    // in the events below.
    zone->Activate();
    EXPECT_EQ(panel->setups, (std::vector<std::string>{"DEFEND_THE_YARD YardIcon"}));
    EXPECT_EQ(panel->shown, zone);
    Inside();
    Frames(360);
    // The tolerance is a little more than one frame, 1/60 s being about 0.017.
    EXPECT_NEAR(zone->CaptureProgress(), 6.0F, 0.02F);
    EXPECT_TRUE(panel->inside);
    EXPECT_TRUE(inZone->ActiveSelf());
    EXPECT_FALSE(outOfZone->ActiveSelf());
    Away();
    // Two seconds outside. Had they counted, the progress would read 8.
    Frames(120);
    EXPECT_NEAR(zone->CaptureProgress(), 6.0F, 0.02F) << "kept, not filled outside";
    EXPECT_FALSE(panel->inside);
    EXPECT_FALSE(inZone->ActiveSelf());
    EXPECT_TRUE(outOfZone->ActiveSelf());
    Inside();
    // 4 s are missing, which is 240 frames; the upper bound leaves room for the frame after the
    // time is full and for rounding.
    const int frames = FramesToComplete(300);
    EXPECT_GE(frames, 240);
    EXPECT_LE(frames, 243) << "4 s and a frame";
    EXPECT_GT(panel->lastProgress, 1.0F - 1e-3F);
    // The player is still inside when the zone completes, yet no second "exit" is raised; the run
    // ends with "deactivated" before "completed".
    EXPECT_EQ(events, (std::vector<std::string>{"activated", "enter", "exit", "enter",
                                                "deactivated", "completed"}));
    EXPECT_FALSE(inZone->ActiveSelf()) << "both in-zone lists end off";
    EXPECT_FALSE(outOfZone->ActiveSelf());
    EXPECT_FALSE(zone->IsActive());
    Frames(1);
    EXPECT_EQ(panel->fades, 1);
    EXPECT_FALSE(panel->open) << "faded, then closed";
}

// The progress clip starts at the first entry, freezes outside and runs again inside.
TEST_F(DefendZoneCapture, TheProgressClipFreezesOutsideAndRunsInside) {
    Frames(1);
    zone->Activate();
    Frames(5);
    EXPECT_EQ(FlagSpeed(), -1.0F) << "not started before the player came";
    Inside();
    Frames(2);
    EXPECT_EQ(FlagSpeed(), 1.0F);
    const float at = animation->GetState(zone->progressAnimations.front().ClipTransition)->Time();
    Away();
    Frames(30);
    EXPECT_EQ(FlagSpeed(), 0.0F);
    // Thirty frames of running would add 0.5 s, ten times the tolerance, so a clip that kept
    // playing would be caught.
    EXPECT_NEAR(animation->GetState(zone->progressAnimations.front().ClipTransition)->Time(), at,
                0.05F)
        << "frozen, not reset";
    Inside();
    Frames(2);
    EXPECT_EQ(FlagSpeed(), 1.0F);
}

// A revived player counts outside and the panel closes until the next sweep finds them.
TEST_F(DefendZoneCapture, ARevivedPlayerCountsOutsideUntilTheNextSweep) {
    Frames(1);
    zone->Activate();
    Inside();
    Frames(3);
    ASSERT_TRUE(zone->IsPlayerInside());
    gameplay.RespawnPlayer();
    // No frame runs between the respawn and these checks, so the zone has to react within the
    // respawn event itself, before any sweep.
    EXPECT_FALSE(zone->IsPlayerInside());
    EXPECT_FALSE(panel->open);
    EXPECT_FALSE(inZone->ActiveSelf());
    Frames(1);
    EXPECT_TRUE(zone->IsPlayerInside()) << "still standing in the box";
    EXPECT_TRUE(panel->open);
}

// Bad input: no centre skips the sweep with one logged error; a negative capture time counts
// as 0, so the first frame inside completes.
TEST_F(DefendZoneCapture, AZoneWithoutCentreNeverFindsThePlayerAndANegativeTimeIsZero) {
    engine::LogCapture log;
    Frames(1);
    const engine::Ref<engine::Transform> centre = zone->triggerData.Center;
    zone->triggerData.Center = nullptr;
    zone->Activate();
    // The player really stands where the box would be, so the missing centre is the one reason for
    // not being found.
    Inside();
    Frames(3);
    EXPECT_FALSE(zone->IsPlayerInside());
    // Three frames have passed with the centre missing, yet the error is counted once, not once a
    // frame.
    EXPECT_EQ(log.Count("[DefendZone] Yard has no box centre"), 1);
    zone->triggerData.Center = centre;
    zone->captureTime = -5.0F;
    EXPECT_LE(FramesToComplete(5), 3);
}

}  // namespace
}  // namespace game
