/*
 * Plays the shipped camp hub frame by frame and checks harvesting, death and respawn, boosts,
 * power-ups and the views that show them. A test normally stores its save first, then EnterHub
 * starts the session, waits for the play state and fetches the player and its harvesting plugin,
 * which the remaining steps rely on. From there StandAt and Put arrange the player and the two
 * piles, Stick feeds the movement axes, and Frames or Within advance the game. Results are read
 * from live objects or counted through scoped subscriptions made before the action they watch.
 * Input, routines and scheduled tasks are process-wide, so they are reset before the session is
 * built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "config/IRemoteGameConfigSource.h"
#include "config/records/WeaponConfig.h"
#include "debug/panel/DebugDialog.h"
#include "debug/panel/DebugTabResource.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/audio/SoundRecord.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/WriteBatch.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/debug/DebugDialog.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IBoostsService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/DebugToolsBuild.h"
#include "hub/tool/DoubleDamageTimerWidget.h"
#include "hub/tool/HarvestToolEffects.h"
#include "hub/tool/WeaponView.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEffects.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/combat/CombatWeaponView.h"
#include "player/combat/CombatWeaponVisual.h"
#include "player/combat/PlayerCombat.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerStats.h"
#include "player/gameplay/ExpeditionSpawnStrategy.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/SessionFixture.h"
#include "tests/flow/scenes/ScenePiles.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
namespace {

// One step of simulated time, so frame counts below read as sixtieths of a second: 180 frames are
// 3 seconds.
constexpr float kFrame = 1.0F / 60.0F;
constexpr const char* kPileA = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a101";
constexpr const char* kPileB = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a102";
constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";
// A parking place 50 units below the origin, where a pile still exists but cannot be reached or
// chosen as a target.
const engine::Vector3 kFarAway{0.0F, -50.0F, 0.0F};

// The fixture lists this base ahead of Session, so its constructor runs before the session is
// built and its destructor after the session is gone. Leftover routines, tasks or a held stick
// from an earlier test would otherwise act on the new session.
struct CleanInput {
    CleanInput() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Input::ResetForTests();
    }
    ~CleanInput() { engine::Input::ResetForTests(); }
};

// The whole game over the shipped data, entered from a hub save: the scene's spawn point made
// the player and the hub's play state placed it.
class CampHubHarvest : private CleanInput, public session_test::Session {
protected:
    // A player past the camp's first objective, the garage door, and any `alsoCompleted`.
    void EnterHub(const std::vector<std::string>& alsoCompleted = {}) {
        // The garage objective goes in for every caller of EnterHub; a player past it spawns at
        // the camp's centre, which the first test checks.
        std::vector<std::string> completed{std::string(Constants::GARAGE_UNLOCK_OBJECTIVE_GUID)};
        completed.insert(completed.end(), alsoCompleted.begin(), alsoCompleted.end());
        // The save has to be stored before Start, because the session enters the hub from it.
        StoreHubPlayer(completed);
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        Frames(2);
        player = PlayerBehaviour::Instance();
        ASSERT_NE(player, nullptr);
        harvesting = player->GetPlugin<PlayerHarvesting>();
        ASSERT_NE(harvesting, nullptr);
    }
    // The condition never holds, so RunUntil steps the full count and its result carries no
    // information.
    void Frames(int count) {
        session->RunUntil([] { return false; }, count, kFrame);
    }
    // Here the count is a ceiling, not a duration: stepping ends as soon as the condition holds,
    // and false means the frames ran out first.
    bool Within(int frames, const std::function<bool()>& done) {
        return session->RunUntil(done, frames, kFrame);
    }
    // The axes keep their values until they are set again, so a test that walks must call this
    // with zeros before it expects a swing.
    void Stick(float x, float y) {
        engine::Input::SetAxis("Horizontal", x);
        engine::Input::SetAxis("Vertical", y);
    }
    IPlayerGameplayFacade& Gameplay() { return Project<IPlayerGameplayFacade>(); }
    // The lookup result is dereferenced unchecked, so the id must belong to a pile that is in the
    // scene.
    ResourceBehaviour& Pile(const char* id) { return *FindPile(session->World(), id); }
    // The player stands at `spot` looking along +z, every pile out of reach.
    void StandAt(const engine::Vector3& spot) {
        // The piles leave before the player arrives, so none can be targeted during the frames
        // stepped below. A test therefore calls Put after StandAt, never before it.
        for (const char* id : {kPileA, kPileB}) {
            Pile(id).transform()->SetPosition(kFarAway);
        }
        // Placing the player this way raises the spawner's spawn event, which matters to a test
        // that counts spawns.
        Gameplay().Spawner().SpawnAt(spot);
        player->transform()->SetForward(engine::Vector3::forward);
        Frames(15);
    }
    // Brings a pile back to full health before giving it its level and place, so damage from an
    // earlier case does not leak in and checks against the full 45 hold. The position comes last:
    // until then a pile parked by StandAt stays out of reach.
    void Put(const char* id, const engine::Vector3& at, int level) {
        ResourceBehaviour& pile = Pile(id);
        pile.Respawn();
        pile.SetLevel(level);
        pile.transform()->SetPosition(at);
    }

    // Both pointers are null until EnterHub has run; a test that starts the session by itself has
    // to fetch what it needs.
    PlayerBehaviour* player = nullptr;
    PlayerHarvesting* harvesting = nullptr;
};

TEST_F(CampHubHarvest, ThePlayerSpawnsAtTheCentreWalksIntoAPileAndBreaksItAt15AHit) {
    EnterHub();
    EXPECT_TRUE(Gameplay().Spawner().PlayerHasSpawned());
    EXPECT_TRUE(player->gameObject()->ActiveInHierarchy());
    EXPECT_LT(engine::Vector3::Distance(player->transform()->Position(), engine::Vector3::zero),
              0.1F)
        << "the centre spawn of a player past the first objective";
    ResourceBehaviour& pile = Pile(kPileA);
    std::vector<int> hits;
    // Subscribed before the walk begins, so the very first hit is recorded too.
    const engine::ScopedSubscription damaged(
        pile.OnDamageTaken(), [&](const DamageArgs& args) { hits.push_back(args.damage); });
    const int wood = Project<IInventory>().GetResource("Wood")->Amount();

    // The two axis values form a vector of length 1 in the ratio 2 to 3, which is the pile's
    // direction as seen from the centre spawn.
    Stick(0.5547F, 0.8321F);  // straight at the pile
    Frames(180);
    // Swings happen only with the stick at rest, so the walk has to end before the pile can be
    // broken.
    Stick(0.0F, 0.0F);
    ASSERT_TRUE(Within(400, [&] { return pile.IsDead(); })) << "health " << pile.CurrentHealth();

    // Three hits of 15 use up the pile's 45 health exactly, so a fourth entry or a different
    // amount means the damage or the health has changed.
    EXPECT_EQ(hits, (std::vector<int>{15, 15, 15})) << "tool level 1 of the shipped tool";
    const auto& felt = session->Host().Haptics().Plays();
    EXPECT_EQ(std::count_if(felt.begin(), felt.end(),
                            [](const auto& play) { return play.preset == "mediumImpact"; }),
              3)
        << "each hit is felt";
    // Collecting takes time after the pile breaks, hence a wait of up to 10 seconds. The amount is
    // compared with the one read before the walk, so Wood already in the save does not count.
    EXPECT_TRUE(Within(600, [&] {
        return Project<IInventory>().GetResource("Wood")->Amount() >= wood + 6;
    })) << "the three stages of 2 are collected";
    EXPECT_TRUE(Within(60, [&] { return !harvesting->IsHarvesting(); }));
}

// Each case puts the piles around a player standing still and looking along +z.
struct TargetCase {
    const char* name;
    engine::Vector3 pileA;  // level 1
    engine::Vector3 pileB;
    int levelB;
    const char* struck;  // the pile whose health goes down, or none
};

// The first case proves the turn: the pile lies at 90 degrees to the player's +z facing, so an
// angle below 85 is reached only by turning. The second proves the order of the rules: pile A at
// 1.7 is struck although pile B at 1.1 is nearer, because A has the lower level.
TEST_F(CampHubHarvest, TargetsAreChosenTurnedToAndStruckByLevelThenDistance) {
    EnterHub();
    const engine::Vector3 spot{-6.0F, 0.0F, 4.0F};
    const TargetCase cases[] = {
        {"a pile beside the player is turned to and struck", spot + engine::Vector3{1.2F, 0, 0},
         kFarAway, 1, kPileA},
        {"level 1 beats a nearer level 2", spot + engine::Vector3{0, 0, 1.7F},
         spot + engine::Vector3{0, 0, 1.1F}, 2, kPileA},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        StandAt(spot);
        Put(kPileA, c.pileA, 1);
        Put(kPileB, c.pileB, c.levelB);
        // The wait ends at the first hit, when health drops from 45 to 30, so the target read next
        // is still the pile being struck.
        ASSERT_TRUE(Within(120, [&] { return Pile(c.struck).CurrentHealth() < 45; }));
        EXPECT_EQ(harvesting->CurrentTarget(), &Pile(c.struck));
        // An untouched pile B shows that the choice was right from the first swing, not corrected
        // after a hit on the wrong pile.
        EXPECT_EQ(Pile(kPileB).CurrentHealth(), 45);
        const engine::Vector3 toTarget = Pile(c.struck).transform()->Position() - spot;
        EXPECT_LT(engine::Vector3::Angle(player->transform()->Forward(), toTarget), 85.0F);
    }
}

TEST_F(CampHubHarvest, ATooStrongPileAloneShowsItsNoticeOnceAndTheStickStopsEverySwing) {
    EnterHub();
    const engine::Vector3 spot{-6.0F, 0.0F, 4.0F};
    StandAt(spot);
    Put(kPileB, spot + engine::Vector3{0, 0, 1.1F}, 2);
    int notices = 0;
    bool shown = false;
    // Stepping one frame at a time lets the loop see the notice come and go; a single call for 300
    // frames would show only the final state.
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        const bool now = Pile(kPileB).ShownInfo() != nullptr;
        // Counts only the change from hidden to shown. A notice seen as hidden, shown, shown,
        // hidden adds 1, and it would need to appear afresh to add another.
        notices += now && !shown ? 1 : 0;
        shown = now;
    }
    EXPECT_EQ(notices, 1) << "struck once until the target changes";
    EXPECT_EQ(Pile(kPileB).CurrentHealth(), 45);

    // Pile A is in reach before pile B leaves, so the player has a target to move on to.
    Put(kPileA, spot + engine::Vector3{0, 0, 1.2F}, 1);
    Pile(kPileB).transform()->SetPosition(kFarAway);
    ASSERT_TRUE(Within(120, [&] { return harvesting->IsHarvesting(); }))
        << "a target gone out of reach gives way to the one in reach";
    int ends = 0;
    const engine::ScopedSubscription ended(harvesting->OnHarvestEnd, [&] { ++ends; });
    Stick(1.0F, 0.0F);
    Frames(2);
    EXPECT_FALSE(harvesting->IsHarvesting());
    EXPECT_EQ(ends, 1);
    const int health = Pile(kPileA).CurrentHealth();
    // Raises the animation's hit event by hand, as a swing already under way would, to show that
    // the strike itself also checks whether harvesting is still on.
    player->GetPlugin<PlayerAnimation>()->AnimationEvents()->OnHit.Raise();
    EXPECT_EQ(Pile(kPileA).CurrentHealth(), health) << "a hit event with the stick held";
}

// No frame is stepped after entering the hub, so each check sees what the call before it did at
// once. The strategy set first decides where RespawnPlayer puts the player, while SpawnAt takes
// its own position and is the only one of the two to raise the spawn event.
TEST_F(CampHubHarvest, ARespawnHealsAtTheSpawnSpotWithoutASpawnEventAndKillSparesTheInvincible) {
    EnterHub();
    const engine::Vector3 revivePoint{3.0F, 0.0F, -3.0F};
    Gameplay().Spawner().SetStrategy<ExpeditionSpawnStrategy>(engine::ExtraArgs::Of(revivePoint));
    int spawns = 0;
    int respawns = 0;
    const engine::ScopedSubscription spawned(Gameplay().Spawner().OnPlayerSpawned(),
                                             [&] { ++spawns; });
    const engine::ScopedSubscription respawned(Gameplay().Combat().OnPlayerRespawn(),
                                               [&] { ++respawns; });

    // KillPlayer is called twice with only this flag changed between, so the flag alone accounts
    // for the different outcome.
    player->ToggleIndestructible(true);
    Gameplay().Combat().KillPlayer();
    EXPECT_EQ(player->CurrentHealth(), player->MaxHealth()) << "invincible";
    player->ToggleIndestructible(false);
    Gameplay().Combat().KillPlayer();
    EXPECT_TRUE(player->IsDead());

    Gameplay().Combat().RespawnPlayer();
    EXPECT_EQ(player->CurrentHealth(), player->MaxHealth());
    EXPECT_LT(engine::Vector3::Distance(player->transform()->Position(), revivePoint), 0.01F);
    EXPECT_EQ(respawns, 1);
    EXPECT_EQ(spawns, 0) << "a respawn is no spawn";
    EXPECT_FALSE(Gameplay().Expedition().IsInsideMainCombatArea()) << "a hub";

    Gameplay().Spawner().SpawnAt(revivePoint);
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(Gameplay().GetPlayerPosition(), revivePoint);
}

// The player's crowbar hangs on its back, is in the hand while breaking a pile, falls when the
// player dies and is back on the back after the respawn; a level change swaps its mesh.
TEST_F(CampHubHarvest, TheCrowbarMovesBetweenBackAndHandAndFallsWithThePlayer) {
    EnterHub();
    auto* tool = dynamic_cast<WeaponView*>(harvesting->ToolView());
    ASSERT_NE(tool, nullptr);
    // Names the object the crowbar hangs from at the moment of the call. A dropped crowbar has no
    // parent, which reads as "none" instead of dereferencing null.
    const auto holder = [tool] {
        const engine::Transform* parent = tool->transform()->Parent();
        return parent != nullptr ? parent->gameObject()->Name() : std::string("none");
    };
    EXPECT_EQ(holder(), "WeaponBack");
    const engine::Vector3 spot{-6.0F, 0.0F, 4.0F};
    StandAt(spot);
    Put(kPileA, spot + engine::Vector3{0, 0, 1.1F}, 1);
    ASSERT_TRUE(Within(120, [&] { return harvesting->IsHarvesting(); }));
    EXPECT_EQ(holder(), "WeaponHand");
    EXPECT_TRUE(tool->weaponVfx->ActiveSelf());
    Stick(1.0F, 0.0F);
    Frames(2);
    EXPECT_EQ(holder(), "WeaponBack");
    EXPECT_FALSE(tool->weaponVfx->ActiveSelf());
    Stick(0.0F, 0.0F);

    // Remembers the current mesh so that the swap shows as a different pointer; the 30 frames
    // after the level change give the new model time to arrive.
    const auto* shown = tool->meshRenderer->SharedMesh().get();
    Project<IHarvestToolUpgrade>().ForceIncreaseToolLevel(1);
    Frames(30);
    ASSERT_NE(tool->meshRenderer->SharedMesh(), nullptr);
    EXPECT_NE(tool->meshRenderer->SharedMesh().get(), shown);
    // The level number is used directly as an index into the list. The tool starts at level 1 and
    // is raised by 1, so entry 2 must supply the model.
    EXPECT_EQ(tool->meshRenderer->SharedMesh()->name,
              Project<IConfigsService>().HarvestingToolConfig()->levels[2].model);

    Gameplay().Combat().KillPlayer();
    EXPECT_TRUE(tool->IsDropped());
    EXPECT_EQ(holder(), "none");
    EXPECT_EQ(tool->gameObject()->Layer(), WeaponView::kDroppedLayer);
    Gameplay().Combat().RespawnPlayer();
    EXPECT_FALSE(tool->IsDropped());
    EXPECT_EQ(holder(), "WeaponBack");
    EXPECT_EQ(tool->gameObject()->Layer(), WeaponView::kCarriedLayer);
}

// Killed mid-swing at a pile and put back: the run has ended, a stray hit event strikes
// nothing, and the pile takes hits again once the player stands at it, whether the player comes
// back beside it or far off at the camp's centre and is then brought to it.
TEST_F(CampHubHarvest, ARespawnEndsTheRunAndThePileIsStruckAgainOnlyOnceThePlayerIsAtIt) {
    EnterHub();
    const engine::Vector3 spot{-6.0F, 0.0F, 4.0F};
    // The order of the two passes matters. The strategy set in the second pass stays in force, so
    // the pass that needs the default spawn at the centre has to come first.
    for (const bool besideThePile : {false, true}) {
        SCOPED_TRACE(besideThePile ? "back beside the pile" : "back at the camp's centre");
        if (besideThePile) {
            Gameplay().Spawner().SetStrategy<ExpeditionSpawnStrategy>(engine::ExtraArgs::Of(spot));
        }
        StandAt(spot);
        Put(kPileA, spot + engine::Vector3{0, 0, 1.1F}, 1);
        ASSERT_TRUE(Within(120, [&] { return harvesting->IsHarvesting(); }));
        // The counters and their subscriptions live for one pass, so the second pass starts from
        // zero and does not hear events twice.
        int hits = 0;
        int ends = 0;
        const engine::ScopedSubscription damaged(Pile(kPileA).OnDamageTaken(),
                                                 [&](const DamageArgs&) { ++hits; });
        const engine::ScopedSubscription ended(harvesting->OnHarvestEnd, [&] { ++ends; });

        Gameplay().Combat().KillPlayer();
        Frames(60);
        // The kill comes once the run has begun but before its first blow lands, so even a single
        // hit here would come from a swing that outlived the player.
        EXPECT_EQ(hits, 0) << "while dead";
        Gameplay().Combat().RespawnPlayer();
        player->transform()->SetForward(engine::Vector3::forward);
        EXPECT_FALSE(harvesting->IsHarvesting());
        EXPECT_EQ(ends, 1);
        // No frame has been stepped since the respawn, so no target has been chosen again and the
        // event has nothing to strike, even with the pile right in front of the player.
        player->GetPlugin<PlayerAnimation>()->AnimationEvents()->OnHit.Raise();
        EXPECT_EQ(hits, 0) << "a hit event before the player has looked around again";

        if (!besideThePile) {
            // Guards the case itself: the spot is about 7.2 units from the centre, and a respawn
            // close to the pile would make the following checks meaningless.
            ASSERT_GT(engine::Vector3::Distance(player->transform()->Position(), spot), 3.0F);
            Frames(120);
            EXPECT_EQ(hits, 0) << "the pile is out of reach";
            EXPECT_FALSE(harvesting->IsHarvesting());
            EXPECT_EQ(harvesting->CurrentTarget(), nullptr);
            Gameplay().Spawner().SpawnAt(spot);
            player->transform()->SetForward(engine::Vector3::forward);
        }
        // Taken after the player has been moved, so only a hit landed from the new position
        // satisfies the wait.
        const int before = hits;
        EXPECT_TRUE(Within(120, [&] { return hits > before; })) << "standing at the pile";
        EXPECT_TRUE(harvesting->IsHarvesting());
    }
}

// Wearing the Pistol: the crowbar and the gun fall with the dying player; the respawn hangs
// both back where they are carried, no longer loose physical objects.
TEST_F(CampHubHarvest, ARespawnHangsTheFallenCrowbarAndGunBackOnThePlayer) {
    InventorySaveData inventory;
    inventory.inventoryItems.emplace_back("gun-1", kPistol, QualityGrade{}, false, 1);
    // Equipment refers to the item's own id in the inventory, not to the weapon id stored in
    // kPistol.
    inventory.playerEquipmentData.equippedCombatWeaponItem = "gun-1";
    engine::WriteBatch batch;
    batch.SetString(InventorySaveData::Type().Key(), InventorySaveData::Type().Write(inventory));
    // Has to happen before EnterHub, which starts the session; a gun written later would not be
    // the one the player comes in wearing.
    ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
    // Past the camp's gun pick-up, so the gun worn is the save's.
    EnterHub({std::string(Constants::PICKUP_GUN_OBJECTIVE_GUID)});
    auto* tool = dynamic_cast<WeaponView*>(harvesting->ToolView());
    CombatWeaponView* gun = player->GetPlugin<PlayerCombat>()->WeaponView();
    ASSERT_TRUE(tool != nullptr && gun != nullptr && gun->Visual() != nullptr);
    CombatWeaponVisual& model = *gun->Visual();
    // The parents are remembered while everything is still carried, so the checks after the
    // respawn compare with the very same objects and not just with equal names.
    const engine::Transform* holster = gun->transform()->Parent();
    ASSERT_NE(holster, nullptr);
    ASSERT_EQ(model.transform()->Parent(), gun->transform());
    const engine::Transform* toolHolder = tool->transform()->Parent();
    ASSERT_NE(toolHolder, nullptr);

    Gameplay().Combat().KillPlayer();
    Frames(60);
    EXPECT_TRUE(tool->IsDropped());
    EXPECT_TRUE(gun->IsDropped());
    // The gun's model is an object of its own under the weapon view: it is the model that comes
    // loose and gets its collider switched on.
    EXPECT_EQ(model.transform()->Parent(), nullptr);
    EXPECT_EQ(model.gameObject()->Layer(), CombatWeaponVisual::kDroppedLayer);
    ASSERT_NE(model.physicsCollider.Get(), nullptr);
    EXPECT_TRUE(model.physicsCollider->Enabled());

    Gameplay().Combat().RespawnPlayer();
    Frames(30);
    EXPECT_FALSE(tool->IsDropped());
    EXPECT_EQ(tool->transform()->Parent(), toolHolder);
    EXPECT_EQ(tool->gameObject()->Layer(), WeaponView::kCarriedLayer);
    EXPECT_FALSE(gun->IsDropped());
    EXPECT_EQ(gun->transform()->Parent(), holster);
    EXPECT_EQ(model.transform()->Parent(), gun->transform());
    EXPECT_EQ(model.transform()->LocalPosition(), engine::Vector3::zero);
    EXPECT_EQ(model.gameObject()->Layer(), CombatWeaponVisual::kCarriedLayer);
    EXPECT_FALSE(model.physicsCollider->Enabled());
    // Measured 30 frames after the respawn, long enough for a model that was still simulated to
    // have dropped visibly away from the holster.
    EXPECT_LT(engine::Vector3::Distance(model.transform()->Position(), holster->Position()), 0.01F)
        << "it stays with the player instead of falling";
}

// The HUD's boost countdown is hidden until a boost starts, then counts its seconds down with
// the multiplier and hides again when the boost runs out; the crowbar glows meanwhile.
TEST_F(CampHubHarvest, TheHudsBoostCountdownShowsWhileTheBoostRuns) {
    EnterHub();
    // The search must include inactive objects, since the widget is hidden until a boost starts.
    const auto widgets = session->World().FindObjectsOfType<DoubleDamageTimerWidget>(true);
    ASSERT_EQ(widgets.size(), 1U);
    DoubleDamageTimerWidget& countdown = *widgets.front();
    EXPECT_FALSE(countdown.gameObject()->ActiveSelf());
    Project<IBoostsService>().EnableTripleDamage(2.0F, "hub");
    Frames(2);
    EXPECT_TRUE(countdown.gameObject()->ActiveSelf());
    EXPECT_EQ(countdown.damageMultiplierText->GetText(), "x3");
    ASSERT_NE(countdown.Data(), nullptr);
    // Two frames have passed since the 2 second boost began, so a countdown still at 2 would not
    // be running.
    EXPECT_LT(countdown.Data()->secondsLeft, 2.0F);
    EXPECT_GT(harvesting->GetDamage(), harvesting->OriginalDamage()) << "the boost multiplies";
    auto* tool = dynamic_cast<WeaponView*>(harvesting->ToolView());
    ASSERT_NE(tool, nullptr);
    auto* effects = tool->gameObject()->GetComponent<HarvestToolEffects>();
    ASSERT_NE(effects, nullptr);
    EXPECT_TRUE(effects->damageBoostVfx->ActiveSelf()) << "the crowbar glows";
    // 150 frames are 2.5 seconds, which outlasts the 2 second boost with some margin.
    Frames(150);
    EXPECT_FALSE(countdown.gameObject()->ActiveSelf()) << "the boost ran out";
    EXPECT_FALSE(effects->damageBoostVfx->ActiveSelf());
    EXPECT_FALSE(Project<IBoostsService>().DamageBoostCountdown().has_value());
}

// The tool's owner keeps a saved level within the configuration at start-up, so the plugin
// never reads past the list.
TEST_F(CampHubHarvest, AToolLevelPastTheConfigsListIsKeptAtItsTopLevel) {
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSaveWithToolLevel(999)).Ok());
    // Capturing begins before Start, because the saved level is corrected, and anything about it
    // logged, during start-up.
    engine::LogCapture log;
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    harvesting = PlayerBehaviour::Instance()->GetPlugin<PlayerHarvesting>();
    ASSERT_NE(harvesting, nullptr);
    const auto config = Project<IConfigsService>().HarvestingToolConfig();
    ASSERT_NE(config, nullptr);

    // Levels count from 0, so the highest valid one is the list's size less 1, however many levels
    // the shipped configuration has.
    EXPECT_EQ(harvesting->CurrentWeaponLevel(), static_cast<int>(config->levels.size()) - 1);
    EXPECT_EQ(harvesting->OriginalDamage(), config->levels.back().damage);
    EXPECT_FALSE(log.Contains("past the"));
}

// The tool's 15 at level 1, the boost and the damage power-up's +50 %, in float and rounded
// half to even; the boost also switches its effect on the player.
TEST_F(CampHubHarvest, TheDamageMultipliesTheToolsDamageByTheBoostAndThePowerUp) {
    EnterHub();
    IBoostsService& boosts = Project<IBoostsService>();
    // The multiplier is changed on the live configuration and GetDamage picks it up on its next
    // call, which is why raising it to 3 further down needs no new boost and no frame.
    Project<IConfigsService>().RemoteGameConfig().damageBoostMultiplier = 2.0F;
    auto* effects = player->GetPlugin<PlayerEffects>();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(harvesting->GetDamage(), 15.0F) << "no boost ever bought";

    boosts.EnableTripleDamage(-1.0F, "");
    EXPECT_EQ(harvesting->GetDamage(), 30.0F);
    EXPECT_TRUE(effects->damageBoostVfx->ActiveSelf());
    Project<IPlayerCoreFacade>().Stats().PickupPowerup(true, false);
    EXPECT_EQ(harvesting->GetDamage(), 45.0F) << "2 x 15 x 1.5";
    Project<IConfigsService>().RemoteGameConfig().damageBoostMultiplier = 3.0F;
    // 3 x 15 x 1.5 is 67.5, halfway between 67 and 68, and the even neighbour is 68. The 22.5
    // below goes down to 22 by the same rule, so the pair rules out both plain rounding up and
    // cutting off.
    EXPECT_EQ(harvesting->GetDamage(), 68.0F) << "67.5, half to even";
    // This call takes over from the running boost. One millisecond is shorter than a frame of
    // about 16.7, so a single step ends it while the power-up stays: 15 x 1.5 is 22.5.
    boosts.EnableTripleDamage(0.001F, "");
    Frames(1);
    ASSERT_FALSE(boosts.DamageBoostEnabled().value_or(false)) << "the boost ran out";
    EXPECT_EQ(harvesting->GetDamage(), 22.0F) << "22.5, half to even";
    EXPECT_FALSE(effects->damageBoostVfx->ActiveSelf());
}

TEST_F(CampHubHarvest, APowerUpShowsItsAuraUntilItsEventSaysItEnded) {
    EnterHub();
    auto* effects = player->GetPlugin<PlayerEffects>();
    ASSERT_NE(effects, nullptr);
    ASSERT_TRUE(effects->damagePowerUp);
    IPlayerStats& stats = Project<IPlayerCoreFacade>().Stats();
    // Only the event is raised and no power-up is picked up, so the aura is shown to follow the
    // event alone; the speed aura must stay dark meanwhile.
    stats.OnDamagePowerupChange().Raise(true);
    EXPECT_TRUE(effects->damagePowerUp->ActiveSelf());
    EXPECT_FALSE(effects->speedPowerUp->ActiveSelf());
    stats.OnDamagePowerupChange().Raise(false);
    EXPECT_FALSE(effects->damagePowerUp->ActiveSelf());
}

// The pickup sounds and the boost's sound play flat on every event that switches their effect
// on, once loaded; an event that switches it off is silent.
TEST_F(CampHubHarvest, APowerUpOrBoostThatStartsSoundsEachTime) {
    EnterHub();
    // Half a second for the sounds to load, since one that is not loaded yet would leave no play
    // to count.
    Frames(30);
    // Counts over the whole record list, so the result is a running total for that key and not the
    // plays since the last call.
    const auto flatPlays = [this](const std::string& key) {
        int count = 0;
        for (const engine::SoundRecord& record : session->Host().SoundLibrary().Records()) {
            count += record.action == engine::SoundRecord::Action::Play &&
                     record.mode == engine::SoundMode::Flat && record.key == key;
        }
        return count;
    };
    IPlayerStats& stats = Project<IPlayerCoreFacade>().Stats();
    stats.OnSpeedPowerupChange().Raise(true);
    stats.OnSpeedPowerupChange().Raise(true);
    stats.OnSpeedPowerupChange().Raise(false);
    EXPECT_EQ(flatPlays(PlayerEffects::kSpeedPowerUpSound), 2) << "again for a second pickup";
    stats.OnDamagePowerupChange().Raise(true);
    EXPECT_EQ(flatPlays(PlayerEffects::kDamagePowerUpSound), 1);

    IBoostsService& boosts = Project<IBoostsService>();
    boosts.EnableTripleDamage(0.001F, "");
    Frames(1);
    ASSERT_FALSE(boosts.DamageBoostEnabled().value_or(false));
    // The boost has both started and run out by now, so a count of 1 also shows that its end made
    // no sound.
    EXPECT_EQ(flatPlays(PlayerHarvesting::kX3PowerUpSound), 1);
}

#if ASHCAMP_DEBUG_TOOLS
// The debug panel's instant destruction: where debugging is enabled, one hit deals the pile's
// whole health.
TEST_F(CampHubHarvest, WithInstantDestructionOneHitBreaksAPile) {
    EnterHub();
    // The switch takes effect only where debugging is enabled, so this comes before the panel is
    // used.
    Project<IRemoteGameConfigSource>().CurrentRemoteGameConfig().debugEnabled = 1;
    // A missing dialog gives a null page, which the assertion below reports instead of the test
    // crashing on the lookup.
    auto* page = SceneUi().GetDialog<debugpanel::DebugDialog>() != nullptr
                     ? SceneUi()
                           .GetDialog<debugpanel::DebugDialog>()
                           ->GetComponentInChildren<debugpanel::DebugTabResource>(true)
                     : nullptr;
    ASSERT_NE(page, nullptr) << "a tools build places the panel";
    page->ToggleInstantResourceKill(true);
    ASSERT_TRUE(DebugDialog::InstantResourceKill());
    ResourceBehaviour& pile = Pile(kPileA);
    // Read while the pile is untouched, because the single expected hit must equal this full
    // amount rather than the tool's 15.
    const int health = pile.CurrentHealth();
    std::vector<int> hits;
    const engine::ScopedSubscription damaged(
        pile.OnDamageTaken(), [&](const DamageArgs& args) { hits.push_back(args.damage); });

    Stick(0.5547F, 0.8321F);  // straight at the pile
    Frames(180);
    Stick(0.0F, 0.0F);
    ASSERT_TRUE(Within(400, [&] { return pile.IsDead(); })) << "health " << pile.CurrentHealth();
    EXPECT_EQ(hits, (std::vector<int>{health}));
    // The setting is read without any object, so it is not tied to this page or session and is
    // switched off again for the tests that run afterwards.
    page->ToggleInstantResourceKill(false);
}
#endif

}  // namespace
}  // namespace game
