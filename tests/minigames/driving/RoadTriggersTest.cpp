/*
 * Drives a car past the road's gates and its end trigger, and checks what each sets off. The gates
 * run on a bare transform as their car, while the end of the road uses the rig's real car, moved
 * by hand and followed by one frame. The trigger passes a completion callback to the cinematics
 * double, and a test calls that callback to play the cinematic's end. From there the two
 * companions on the trigger's object act: one counts and saves the level, the other asks the state
 * double for the next scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyAnimation.h"
#include "minigames/driving/CarCinematicTrigger.h"
#include "minigames/driving/CompleteLevelAfterCarCinematic.h"
#include "minigames/driving/DrivingCameraShakeLauncher.h"
#include "minigames/driving/LoadSceneAfterCarCinematic.h"
#include "minigames/driving/RoadGatesBehaviour.h"
#include "objectives/cinematics/Cinematic.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/minigames/driving/DrivingDoubles.h"
#include "tests/minigames/driving/DrivingRig.h"
#include "tests/support/FakeSaveDataService.h"
#include "tests/support/QuietCinematics.h"

namespace game::driving_test {
namespace {

// The preset holds default values; the tests compare only its name.
engine::AssetRef<engine::CameraShakePreset> Preset(const std::string& name) {
    return engine::AssetRef<engine::CameraShakePreset>(
        name, std::make_shared<const engine::CameraShakePreset>());
}

struct GatesCase {
    std::string name;
    float gatesAheadBy;
    bool open;
};

class RoadGates : public ::testing::TestWithParam<GatesCase> {};

// Opening, once: the clip, the sound, the camera's jolt and the music of the drive.
TEST_P(RoadGates, OpenOnceTheCarIsCloserAlongTheRoadThanTheirDistance) {
    const GatesCase& c = GetParam();
    DrivingRig rig;
    RoadSounds sounds;
    engine::Transform* car = rig.world.CreateGameObject("Car")->transform();
    // The car is 3 off the gates' line to tell distance along the road from straight distance.
    // With the gates 14.9 ahead, the straight distance is about 15.2, which would keep them
    // closed.
    car->SetPosition({100.0f, 0.0f, 3.0f});
    engine::GameObject* object = rig.world.CreateGameObject("Gates");
    // The object stays inactive until both components have their fields and services, because they
    // wake when it is activated.
    object->SetActive(false);
    object->transform()->SetPosition({100.0f + c.gatesAheadBy, 0.0f, 0.0f});
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "RoadGates_Open";
    clip->length = 1.0f;
    auto* animation = object->AddComponent<engine::LegacyAnimation>();
    animation->clips.emplace_back("RoadGates_Open", clip);
    auto* gates = object->AddComponent<RoadGatesBehaviour>();
    gates->carTransform = car;
    gates->openGatesDistance = 15.0f;
    gates->gatesOpenAnimationClip = engine::AssetRef<engine::AnimationClip>("RoadGates_Open", clip);
    gates->animation = animation;
    gates->gatesSmashed = "Sound roadGatesSmashed";
    gates->Construct(sounds);
    auto* shakes = object->AddComponent<DrivingCameraShakeLauncher>();
    shakes->gates = gates;
    shakes->gatesHitShakePreset = Preset("CarShake_GatesHit");
    object->SetActive(true);

    // Several frames pass so that an opening repeated on each frame would show as more than one
    // sound, shake or switch of the music.
    rig.Frames(3);

    EXPECT_EQ(gates->GatesOpened(), c.open);
    EXPECT_EQ(animation->IsPlaying("RoadGates_Open"), c.open);
    EXPECT_EQ(sounds.Plays("Sound roadGatesSmashed"), c.open ? 1 : 0);
    EXPECT_EQ(sounds.music.drivingThemes, c.open ? 1 : 0);
    // This check must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(rig.shaker->Plays().size(), c.open ? 1u : 0u);
    if (c.open) {
        EXPECT_EQ(rig.shaker->Plays().front().preset, "CarShake_GatesHit");
    }
}

// With the car at x = 100 the gates stand at 115, 114.9 and 95. The gaps of 15, 14.9 and -5 are
// held against a distance of 15: equal stays closed, and a negative gap counts as closer. The last
// argument turns the case name into the test's suffix, so names must keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Distances, RoadGates,
                         ::testing::Values(GatesCase{"ExactlyTheDistanceStaysClosed", 15.0f, false},
                                           GatesCase{"JustInsideOpens", 14.9f, true},
                                           GatesCase{"AlreadyPassedOpensAtOnce", -5.0f, true}),
                         [](const auto& info) { return info.param.name; });

// The end of the road with both companions on its trigger, before a car standing at `x`.
class EndOfRoad : public ::testing::Test {
protected:
    EndOfRoad() {
        // A speed of zero keeps the car from driving on along x, so the position set by CarAt
        // decides which side of the trigger it is on.
        rig.MakeCar(0.0f);
        engine::GameObject* object = rig.world.CreateGameObject("EndOfRoad");
        object->SetActive(false);
        object->transform()->SetPosition({5.0f, 0.0f, 0.0f});
        cinematic = rig.world.CreateGameObject("Cinematic")->AddComponent<Cinematic>();
        trigger = object->AddComponent<CarCinematicTrigger>();
        trigger->cinematic = cinematic;
        trigger->carEngineEventToStop = "Sound carEngineLoop";
        trigger->Construct(cinematics, analytics, library);
        auto* complete = object->AddComponent<CompleteLevelAfterCarCinematic>();
        complete->carCinematicTrigger = trigger;
        complete->Construct(saves);
        load = object->AddComponent<LoadSceneAfterCarCinematic>();
        load->carCinematicTrigger = trigger;
        load->sceneIndex = 3;
        // The same double is passed twice because it serves as both the state machine and the
        // entry into the play modes.
        load->Construct(states, states);
        object->SetActive(true);
        // Plays are accepted by default; the refusal test turns this off before its first frame
        // past the trigger.
        cinematics.acceptPlays = true;
    }
    void CarAt(float x) {
        rig.car->transform()->SetPosition({x, 0.0f, 0.0f});
        // The trigger notices the car during a frame, so a move alone would change nothing.
        rig.Frames(1);
    }
    int EngineStops() const {
        int stops = 0;
        for (const engine::SoundRecord& record : library.Records()) {
            // Each comparison adds 0 or 1, so stops of other sounds and other actions on this
            // sound are left out.
            stops += record.action == engine::SoundRecord::Action::Stop &&
                     record.key == "Sound carEngineLoop";
        }
        return stops;
    }
    int Level() { return saves.LoadData<GameSaveDataV2>()->completedLevel; }

    DrivingRig rig;
    NoSoundEvents events;
    // The library is built from `events`, which must therefore be declared before it.
    engine::SoundEventLibrary library{events};
    test_support::QuietCinematics cinematics;
    StepAnalytics analytics;
    test_support::FakeSaveDataService saves;
    RoadStates states;
    Cinematic* cinematic = nullptr;
    CarCinematicTrigger* trigger = nullptr;
    LoadSceneAfterCarCinematic* load = nullptr;
};

// The trigger stands at x = 5, so 5.0 must not fire and 5.01 must.
TEST_F(EndOfRoad, TheFirstFramePastTheTriggerHidesTheCarAndPlaysTheCinematicOnce) {
    CarAt(5.0f);
    EXPECT_FALSE(trigger->Triggered()) << "level with the trigger is not past it";
    EXPECT_TRUE(cinematics.plays.empty());

    CarAt(5.01f);
    EXPECT_TRUE(trigger->Triggered());
    EXPECT_FALSE(rig.car->gameObject()->ActiveSelf());
    ASSERT_EQ(cinematics.plays.size(), 1u);
    EXPECT_EQ(cinematics.plays.front(), cinematic);
    EXPECT_GT(EngineStops(), 0);
    EXPECT_EQ(analytics.steps, std::vector<int>{5});

    // The car is shown again so that a second play could not be missed merely because the car was
    // hidden.
    rig.car->gameObject()->SetActive(true);
    CarAt(9.0f);
    EXPECT_EQ(cinematics.plays.size(), 1u) << "it fires once";
}

// One finished cinematic counts the level once, saved at once, and loads the scene of the
// index behind the curtain into the play-mode decision.
TEST_F(EndOfRoad, TheFinishedCinematicCountsTheLevelSavesItAndLoadsTheNextScene) {
    CarAt(6.0f);
    ASSERT_EQ(cinematics.completions.size(), 1u);
    // The first pair of parentheses belongs to front(); the second runs the stored callback, as
    // the end of the cinematic would.
    cinematics.completions.front()();

    EXPECT_EQ(Level(), 1);
    // Level() asks the service for its data; the key among the documents shows that the data was
    // also written.
    EXPECT_EQ(saves.documents.count(GameSaveDataV2::Type().Key()), 1u) << "saved at once";
    ASSERT_EQ(states.loads.size(), 1u);
    const LoadSceneParameters& next = states.loads.front();
    EXPECT_EQ(next.SceneToLoad, "TutorialZone");
    EXPECT_TRUE(next.UseCurtain);
    EXPECT_EQ(next.CurtainFadeTime, 0.0f);
    ASSERT_TRUE(next.Done);
    // The state double only stores the load, so the arrival in the new scene is played by hand. It
    // must lead to the play-mode decision and not to the level choice, which is the way out for an
    // unknown index.
    next.Done();
    EXPECT_EQ(states.decisions, 1);
    EXPECT_EQ(states.levelChoices, 0);
}

TEST_F(EndOfRoad, AnIndexNoSceneHasIsLoggedAndTheSavedProgressPicksTheScene) {
    // The index changes after the companion woke, so the test also relies on it being read only
    // when the road ends.
    load->sceneIndex = 99;
    CarAt(6.0f);
    cinematics.completions.front()();

    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "no scene has the index 99"));
    EXPECT_TRUE(states.loads.empty());
    EXPECT_EQ(states.levelChoices, 1);
    EXPECT_EQ(Level(), 1);
}

// No completion is called here: the refusal alone must make both companions act, or the player
// would be left at the end of the road.
TEST_F(EndOfRoad, ARefusedCinematicStillEndsTheRoad) {
    cinematics.acceptPlays = false;
    CarAt(6.0f);

    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "the cinematic was refused"));
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(states.loads.size(), 1u);
}

TEST_F(EndOfRoad, WithoutACinematicTheTriggerIsLoggedOnceAndStaysInert) {
    trigger->cinematic = nullptr;
    CarAt(6.0f);
    // A second frame past the trigger would add a second report if the error were logged on every
    // frame.
    CarAt(7.0f);

    EXPECT_FALSE(trigger->Triggered());
    EXPECT_TRUE(rig.car->gameObject()->ActiveSelf());
    int reports = 0;
    for (const engine::LogEntry& entry : rig.log.Entries()) {
        reports += entry.message.find("EndOfRoad: no cinematic") != std::string::npos;
    }
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace game::driving_test
