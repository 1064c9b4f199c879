/*
 * Checks the small components that turn dialogs, animation events, purchases, repairs and object
 * activation into sounds. Each is built by hand, given its event names and its services, and then
 * triggered through the event or activation it listens to. The outcome is read from the library's
 * list of play and stop records, or from the mixer when the hook muffles. Totals of records matter
 * as much as counts per key, since they also catch a sound that should not have played.
 */
#include <gtest/gtest.h>

#include "audiofx/audio/AnimationSound.h"
#include "audiofx/audio/AudioListenerPositioning.h"
#include "audiofx/audio/AudioRigSupport.h"
#include "audiofx/audio/DialogSoundEvents.h"
#include "audiofx/audio/FadeAudioSource.h"
#include "audiofx/audio/MapDialogSoundEvents.h"
#include "audiofx/audio/Music.h"
#include "audiofx/audio/PurchaseSound.h"
#include "audiofx/audio/RepairableSounds.h"
#include "audiofx/audio/SoundOnEnableDisable.h"
#include "config/records/ResourceConfigs.h"
#include "engine/camera/Camera.h"
#include "engine/tween/TweenManager.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/maps/MapDialog.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "player/dialogs/DefeatDialog.h"
#include "shop/ui/PurchaseConfirmationDialog.h"
#include "support/QuietCinematics.h"
#include "tests/player/behaviour/PlayerRig.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

class SoundHooksTest : public player_test::PlayerFixture {
protected:
    // A dialog object with a sound hook that muffles, as a scene places it.
    Dialog& MufflingDialog(const std::string& name, float frequency) {
        engine::GameObject* object = nullptr;
        Dialog* dialog = nullptr;
        {
            // While this scope is open nothing wakes, so the hook has its names, its muffle
            // setting and its sounds before it first runs. The object is also switched off inside
            // it, so the dialog begins closed.
            auto dormant = scene.GetWorld().Dormant();
            object = scene.GetWorld().CreateGameObject(name);
            dialog = object->AddComponent<Dialog>();
            auto* hook = object->AddComponent<DialogSoundEvents>();
            hook->muffle = true;
            hook->muffleFreq = frequency;
            hook->openSoundSE = name + "Open";
            hook->closeSoundSE = name + "Close";
            hook->Construct(*rig.sounds);
            object->SetActive(false);
        }
        ui.Register(*dialog);
        return *dialog;
    }
    void Run(float seconds) {
        // Rounded to the nearest frame, and tweens are stepped after each one, because the muffle
        // is a glide.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame();
            engine::TweenManager::Current().Update(kFrame, kFrame);
        }
    }

    test_music::AudioRig rig{scene.GetWorld()};
    engine::Canvas& canvas =
        *scene.GetWorld().CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    game::testing::FakeUiManager ui{canvas};
};

TEST_F(SoundHooksTest, OfTwoMufflingDialogsTheFirstOwnsTheMuffleAndClosingItOpensTheMix) {
    Dialog& first = MufflingDialog("Pause", 1500.0f);
    Dialog& second = MufflingDialog("Map", 800.0f);
    first.Open();
    // The second request is refused because the first dialog holds the muffle, but its opening
    // sound still plays.
    second.Open();
    Run(0.6f);
    EXPECT_FLOAT_EQ(rig.Mixer("MuffleFreq"), 1500.0f);
    EXPECT_EQ(rig.Plays("PauseOpen"), 1);
    EXPECT_EQ(rig.Plays("MapOpen"), 1);

    // The mix opens although the second dialog is still open, since its refused request was not
    // remembered. Closing that one later plays its sound and leaves the filter alone.
    first.Close();
    Run(0.3f);
    EXPECT_EQ(rig.Plays("PauseClose"), 1);
    EXPECT_FLOAT_EQ(rig.Mixer("MuffleFreq"), 22000.0f);
    second.Close();
    Run(0.3f);
    EXPECT_FLOAT_EQ(rig.Mixer("MuffleFreq"), 22000.0f);
}

TEST_F(SoundHooksTest, ADialogDestroyedWhileItMufflesResetsTheMixAtOnce) {
    Dialog& pause = MufflingDialog("Pause", 1500.0f);
    pause.Open();
    Run(0.6f);
    ASSERT_FLOAT_EQ(rig.Mixer("MuffleFreq"), 1500.0f);
    pause.gameObject()->Destroy();
    // One frame is far shorter than a fade, so the open value shows that the reset was written
    // directly and not glided.
    Frame();
    EXPECT_FLOAT_EQ(rig.Mixer("MuffleFreq"), 22000.0f);
    // The owner is free: another requester may muffle.
    int other = 0;
    rig.controller->Muffle(900.0f, &other);
    Run(0.6f);
    EXPECT_FLOAT_EQ(rig.Mixer("MuffleFreq"), 900.0f);
}

TEST_F(SoundHooksTest, AnObjectTurningOnAndOffPlaysItsSoundsAndEmptyOnesPlayNothing) {
    engine::GameObject* object = scene.GetWorld().CreateGameObject("Crate");
    // Switched off before the hook is added, so that it is not enabled until its event name and
    // sounds are set.
    object->SetActive(false);
    auto* hook = object->AddComponent<SoundOnEnableDisable>();
    hook->onEnable = "open";
    hook->Construct(*rig.sounds);
    object->SetActive(true);
    object->SetActive(false);
    EXPECT_EQ(rig.Plays("open"), 1);
    // No name was given for turning off, so one record in total proves that the second switch
    // added none.
    EXPECT_EQ(rig.library.Records().size(), 1u);
    EXPECT_EQ(rig.library.Records().back().mode, engine::SoundMode::AtPosition);
}

TEST_F(SoundHooksTest, PurchaseResultsAndRepairsSoundTheirOwnEvents) {
    engine::GameObject* dialogObject = scene.GetWorld().CreateGameObject("Purchase");
    auto* purchase = dialogObject->AddComponent<PurchaseConfirmationDialog>();
    auto* purchaseSound = dialogObject->AddComponent<PurchaseSound>();
    purchaseSound->PurchaseSuccessSoundSE = "bought";
    purchaseSound->PurchaseFailSoundSE = "refused";
    purchaseSound->Construct(*rig.sounds);
    // Both failures share one sound, whatever their reason, which makes two refusals against one
    // success.
    for (const PurchaseResult result : {PurchaseResult::Success, PurchaseResult::NetworkError,
                                        PurchaseResult::NotEnoughHardCurrency}) {
        purchase->OnPurchase.Raise(result);
    }
    EXPECT_EQ(rig.Plays("bought"), 1);
    EXPECT_EQ(rig.Plays("refused"), 2);

    // The table is copied, changed and put back as a new reference, so the one the sounds held
    // before stays as it was.
    auto table = std::make_shared<Events>(*rig.sounds->events.Get());
    table->repairableCompleteAssembly = "assembled";
    rig.sounds->events = engine::AssetRef<Events>("Events", table);
    engine::GameObject* building = scene.GetWorld().CreateGameObject("Workshop");
    building->SetActive(false);
    auto* repairable = building->AddComponent<RepairableBuildingBehaviour>();
    auto* repairSounds = building->AddComponent<RepairableSounds>();
    repairSounds->completeAssembly = "ownAssembly";
    repairSounds->Construct(*rig.sounds);
    building->SetActive(true);
    // Raised twice with the flag changed in between: the shared table's event plays first, then
    // the hook's own. The flag is therefore read when the event arrives and not when the hook
    // wakes.
    repairable->OnAssembleCompleted.Raise();
    repairSounds->overrideAssemblyCompleteSound = true;
    repairable->OnAssembleCompleted.Raise();
    MaterialResourceConfig wood;
    wood.countSoundSE = "woodCount";
    // The sound comes from the resource that was placed, so the hook needs no name of its own for
    // it.
    repairable->OnResourcesPlaced.Raise(wood);
    EXPECT_EQ(rig.Plays("assembled"), 1);
    EXPECT_EQ(rig.Plays("ownAssembly"), 1);
    EXPECT_EQ(rig.Plays("woodCount"), 1);
}

TEST_F(SoundHooksTest, TheMapZoomAndTheDefeatDialogSoundThroughTheirHooks) {
    engine::GameObject* mapObject = nullptr;
    MapDialog* map = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        mapObject = scene.GetWorld().CreateGameObject("Map");
        map = mapObject->AddComponent<MapDialog>();
        auto* hook = mapObject->AddComponent<MapDialogSoundEvents>();
        hook->zoomAdjustSE = "zoom";
        hook->Construct(*rig.sounds);
    }
    map->OnZoomAdjust.Raise();
    EXPECT_EQ(rig.Plays("zoom"), 1);
    mapObject->Destroy();
    // Read without a frame in between, so removing the map must leave the filter open straight
    // away.
    EXPECT_FLOAT_EQ(rig.Mixer("MuffleFreq"), 22000.0f);

    engine::GameObject* defeatObject = scene.GetWorld().CreateGameObject("Defeat");
    auto* defeat = defeatObject->AddComponent<DefeatDialog>();
    defeatObject->SetActive(false);
    defeat->Construct({}, *rig.sounds);
    ui.Register(*defeat);
    // Opening the dialog is enough to reach the controller: the stinger sounds once and the defeat
    // is remembered there.
    defeat->Open();
    EXPECT_EQ(rig.Plays("defeatStinger"), 1);
    EXPECT_TRUE(rig.controller->PlayerWasDefeated());
}

TEST_F(SoundHooksTest, AClipSoundStopsWhenTheModelMovesToAnotherClipNotWhenItRestarts) {
    engine::GameObject* model = scene.GetWorld().CreateGameObject("Model");
    auto* animator = model->AddComponent<engine::AnimationPlayer>();
    auto* hook = model->AddComponent<AnimationSound>();
    hook->Construct(rig.library);
    animator->Play(engine::animation_test::Transition(idle, 0.0F));
    hook->Sfx2DStopOnClipChanged("hum");
    hook->Sfx3DStopOnDisable("engine");
    // An empty name must leave no record, which the total at the end confirms.
    hook->SoundEvent2D("");
    // Counts the stop records of one key; the comparison adds 1 or 0.
    const auto stops = [&](std::string_view key) {
        int count = 0;
        for (const engine::SoundRecord& record : rig.library.Records()) {
            count += record.action == engine::SoundRecord::Action::Stop && record.key == key;
        }
        return count;
    };
    EXPECT_EQ(rig.Plays("hum"), 1);
    // Playing the same clip again is not a change of clip, so the sound goes on.
    animator->Play(engine::animation_test::Transition(idle, 0.0F));
    Frames(2);
    EXPECT_EQ(stops("hum"), 0);
    // Another clip ends only the sound tied to the clip. The other one lasts until the object is
    // switched off.
    animator->Play(engine::animation_test::Transition(run, 0.0F));
    Frames(2);
    EXPECT_EQ(stops("hum"), 1);
    EXPECT_EQ(stops("engine"), 0);
    model->SetActive(false);
    EXPECT_EQ(stops("engine"), 1);
    // Two starts and two stops, and nothing else.
    EXPECT_EQ(rig.library.Records().size(), 4u);
}

TEST_F(SoundHooksTest, AMusicStartFadesOutTheMusicBeforeItAndAnEmptyOneLeavesItPlaying) {
    // Each piece of music sits on its own object, so what they know of each other has to pass
    // through the shared library.
    const auto music = [&](const std::string& event) {
        auto* component = scene.GetWorld().CreateGameObject(event)->AddComponent<Music>();
        component->MusicEvent = event;
        component->Construct(rig.library);
        return component;
    };
    Music* camp = music("campTheme");
    Music* night = music("nightTheme");
    Music* silent = music("");
    const auto clipEvent = [](const char* name) {
        engine::AnimationEvent event;
        event.functionName = name;
        return event;
    };
    camp->MusicStart();
    // The return value tells whether the event name was recognised: starting is, stopping is not.
    EXPECT_TRUE(night->OnAnimationEvent(clipEvent("MusicStart")));
    EXPECT_FALSE(night->OnAnimationEvent(clipEvent("MusicStop")));
    // Must not even fade out the night theme; a stop without a new start would leave silence.
    silent->MusicStart();

    const std::vector<engine::SoundRecord>& records = rig.library.Records();
    // The order is camp starting, camp fading out, night starting. The old piece is told to stop
    // before the new one is recorded.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].mode, engine::SoundMode::Music);
    EXPECT_EQ(records[1].action, engine::SoundRecord::Action::Stop);
    EXPECT_EQ(records[1].key, "campTheme");
    EXPECT_FLOAT_EQ(records[1].fadeOut, Music::kFadeOutOthers);
    EXPECT_EQ(records[2].key, "nightTheme");
    EXPECT_EQ(records[2].mode, engine::SoundMode::Music);
}

TEST_F(SoundHooksTest, ASourceFadeMovesOverItsDurationAndOneOfNoLengthLandsAtOnce) {
    struct Case {
        float duration;
        int frames;
        float volume;
    };
    // 15 frames are half of the 0.5 s fade and 40 are well past its end. The cases of zero and
    // negative length run no frames, so the volume must already be 0 when the routine has been
    // started, with no division by the duration.
    for (const Case c :
         {Case{0.5f, 15, 0.5f}, Case{0.5f, 40, 0.0f}, Case{0.0f, 0, 0.0f}, Case{-1.0f, 0, 0.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.duration << " s, " << c.frames << " frames");
        auto* source =
            scene.GetWorld().CreateGameObject("Radio")->AddComponent<engine::AudioSource>();
        source->SetVolume(1.0f);
        source->StartRoutine(FadeAudioSource::StartFade(*source, c.duration, 0.0f));
        Frames(c.frames);
        EXPECT_NEAR(source->Volume(), c.volume, 0.02f);
        source->gameObject()->Destroy();
    }
}

// Only says whether a cinematic shows.
class ScriptedCinematics : public test_support::QuietCinematics {
public:
    // Returns a plain flag, so the test can change the answer between frames.
    bool IsShowingCinematic() const override { return showing; }
    bool showing = false;
};

TEST_F(SoundHooksTest, TheListenerFollowsTheCinematicCameraThenThePlayer) {
    ScriptedCinematics cinematics;
    PlayerBehaviour& player = MakePlayer();
    player.transform()->SetPosition({4.0f, 0.0f, 2.0f});
    engine::GameObject* cinematicCamera = scene.GetWorld().CreateGameObject("CinematicCamera");
    cinematicCamera->AddComponent<engine::Camera>();
    cinematicCamera->transform()->SetPosition({-8.0f, 6.0f, 1.0f});
    // Kept off at first, so the player is the only thing to follow in the first frame.
    cinematicCamera->SetActive(false);
    auto* listener =
        scene.GetWorld().CreateGameObject("Listener")->AddComponent<AudioListenerPositioning>();
    listener->Construct(cinematics);

    Frame();
    EXPECT_EQ(listener->FollowTarget(), player.transform());
    cinematics.showing = true;
    cinematicCamera->SetActive(true);
    // The target is chosen during a frame, so each change needs one before it can be seen. The
    // listener also takes over the camera's position in that same frame.
    Frame();
    EXPECT_EQ(listener->FollowTarget(), cinematicCamera->transform());
    EXPECT_EQ(listener->transform()->Position(), (engine::Vector3{-8.0f, 6.0f, 1.0f}));
    // The camera object stays active here, so it is the service's answer that sends the listener
    // back to the player.
    cinematics.showing = false;
    Frame();
    EXPECT_EQ(listener->FollowTarget(), player.transform());
}

}  // namespace
}  // namespace game
