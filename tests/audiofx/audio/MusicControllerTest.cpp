/*
 * Drives the music controller through fights, defeats, cinematics and dialogs, and reads the
 * result as a music state name or a mixer parameter. State changes are visible as soon as the call
 * returns, whereas most parameters glide there on tweens, so those tests run some time before they
 * look. The waits are a little longer than the fades they cover. Tests that need a player or
 * dialogs build them before the controller's Init, while the others call its handlers directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "audiofx/audio/AudioRigSupport.h"
#include "engine/tween/TweenManager.h"
#include "items/inventory/InventoryDialog.h"
#include "liveops/DailyChallengeDialog.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "shop/ui/ShopDialog.h"
#include "tests/player/behaviour/PlayerRig.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

// A combat plugin the test drives: its events and how many enemies are in range.
class ScriptedCombat : public engine::Component, public IPlayerPlugin, public IPlayerCombatPlugin {
public:
    // Nothing is hooked up here, because the test raises the events itself.
    void Init(PlayerBehaviour&) override {}
    bool CombatEnabled() const override { return true; }
    void SetCombatEnabled(bool) override {}
    void ToggleCombat(bool) override {}
    bool UltimateWeaponEngaged() const override { return false; }
    bool IsInFullCombat() const override { return false; }
    const engine::LinearMixerTransition* CombatLocomotion() const override { return nullptr; }
    // The events are handed out by reference, so a test that raises the member reaches whoever
    // subscribed through the interface.
    engine::Event<>& OnCombatStart() override { return start; }
    engine::Event<>& OnCombatEnd() override { return end; }
    engine::Event<>& TakeShot() override { return shot; }
    int EnemiesInCombatRange() const override { return enemies; }

    engine::Event<> start;
    engine::Event<> end;
    engine::Event<> shot;
    int enemies = 0;
};

class MusicControllerTest : public player_test::PlayerFixture {
protected:
    // Turns off the rig's own combat part and adds the scripted one through the extra hook, which
    // also fills the combat pointer. That pointer is null until this has run, so tests that raise
    // combat events must call it first.
    PlayerBehaviour& PlayerWithScriptedCombat() {
        player_test::PlayerParts parts;
        parts.combat = false;
        parts.extra = [this](engine::GameObject& root) {
            combat = root.AddComponent<ScriptedCombat>();
        };
        PlayerBehaviour& player = MakePlayer("Player", parts);
        Frames(1);
        return player;
    }
    // Frames with the tweens stepped on both clocks.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame; plain truncation could lose one to float
        // error and leave a fade just short of its target.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame();
            engine::TweenManager::Current().Update(kFrame, kFrame);
        }
    }
    void Hit(PlayerBehaviour& player, int damage) {
        DamageArgs hit;
        hit.damage = damage;
        player.TakeDamage(hit);
    }

    test_music::AudioRig rig{scene.GetWorld()};
    ScriptedCombat* combat = nullptr;
};

TEST_F(MusicControllerTest, TheFightMovesTheMusicFromPreCombatToFastOnACrowdOrAHit) {
    PlayerBehaviour& player = PlayerWithScriptedCombat();
    rig.controller->Init();
    rig.controller->ForceMusicStateExplore();
    EXPECT_EQ(rig.State(), "Explore");

    combat->start.Raise();
    EXPECT_EQ(rig.State(), "PreCombat");
    EXPECT_TRUE(rig.controller->IsInActiveCombat());
    // One enemy in range is not a crowd, so the shot changes nothing and only the hit that follows
    // speeds the music up. In the second fight two enemies are enough without a hit.
    combat->enemies = 1;
    combat->shot.Raise();
    EXPECT_EQ(rig.State(), "PreCombat");
    Hit(player, 1);
    EXPECT_EQ(rig.State(), "CombatFast");

    combat->end.Raise();
    EXPECT_EQ(rig.State(), "Explore");
    combat->start.Raise();
    combat->enemies = 2;
    combat->shot.Raise();
    EXPECT_EQ(rig.State(), "CombatFast");

    // Damage this large defeats the player in the middle of the fight, and Sad must win over the
    // combat state.
    Hit(player, 1000);
    EXPECT_EQ(rig.State(), "Sad");
    rig.controller->HandlePlayerRevive(false);
    EXPECT_EQ(rig.State(), "Explore");
    rig.controller->HandlePlayerRevive(true);
    EXPECT_EQ(rig.State(), "Explore");
}

TEST_F(MusicControllerTest, MuffleMuteAndDuckHaveOneOwnerAndAResetClearsThemAtOnce) {
    // Only the addresses of these two matter: they stand for two different requesters.
    int first = 0;
    int second = 0;
    rig.controller->Muffle(1500.0f, &first);
    rig.controller->Muffle(800.0f, &second);
    rig.controller->Mute(&first);
    rig.controller->Duck(-9.0f, &first);
    Run(1.1f);
    EXPECT_FLOAT_EQ(rig.Mixer("MuffleFreq"), 1500.0f);
    EXPECT_FLOAT_EQ(rig.Mixer("FoleyBusVol"), -80.0f);
    EXPECT_FLOAT_EQ(rig.Mixer("FoleyVol"), -9.0f);

    // A release by anyone but the owner is ignored. The second request was refused rather than
    // kept waiting, so when the first owner lets go the filter opens to 22000 and not to 800.
    rig.controller->UnMuffle(&second);
    Run(0.5f);
    EXPECT_FLOAT_EQ(rig.Mixer("MuffleFreq"), 1500.0f);
    rig.controller->UnMuffle(&first);
    Run(0.5f);
    EXPECT_FLOAT_EQ(rig.Mixer("MuffleFreq"), 22000.0f);

    rig.controller->Muffle(1500.0f, &second);
    // The new muffle has had no frame yet, so its tween is still waiting to run. The reset must
    // end that tween as well as write the open values, and the later run of 1 s shows that nothing
    // pulls the filter down again.
    rig.controller->EnsureUnMuffledState();
    EXPECT_FLOAT_EQ(rig.Mixer("MuffleFreq"), 22000.0f);
    EXPECT_FLOAT_EQ(rig.Mixer("FoleyBusVol"), 0.0f);
    EXPECT_FLOAT_EQ(rig.Mixer("FoleyVol"), 0.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(rig.Mixer("MuffleFreq"), 22000.0f);
    // Every owner is free again.
    rig.controller->Duck(-25.0f, &second);
    Run(1.1f);
    EXPECT_FLOAT_EQ(rig.Mixer("FoleyVol"), -25.0f);
}

TEST_F(MusicControllerTest, ASecondDefeatDuringThePitchDropDoesNotReplayTheStinger) {
    rig.controller->HandleDefeat();
    Run(1.0f);
    // The pitch is still falling at 1.0 s, so this call adds no stinger. It does not start the
    // drop afresh either: the pitch reaches 0.5 by 2.1 s and is back at 1.0 by 4.3 s, after which
    // a defeat sounds again.
    rig.controller->HandleDefeat();
    EXPECT_EQ(rig.Plays("defeatStinger"), 1);
    Run(1.1f);
    EXPECT_NEAR(rig.Mixer("MasterPitch"), 0.5f, 1e-3f);
    Run(2.2f);
    EXPECT_NEAR(rig.Mixer("MasterPitch"), 1.0f, 1e-3f);
    rig.controller->HandleDefeat();
    EXPECT_EQ(rig.Plays("defeatStinger"), 2);
    EXPECT_TRUE(rig.controller->PlayerWasDefeated());
}

TEST_F(MusicControllerTest, MovingLowersTheMusicAndStoppingSoonAfterStillBringsItBack) {
    PlayerBehaviour& player = PlayerWithScriptedCombat();
    rig.controller->Init();
    player.Movement().OnPlayerStartMoving.Raise();
    Run(1.0f);
    // Asks only that the lowering is under way, because the stop should arrive while it may still
    // be moving.
    EXPECT_LT(rig.Mixer("MusicVolumeAdjuster"), -0.3f);
    player.Movement().OnPlayerStopMoving.Raise();
    Run(3.1f);
    EXPECT_FLOAT_EQ(rig.Mixer("MusicVolumeAdjuster"), 0.0f);
}

TEST_F(MusicControllerTest, GameEventsNameTheirStatesAndTheAmbushSoundsItsStinger) {
    struct Case {
        const char* what;
        void (MusicController::*handler)();
        bool mall;
        const char* state;
    };
    // The last case calls the same handler that gives Explore elsewhere, and only the mall flag
    // turns its result into Mall.
    for (const Case c :
         {Case{"gates", &MusicController::HandleTruckHitGates, false, "Driving"},
          Case{"ambush", &MusicController::HandleEnemyAmbush, false, "CombatFast"},
          Case{"leave", &MusicController::HandleExpeditionResultsLeaveClick, false, "Explore"},
          Case{"mall", &MusicController::ForceMusicStateExplore, true, "Mall"}}) {
        SCOPED_TRACE(c.what);
        rig.controller->_PlayerEnteredMall = c.mall;
        // Each case starts from a state that none of them expects, so a handler that does nothing
        // fails.
        rig.music->GoToState("Sad");
        (rig.controller->*c.handler)();
        EXPECT_EQ(rig.State(), c.state);
    }
    // Counted over all four cases, so the other three handlers must stay silent.
    EXPECT_EQ(rig.Plays("ambushStinger"), 1);
}

TEST_F(MusicControllerTest, CinematicsAndCameraFocusMoveTheirParametersAndGiveThemBack) {
    struct Step {
        std::function<void(MusicController&)> act;
        float seconds;
        std::vector<std::pair<const char*, float>> expected;
    };
    // The steps share one controller and build on each other, so their order matters. The first
    // flag of a cinematic moves the music volume and the second the muffle, as the last step shows
    // by leaving the volume at 0. CountVol comes back to -5, its resting value, and not to 0.
    const std::vector<Step> steps{
        {[](MusicController& m) { m.HandleCinematicStart(true, true, 0.5f, 0.25f); },
         0.6f,
         {{"MusicVolumeAdjuster", -80.0f}, {"MuffleFreq", 2500.0f}}},
        {[](MusicController& m) { m.HandleCinematicEnd(true, true, 0.5f, 0.25f); },
         0.3f,
         {{"MusicVolumeAdjuster", 0.0f}, {"MuffleFreq", 22000.0f}}},
        {[](MusicController& m) { m.CameraFocusMode(true); },
         1.1f,
         {{"MuffleFreq", 2500.0f}, {"FoleyVol", -25.0f}, {"CountVol", -80.0f}}},
        // The focus owns the muffle: a dialog's request meanwhile changes nothing.
        {[](MusicController& m) { m.Muffle(1500.0f, &m.MusicSystem); },
         0.6f,
         {{"MuffleFreq", 2500.0f}}},
        {[](MusicController& m) { m.CameraFocusMode(false); },
         1.1f,
         {{"MuffleFreq", 22000.0f}, {"FoleyVol", 0.0f}, {"CountVol", -5.0f}}},
        // A cinematic without fade time lands at once.
        {[](MusicController& m) { m.HandleCinematicStart(false, true, 0.0f, 0.0f); },
         0.0f,
         {{"MuffleFreq", 2500.0f}, {"MusicVolumeAdjuster", 0.0f}}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i].act(*rig.controller);
        // Zero seconds gives zero frames, so the last step must have written its values before the
        // call returned.
        Run(steps[i].seconds);
        for (const auto& [parameter, value] : steps[i].expected) {
            EXPECT_FLOAT_EQ(rig.Mixer(parameter), value) << parameter;
        }
    }
}

TEST_F(MusicControllerTest, ParametersTheMixerDoesNotExposeAreIgnoredQuietly) {
    engine::LogCapture quiet;
    rig.controller->HandleEnterNest();
    Run(1.1f);
    // Asks the mixer directly, since the rig's Mixer() turns a missing parameter into -1.
    EXPECT_FALSE(rig.setter->Mixer()->GetFloat("NestMusicVol").has_value());
    EXPECT_TRUE(quiet.Entries().empty());
}

TEST_F(MusicControllerTest, ASceneLoadEndingEveryTweenLeavesNoParameterHalfWay) {
    int owner = 0;
    rig.controller->Muffle(1500.0f, &owner);
    rig.controller->HandleDefeat();
    Run(0.2f);
    // Both glides are cut off 0.2 s in. The muffle still has an owner and must land on its target
    // of 1500, while the pitch must return to 1.0 rather than stay lowered.
    engine::TweenManager::Current().KillAll(false);
    Run(0.3f);
    EXPECT_FLOAT_EQ(rig.Mixer("MuffleFreq"), 1500.0f);
    EXPECT_FLOAT_EQ(rig.Mixer("MasterPitch"), 1.0f);
}

TEST_F(MusicControllerTest, TheDistanceAdjusterLowersTheMusicNearItsObject) {
    // The values fit a straight ramp from -20 dB at distance 5 to 0 dB at 10, held flat on both
    // sides: 7.5 is half way and gives -10. They are written directly, so no frames are run.
    for (const auto& [distance, db] :
         {std::pair{3.0f, -20.0f}, {7.5f, -10.0f}, {10.0f, 0.0f}, {40.0f, 0.0f}}) {
        SCOPED_TRACE(distance);
        rig.controller->UpdateMusicVolumeByDistance({0.0f, 0.0f, 0.0f}, {distance, 0.0f, 0.0f});
        EXPECT_FLOAT_EQ(rig.Mixer("MusicVolumeAdjuster2"), db);
    }
}

TEST_F(MusicControllerTest, AHitBelowAQuarterOfHealthPulsesTheMasterFilter) {
    PlayerBehaviour& player = PlayerWithScriptedCombat();
    rig.controller->Init();
    // The figures fit a full health of 100: 50 left is above the quarter, while 26 more leaves 24,
    // just under 25. The filter then dips to 2500 and is open again 0.35 s after the hit.
    Hit(player, 50);
    Run(0.15f);
    EXPECT_FLOAT_EQ(rig.Mixer("MasterFilter"), 22000.0f);
    Hit(player, 26);
    Run(0.15f);
    EXPECT_FLOAT_EQ(rig.Mixer("MasterFilter"), 2500.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(rig.Mixer("MasterFilter"), 22000.0f);
}

class MusicControllerDialogsTest : public MusicControllerTest {
protected:
    // Makes a dialog of the given type on its own object and registers it. The object is switched
    // off first, so the dialog starts closed and Open() is a real change.
    template <typename D>
    D& Registered() {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(engine::TypeName<D>());
        D* dialog = object->AddComponent<D>();
        object->SetActive(false);
        ui.Register(*dialog);
        return *dialog;
    }

    // Must stand before the manager below, which is built from it.
    engine::Canvas& canvas =
        *scene.GetWorld().CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    game::testing::FakeUiManager ui{canvas};
};

TEST_F(MusicControllerDialogsTest, SavedStatesStackSoShopOverInventoryEndsInExplore) {
    auto& inventory = Registered<InventoryDialog>();
    auto& shop = Registered<ShopDialog>();
    // The provider gets its manager, with the dialogs already registered, before Init.
    rig.provider.UIManager = &ui;
    rig.controller->Init();
    rig.controller->ForceMusicStateExplore();

    inventory.Open();
    EXPECT_EQ(rig.State(), "Inventory");
    Run(0.6f);
    EXPECT_FLOAT_EQ(rig.Mixer("ReloadsVol"), 0.0f);
    // The shop saves Inventory on top of the saved Explore, so each close brings back the state
    // directly beneath it.
    shop.Open();
    EXPECT_EQ(rig.State(), "Shop");
    shop.Close();
    EXPECT_EQ(rig.State(), "Inventory");
    inventory.Close();
    EXPECT_EQ(rig.State(), "Explore");
    Run(0.6f);
    EXPECT_FLOAT_EQ(rig.Mixer("ReloadsVol"), -80.0f);
}

TEST_F(MusicControllerDialogsTest, TheBattlePassOverDailyChallengesNeitherSavesNorRecalls) {
    auto& challenges = Registered<DailyChallengeDialog>();
    auto& pass = Registered<BattlepassDialog>();
    rig.provider.UIManager = &ui;
    rig.controller->Init();
    rig.controller->ForceMusicStateExplore();

    challenges.Open();
    EXPECT_EQ(rig.State(), "BattlePass");
    // A recall without a save would already show Explore after this close, and a save without a
    // recall would leave BattlePass when the challenges close.
    pass.Open();
    pass.Close();
    EXPECT_EQ(rig.State(), "BattlePass");
    challenges.Close();
    EXPECT_EQ(rig.State(), "Explore");
}

}  // namespace
}  // namespace game
