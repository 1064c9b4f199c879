#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "assets/IAssets.h"
#include "audiofx/audio/AudioListenerPositioning.h"
#include "audiofx/audio/DynamicMusicSystem.h"
#include "audiofx/audio/MusicController.h"
#include "audiofx/audio/PlayerSoundAnimEvents.h"
#include "audiofx/audio/Sounds.h"
#include "audiofx/audio/ZombieIdleSound.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/balance/QualityGrade.h"
#include "engine/audio/AudioClock.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/input/Input.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "items/inventory/InventoryDialog.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/dialogs/DefeatDialog.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/SessionFixture.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "tests/flow/scenes/PoolWalker.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/PauseDialog.h"

namespace game {
namespace {

// The music as the mixer plays it, read off the track sources each frame: a track is heard
// while its sources are at full level or rising, and the mood is the first authored state whose
// track lists give exactly the tracks heard. The section starts handed to the audio clock are
// kept in order.
class MusicListener {
public:
    explicit MusicListener(const DynamicMusicSystem& music)
        : starts(music.tracks.size()),
          music_(music),
          levels_(music.tracks.size(), -1.0f),
          heard_(music.tracks.size(), false),
          lastStarts_(music.tracks.size(), {std::nullopt, std::nullopt}) {}

    void Sample() {
        for (std::size_t i = 0; i < music_.tracks.size(); ++i) {
            const auto& sources = music_.tracks[i].sources;
            const float level = sources.empty() ? 0.0f : sources[0]->Volume();
            if (level >= 1.0f) {
                heard_[i] = true;
            } else if (level <= 0.0f) {
                heard_[i] = false;
            } else if (levels_[i] >= 0.0f && level != levels_[i]) {
                heard_[i] = level > levels_[i];
            }
            levels_[i] = level;
            for (std::size_t s = 0; s < 2 && s < sources.size(); ++s) {
                const std::optional<double> start = sources[s]->ScheduledStart();
                if (start && start != lastStarts_[i][s]) {
                    starts[i].push_back(*start);
                }
                lastStarts_[i][s] = start;
            }
        }
        const std::string mood = Mood();
        if (moods.empty() || moods.back() != mood) {
            moods.push_back(mood);
        }
    }

    std::vector<std::string> moods;
    // Per track, every section start handed to the audio clock.
    std::vector<std::vector<double>> starts;

private:
    std::string Mood() const {
        for (const DynamicMusicSystem::State& state : music_.states) {
            bool matches = true;
            for (std::size_t i = 0; i < music_.tracks.size(); ++i) {
                const std::vector<std::string>& ids = music_.tracks[i].stateIDs;
                const bool inState =
                    ids.empty() || std::find(ids.begin(), ids.end(), state.id) != ids.end();
                matches = matches && inState == heard_[i];
            }
            if (matches) {
                return state.name;
            }
        }
        return "?";
    }

    const DynamicMusicSystem& music_;
    std::vector<float> levels_;
    std::vector<bool> heard_;
    std::vector<std::array<std::optional<double>, 2>> lastStarts_;
};

constexpr float kFrame = 1.0F / 60.0F;
constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";

// The camp's music and burst sounds through the whole composition.
class HubMusic : public session_test::Session {
protected:
    void StartHub() {
        StoreHubPlayer();
        EnterHub();
    }
    // A returning hub player wearing the shipped Pistol.
    void StartHubArmed() {
        InventorySaveData inventory;
        inventory.inventoryItems.emplace_back("gun-1", kPistol, QualityGrade{}, false, 1);
        inventory.playerEquipmentData.equippedCombatWeaponItem = "gun-1";
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, inventory)).Ok());
        ASSERT_NO_FATAL_FAILURE(EnterHub());
        armed = PlayerBehaviour::Instance();
        ASSERT_NE(armed, nullptr);
        combat = armed->GetPlugin<IPlayerCombatPlugin>();
        ASSERT_NE(combat, nullptr);
        shots = engine::ScopedSubscription(combat->TakeShot(), [this] {
            inRangeAtShots.push_back(combat->EnemiesInCombatRange());
        });
    }
    void EnterHub() {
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
    // A pool walker standing where it was taken: its tree is off, so it neither walks nor
    // strikes, and every hit on the player is the test's own.
    ActorEnemy* StandingWalker(const engine::Vector3& at) {
        ActorEnemy* walker = session_test::TakeWalker(*session, Project<IEnemyFacade>(), at);
        if (walker != nullptr) {
            session->StepFrame(kFrame);
            walker->GetComponent<engine::behaviour::BehaviourTreeComponent>()->DisableBehaviour();
        }
        return walker;
    }
    // Up to `frames` frames until `done`, the listener sampling each one.
    bool ListenUntil(MusicListener& listener, int frames, const std::function<bool()>& done) {
        return session->RunUntil(
            [&] {
                listener.Sample();
                return done();
            },
            frames, kFrame);
    }
    void Listen(MusicListener& listener, int frames) {
        ListenUntil(listener, frames, [] { return false; });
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
    // The armed player's, with how many enemies were in its range at each of its shots.
    PlayerBehaviour* armed = nullptr;
    IPlayerCombatPlugin* combat = nullptr;
    std::vector<int> inRangeAtShots;
    engine::ScopedSubscription shots;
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

// The camp builds these screens on their first use, after play began; each brings its theme
// while it is open and the camp's theme back when it closes.
TEST_F(HubMusic, ScreensBuiltOnTheirFirstUseAfterPlayBeganCarryTheirThemes) {
    StartHub();
    struct Screen {
        std::type_index type;
        std::string theme;
    };
    for (const Screen& screen : {Screen{typeid(InventoryDialog), "Inventory"},
                                 Screen{typeid(BattlepassDialog), "BattlePass"}}) {
        SCOPED_TRACE(screen.theme);
        ASSERT_EQ(SceneUi().FindBuiltDialog(screen.type), nullptr) << "built with the scene";
        SceneUi().OpenDialog(screen.type, {});
        ASSERT_NE(SceneUi().FindBuiltDialog(screen.type), nullptr);
        EXPECT_EQ(controller->CurrentStateName(), screen.theme);
        SceneUi().CloseDialog(screen.type, {});
        Run(0.6f);
        EXPECT_EQ(controller->CurrentStateName(), "Explore");
    }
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

TEST_F(HubMusic, ThePlayerModelStepsOnlyWhileMovingAndTheCampsListenerWalksWithIt) {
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

    // A drag on the joystick walks the player; a step then sounds.
    engine::Input::BeginTouch(0, {960.0F, 540.0F});
    session->Loop().RunFrames(2, kFrame);
    engine::Input::MoveTouch(0, {960.0F, 600.0F});
    ASSERT_TRUE(
        session->RunUntil([&] { return player->Movement().IsPlayerMoving(); }, 120, kFrame));
    const std::size_t steps = PlayedPitches("playerFootstepSound").size();
    hook->PlayerFootstepSoundEvent();
    EXPECT_EQ(PlayedPitches("playerFootstepSound").size(), steps + 1);
    // The camp's listener is where the player is.
    const auto listeners = session->World().FindObjectsOfType<AudioListenerPositioning>(false);
    ASSERT_EQ(listeners.size(), 1u);
    EXPECT_EQ(listeners[0]->FollowTarget(), player->transform());
    EXPECT_EQ(listeners[0]->transform()->Position(), player->transform()->Position());
    engine::Input::EndTouch(0);
    session->Loop().RunFrames(2, kFrame);
    engine::Input::ResetForTests();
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

// The first fight in the camp as the mixer plays it: the explore theme at entry, the pre-combat
// layers when the player draws on a lone walker, whose shots do not speed the music up, the
// fast theme at the first hit on the player, the sad theme at death and the explore theme
// after the camp's revive, while the sections go on being handed to the audio clock.
TEST_F(HubMusic, ALoneWalkerFightGoesFromExploreToFastOnAHitToSadAtDeathAndBackAfterTheRevive) {
    ASSERT_NO_FATAL_FAILURE(StartHubArmed());
    MusicListener listener(*music);
    listener.Sample();
    EXPECT_EQ(listener.moods, std::vector<std::string>{"Explore"});

    ActorEnemy* walker =
        StandingWalker(armed->transform()->Position() + engine::Vector3(2.0F, 0.0F, 2.0F));
    ASSERT_NE(walker, nullptr);
    ASSERT_TRUE(ListenUntil(listener, 900, [&] { return inRangeAtShots.size() >= 2; }));
    EXPECT_EQ(inRangeAtShots, std::vector<int>(inRangeAtShots.size(), 1));
    Listen(listener, 30);
    EXPECT_EQ(listener.moods, (std::vector<std::string>{"Explore", "PreCombat"}));

    Project<IDamageFacade>().ApplyDamage(DamageArgs(5, walker->Damageable(), armed));
    Listen(listener, 30);
    EXPECT_EQ(listener.moods.back(), "CombatFast");

    auto* defeat = SceneUi().GetDialog<DefeatDialog>();
    ASSERT_NE(defeat, nullptr);
    Project<IPlayerGameplayFacade>().Combat().KillPlayer();
    ASSERT_TRUE(ListenUntil(listener, 60, [&] { return defeat->IsActive(); }));
    Listen(listener, 10);
    EXPECT_EQ(listener.moods.back(), "Sad");
    EXPECT_EQ(PlayedPitches("Sound defeatStinger").size(), 1u) << "the defeat's stinger";
    const float pitch = controller->volumeManager->Mixer()->GetFloat("MasterPitch").value_or(0.0f);
    EXPECT_LT(pitch, 1.0f) << "the defeat drops the pitch";

    ASSERT_TRUE(ListenUntil(listener, 300, [&] { return armed->Alive(); }));
    Listen(listener, 10);
    EXPECT_EQ(listener.moods,
              (std::vector<std::string>{"Explore", "PreCombat", "CombatFast", "Sad", "Explore"}));

    // The moods never broke the section flow: each start after the first lies one body (the
    // intro's 8 s, the sections' 16 s) after the one before, less the lead-ins.
    const std::vector<double>& starts = listener.starts[1];
    ASSERT_TRUE(ListenUntil(listener, 40 * 60, [&] { return starts.size() >= 3; }));
    EXPECT_DOUBLE_EQ(starts[1] - starts[0], 8.0 - 0.5);
    for (std::size_t i = 2; i < starts.size(); ++i) {
        EXPECT_DOUBLE_EQ(starts[i] - starts[i - 1], 16.0);
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[DynamicMusicSystem]"));
}

// Two walkers in range when the player draws: the first shot brings the fast theme without any
// hit.
TEST_F(HubMusic, AFirstShotAtTwoWalkersInRangeBringsTheFastThemeWithoutAHit) {
    ASSERT_NO_FATAL_FAILURE(StartHubArmed());
    // Both walkers stand before the player looks for them.
    combat->SetCombatEnabled(false);
    const engine::Vector3 at = armed->transform()->Position();
    ASSERT_NE(StandingWalker(at + engine::Vector3(2.0F, 0.0F, 2.0F)), nullptr);
    ASSERT_NE(StandingWalker(at + engine::Vector3(2.0F, 0.0F, -2.0F)), nullptr);
    MusicListener listener(*music);
    listener.Sample();

    combat->SetCombatEnabled(true);
    ASSERT_TRUE(ListenUntil(listener, 300, [&] { return combat->IsInFullCombat(); }));
    ASSERT_TRUE(ListenUntil(listener, 600, [&] { return !inRangeAtShots.empty(); }));
    EXPECT_GE(inRangeAtShots.front(), 2);
    Listen(listener, 10);
    EXPECT_EQ(listener.moods, (std::vector<std::string>{"Explore", "PreCombat", "CombatFast"}));
    EXPECT_EQ(armed->CurrentHealth(), armed->MaxHealth()) << "no hit made it fast";

    // Reaching for the tool mid-fight keeps the fight's music; the fight's end brings the
    // explore theme, and so does the tool after an ambush outside a fight.
    auto* harvesting = armed->GetPlugin<PlayerHarvesting>();
    ASSERT_NE(harvesting, nullptr);
    harvesting->OnHarvestStart.Raise();
    Listen(listener, 10);
    EXPECT_EQ(listener.moods.back(), "CombatFast");
    for (ActorEnemy* walker : session->World().FindObjectsOfType<ActorEnemy>(false)) {
        Project<IDamageFacade>().ApplyDamage(DamageArgs(1000000, armed, walker->Damageable()));
    }
    ASSERT_TRUE(ListenUntil(listener, 600, [&] { return !controller->IsInActiveCombat(); }));
    Listen(listener, 10);
    EXPECT_EQ(listener.moods.back(), "Explore");
    controller->HandleEnemyAmbush();
    Listen(listener, 10);
    EXPECT_EQ(listener.moods.back(), "CombatFast");
    EXPECT_EQ(PlayedPitches("Sound enemyAmbushStinger").size(), 1u);
    harvesting->OnEquipWeapon.Raise();
    Listen(listener, 10);
    EXPECT_EQ(listener.moods, (std::vector<std::string>{"Explore", "PreCombat", "CombatFast",
                                                        "Explore", "CombatFast", "Explore"}));
}

}  // namespace
}  // namespace game
