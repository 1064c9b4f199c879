#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/IAssets.h"
#include "audiofx/audio/DynamicMusicSystem.h"
#include "audiofx/audio/MusicController.h"
#include "audiofx/audio/PlayerSoundAnimEvents.h"
#include "audiofx/audio/Sounds.h"
#include "audiofx/audio/ZombieIdleSound.h"
#include "engine/audio/AudioClock.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/composition/SessionFixture.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/PauseDialog.h"

namespace game {
namespace {

// The camp's music and burst sounds through the whole composition.
class HubMusic : public session_test::Session {
protected:
    void StartHub() {
        StoreHubPlayer();
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        auto* sounds = dynamic_cast<Sounds*>(&Project<ISounds>());
        ASSERT_NE(sounds, nullptr);
        controller = sounds->musicController.Get();
        ASSERT_NE(controller, nullptr);
        ASSERT_EQ(sounds->MusicController(), controller);
        music = controller->MusicSystem.Get();
        ASSERT_NE(music, nullptr);
    }
    PlayerBehaviour* PlacePlayer() {
        PlayerBehaviour* player =
            session_test::SpawnedPlayerAt(*session->Project(), engine::Vector3::zero);
        session->StepFrame(1.0F / 60.0F);
        return player;
    }
    DynamicMusicSystem::Track& Track(int index) { return *music->GetTrack(index); }
    void Run(float seconds) {
        session->RunUntil([] { return false; }, static_cast<int>(seconds * 60.0f), 1.0F / 60.0F);
    }
    std::vector<float> PlayedPitches(const std::string& key) {
        std::vector<float> pitches;
        for (const engine::SoundRecord& record : session->Host().SoundLibrary().Records()) {
            if (record.action == engine::SoundRecord::Action::Play && record.key == key) {
                pitches.push_back(record.pitchSemitones);
            }
        }
        return pitches;
    }

    MusicController* controller = nullptr;
    DynamicMusicSystem* music = nullptr;
};

TEST_F(HubMusic, TheHubPlaysTheExploreThemeSectionAfterSectionAndAHitSpeedsItUp) {
    StartHub();
    EXPECT_EQ(music->CurrentPlayState(), DynamicMusicSystem::PlayState::playing);
    EXPECT_EQ(controller->CurrentStateName(), "Explore");
    ASSERT_EQ(music->GetTrackCount(), 3);
    // Drums wait for a fight; bass and melody play the intro.
    EXPECT_EQ(Track(0).CurrentFadeTarget(), 0.0f);
    EXPECT_EQ(Track(1).CurrentFadeTarget(), 1.0f);
    EXPECT_EQ(Track(2).CurrentFadeTarget(), 1.0f);
    EXPECT_EQ(Track(1).CurrentSection()->name, "Intro");
    EXPECT_TRUE(Track(1).IsPlaying());
    ASSERT_NE(Track(1).sources[0]->OutputGroup(), nullptr);
    EXPECT_EQ(Track(1).sources[0]->OutputGroup()->name, "MUS");

    Run(8.5f);
    EXPECT_EQ(Track(1).CurrentSection()->name, "A");
    ASSERT_TRUE(Track(1).sources[1]->ScheduledStart().has_value());

    // The play state bound the controller to the spawned player on entry.
    PlayerBehaviour* player = PlacePlayer();
    ASSERT_NE(player, nullptr);
    controller->Init();
    DamageArgs hit;
    hit.damage = 1;
    player->TakeDamage(hit);
    EXPECT_EQ(controller->CurrentStateName(), "CombatFast");
    Run(2.5f);
    EXPECT_EQ(Track(0).volume, 1.0f);
    EXPECT_NEAR(Track(0).sources[0]->Volume(), 1.0f, 1e-6f);

    controller->HandlePlayerRevive(false);
    EXPECT_EQ(controller->CurrentStateName(), "Explore");
}

TEST_F(HubMusic, IconsLandingTogetherClimbTheScaleThroughTheQueue) {
    StartHub();
    auto* hud = SceneUi().GetDialog<GameplayDialog>();
    ASSERT_NE(hud, nullptr);
    for (int i = 0; i < 3; ++i) {
        hud->MoveCurrencyWorldToUIPos({0.0f, 0.0f, 0.0f}, "Wood", 1.0f, {}, 0.5f);
    }
    Run(1.5f);
    EXPECT_EQ(PlayedPitches("Sounds/ResourceIconCount"), (std::vector<float>{0.0f, 2.0f, 4.0f}));
}

TEST_F(HubMusic, ThePauseDialogMufflesTheGameWhileItIsOpen) {
    StartHub();
    engine::AudioMixer& mixer = *controller->volumeManager->Mixer();
    SceneUi().OpenDialog<PauseDialog>();
    Run(0.6f);
    EXPECT_FLOAT_EQ(mixer.GetFloat("MuffleFreq").value_or(0.0f), 1500.0f);
    SceneUi().CloseDialog<PauseDialog>();
    Run(0.6f);
    EXPECT_FLOAT_EQ(mixer.GetFloat("MuffleFreq").value_or(0.0f), 22000.0f);
}

TEST_F(HubMusic, ThePlayerModelLoadsItsSoundsAndStepsOnlyWhileMoving) {
    StartHub();
    PlayerBehaviour* player = PlacePlayer();
    ASSERT_NE(player, nullptr);
    auto* hook = player->GetComponentInChildren<PlayerSoundAnimEvents>();
    ASSERT_NE(hook, nullptr);
    Run(0.1f);
    hook->PlayerFootstepSoundEvent();
    hook->PlayerWeaponSwingSound();
    EXPECT_TRUE(PlayedPitches("playerFootstepSound").empty());
    EXPECT_EQ(PlayedPitches("playerWeaponSwing").size(), 1u);
}

TEST_F(HubMusic, IdleZombiesGroanFromEachOffsetAndAreReplacedOnTheNextEnable) {
    StartHub();
    engine::GameObject* area = session->World().CreateGameObject("ZombieArea");
    area->SetActive(false);
    area->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    auto* idle = area->AddComponent<ZombieIdleSound>();
    idle->zombieSoundPositions = {{1, 0, 0}, {0, 0, 2}, {-3, 0, 0}};
    idle->Construct(Project<ISounds>(), Project<IAssets>());
    area->SetActive(true);

    ASSERT_EQ(idle->Sources().size(), 3u);
    engine::Transform* holder = idle->Sources()[0]->transform()->Parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject()->Name(), "Sounds");
    EXPECT_EQ(holder->Parent(), area->transform());
    for (const auto& source : idle->Sources()) {
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(source->transform()->Parent(), holder);
        EXPECT_EQ(source->gameObject()->Name().rfind("IdleZombieSound_(", 0), 0u);
    }
    EXPECT_EQ(idle->Sources()[1]->transform()->Position(), (engine::Vector3{10, 0, 2}));

    const engine::Ref<engine::AudioSource> first = idle->Sources()[0];
    area->SetActive(false);
    EXPECT_FALSE(first->IsPlaying());
    area->SetActive(true);
    session->StepFrame(1.0F / 60.0F);
    ASSERT_EQ(idle->Sources().size(), 3u);
    EXPECT_EQ(first.Get(), nullptr);
}

}  // namespace
}  // namespace game
