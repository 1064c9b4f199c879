/*
 * Boots the shipped tutorial zone from saves that differ in their completed objectives, walks the
 * player onto the weapon and follows what comes after: the pickup scenes, the crate breaking, the
 * zombie's fight, the kill and the rating dialog. The fixture finds the scene's objects by name
 * and offers the common route: wait for the prepared zombie, stand on the weapon, wait until the
 * zombie fights. That order matters, because the pickup starts a chain of timed steps which the
 * tests measure in game time. Live progress is read through the save service, stored progress from
 * the settings, and the tests on quitting and rebooting depend on that difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "economy/loot/LootCombatWeapon.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "objectives/cinematics/PickupCombatWeaponCinematic.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "platform/sdk/RecordingVantrelPlugin.h"
#include "platform/ui/RateUpDialog.h"
#include "tests/flow/scenes/TutorialZoneStage.h"
#include "ui/core/Button.h"
#include "ui/input/IInputService.h"
#include "world/destructibles/HarvestingHitInfo.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
namespace {

// Both ids are taken from the cinematic itself, so the saves built here name the same objectives
// the cinematic looks at.
constexpr const char* kShown = PickupCombatWeaponCinematic::kWeaponShownObjective;
constexpr const char* kTutorialDone = PickupCombatWeaponCinematic::kTutorialObjective;
constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";

// The tutorial zone's first fight on the shipped scene, from a save at the tutorial's first
// level with the breaking lesson done.
class TutorialZoneFirstFight : public session_test::TutorialZoneStage {
protected:
    // Looks the cinematic up on each call instead of keeping a pointer, so it also finds the new
    // scene's object after Reboot() or StartAgain(). It throws because a function that returns a
    // reference cannot use the ASSERT macros, which return void.
    PickupCombatWeaponCinematic& Fight() {
        auto* fight = Named<PickupCombatWeaponCinematic>("FirstFight");
        if (fight == nullptr) {
            throw std::logic_error("the tutorial zone places no first fight");
        }
        return *fight;
    }
    LootCombatWeapon& Weapon() { return *Fight().lootCombatWeapon.Get(); }
    // Hands out a reference, so the fallback text is static and outlives the call. The name
    // belongs to the mesh worn at that moment; call again after the crate breaks to see the new
    // one.
    const std::string& CrateMesh() {
        static const std::string none = "(none)";
        const auto& mesh = Fight().zombieCrateMeshFilter->SharedMesh();
        return mesh ? mesh->name : none;
    }
    // How often the crate has started a shake clip.
    unsigned Shakes() {
        // The crate has a list of shake clips, so the plays of each are added up. A clip for which
        // the player has no state yet adds nothing.
        unsigned plays = 0;
        engine::AnimationPlayer* crate = Fight().crateResource->animancer.Get();
        for (const auto& clip : Fight().crateShakeClip) {
            engine::ClipTransition shake;
            shake.clip = clip;
            if (const engine::AnimationState* state = crate->GetState(shake)) {
                plays += state->PlayCount();
            }
        }
        return plays;
    }
    // Runs frames until the condition holds; the game time that took.
    double RunUntil(const std::function<bool()>& done, double seconds) {
        // Time is read before and after the frames, so the result is accurate to about one frame.
        // The limit is given in seconds and turned into frames with one to spare: 1.0 s allows 61
        // frames. Running out of frames is a non-fatal failure and the caller goes on, so a caller
        // that depends on the condition has to assert it again.
        const double start = engine::Time::TimeSinceStart();
        EXPECT_TRUE(session->RunUntil(done, static_cast<int>(seconds * 60.0) + 1, kFrame));
        return engine::Time::TimeSinceStart() - start;
    }
    // Rounds down to whole frames at 60 a second: 0.5 s runs 30 frames, 2.9 s runs 174.
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60.0)); }
    // The player walks onto the weapon.
    void TakeWeapon() {
        // The zombie is prepared once the scene and the objectives are ready.
        RunUntil([this] { return Fight().SpawnedEnemy() != nullptr; }, 2.0);
        // The wait above does not stop the test when it runs out, and several callers use the
        // enemy without a null check of their own, so this must be fatal.
        ASSERT_NE(Fight().SpawnedEnemy(), nullptr);
        ASSERT_TRUE(Weapon().gameObject()->ActiveInHierarchy());
        // Standing on the weapon is the whole pickup; no button or call is involved. The frames
        // that Stand() runs have to be enough for it, as the next line asserts at once.
        Stand(Weapon().transform()->Position());
        ASSERT_TRUE(Weapon().IsPickedUp());
    }
    void TakeWeaponAndWaitForTheFight() {
        // A fatal failure in a helper returns from that helper alone. The wrapper passes it on, so
        // the wait below does not run without a weapon taken.
        ASSERT_NO_FATAL_FAILURE(TakeWeapon());
        // The scenes up to the fight take about 0.8 + 0.7 + 0.3 + 0.75 = 2.55 s, so 6 s leaves
        // ample room.
        RunUntil([this] { return Fight().ZombieAppeared(); }, 6.0);
        ASSERT_TRUE(Fight().ZombieAppeared());
    }
    // Also used while the dialog is closed, so the lookup has to find an inactive object; the
    // result is dereferenced without a null check.
    RateUpDialog& RatingDialog() { return *Named<RateUpDialog>("RateUpDialog"); }
    // Reads the record out of the host's settings, which is what the next start would load, and
    // not the live one the save service holds. The two can differ: after a quit in the fight the
    // store lacks progress that the live record had.
    GameSaveDataV2 StoredProgress() {
        GameSaveDataV2 record;
        EXPECT_TRUE(
            GameSaveDataV2::Type()
                .Read(session->Host().Settings().GetString(GameSaveDataV2::Type().Key()), record)
                .Ok());
        return record;
    }
    InventorySaveData StoredInventory() {
        InventorySaveData record;
        EXPECT_TRUE(
            InventorySaveData::Type()
                .Read(session->Host().Settings().GetString(InventorySaveData::Type().Key()), record)
                .Ok());
        return record;
    }
    static bool Holds(const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

// One start of the scene: the objectives the save holds as completed, then what must be seen once
// the scene has settled. The name also becomes part of the test's name, where GoogleTest allows
// letters and digits but no spaces.
struct StartCase {
    const char* name;
    std::vector<std::string> completed;
    bool weaponShown;
    const char* crateMesh;
    bool zombiePrepared;
    bool over;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class TutorialZoneFirstFightStart : public TutorialZoneFirstFight,
                                    public ::testing::WithParamInterface<StartCase> {};

TEST_P(TutorialZoneFirstFightStart, TheSceneStartsInTheStateTheObjectivesSay) {
    const StartCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone(c.completed));
    Wait(0.5);
    EXPECT_EQ(Weapon().gameObject()->ActiveSelf(), c.weaponShown);
    EXPECT_EQ(CrateMesh(), c.crateMesh);
    EXPECT_EQ(Fight().IsZombieKilled(), c.over);
    ActorEnemy* zombie = Fight().SpawnedEnemy();
    // Fatal, so that the block below runs just for cases that expect a zombie.
    ASSERT_EQ(zombie != nullptr, c.zombiePrepared);
    if (zombie != nullptr) {
        EXPECT_FALSE(zombie->gameObject()->ActiveSelf()) << "out of sight until the crate breaks";
        EXPECT_NE(zombie->gameObject()->Name().find(" Cinematic Enemy"), std::string::npos);
        // The flag is off while the zombie waits in the crate; the kill test below finds it on
        // again.
        EXPECT_FALSE(zombie->autoEnableBehavior);
    }
    // While the fight is ahead the crate shakes every 1.5 s.
    std::vector<double> shakeTimes;
    // Shakes from the half second already run are the baseline and are not recorded as times.
    unsigned shakes = Shakes();
    // 200 frames are 3.33 s. With 1.5 s between shakes that holds two of them, or three if the
    // first comes within the first 0.33 s, so the count of two below also depends on how many
    // frames ran before the loop.
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        if (Shakes() != shakes) {
            shakes = Shakes();
            shakeTimes.push_back(engine::Time::TimeSinceStart());
        }
    }
    if (c.over) {
        // The total since the scene started, not just the loop's share, so a shake during the
        // first half second would fail too.
        EXPECT_EQ(Shakes(), 0u);
    } else {
        ASSERT_EQ(shakeTimes.size(), 2u);
        // A shake is noticed at the end of its frame, so each time can be up to a frame late and
        // the gap can be off by one frame either way. One and a half frames allows that but not
        // two.
        EXPECT_NEAR(shakeTimes[1] - shakeTimes[0], 1.5, 1.5 * kFrame);
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[PickupCombatWeaponCinematic]"));
}

// The weapon's visibility and the fight's state follow separate objectives: with neither done the
// weapon is hidden, yet the zombie is already prepared. In the last case the weapon shows although
// the fight is over, because the save completes objectives but does not list the weapon as taken.
// After a real pickup, the reboot test below finds it hidden.
INSTANTIATE_TEST_SUITE_P(
    Objectives, TutorialZoneFirstFightStart,
    ::testing::Values(
        StartCase{"WeaponShownFightAhead", session_test::TutorialZoneStage::BeforeTheGun(), true,
                  "ZombieCrate_Whole", true, false},
        StartCase{"NeitherWeaponHidden", {}, false, "ZombieCrate_Whole", true, false},
        StartCase{
            "BothFightOver", {kShown, kTutorialDone}, true, "ZombieCrate_Broken", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialZoneFirstFight, ThePickupPlaysItsScenesThenTheZombieBurstsOutAndFights) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone(BeforeTheGun()));
    Wait(0.5);
    int cinematics = 0;
    // Subscribed before the pickup, as the cinematic starts within the frames TakeWeapon() runs.
    // The subscription ends with the scope, which matters because the lambda refers to a local
    // counter.
    const engine::ScopedSubscription started(Project<ICinematicsService>().OnCinematicStart(),
                                             [&](Cinematic&) { ++cinematics; });
    ASSERT_NO_FATAL_FAILURE(TakeWeapon());
    EXPECT_EQ(cinematics, 1);
    EXPECT_FALSE(Project<IInputService>().Enabled()) << "input waits for the fight";
    // Taken while the zombie is still hidden; the same object is switched on later, so the pointer
    // serves the rest of the test.
    ActorEnemy* zombie = Fight().SpawnedEnemy();

    // Pickup and reload (0.8 s and 0.7 s), then the crate breaks 0.3 s later.
    RunUntil([this] { return Fight().WeaponIsPickedUp(); }, 3.0);
    // The crate is still whole when the reload ends, so the 0.3 s measured next starts before the
    // break.
    EXPECT_EQ(CrateMesh(), "ZombieCrate_Whole");
    // The count runs on from earlier plays, so the break is judged by its increase of one.
    const int breaks = Played("Sound enemyAmbushCrateBreak");
    const double breakAfter = RunUntil([&] { return zombie->gameObject()->ActiveSelf(); }, 1.0);
    // 0.04 s is a little more than two frames at 60 a second.
    EXPECT_NEAR(breakAfter, 0.3, 0.04);
    EXPECT_EQ(CrateMesh(), "ZombieCrate_Broken");
    EXPECT_EQ(Played("Sound enemyAmbushCrateBreak"), breaks + 1);
    const engine::Transform* spawn = Fight().enemySpawnPosition.Get();
    EXPECT_LT(engine::Vector3::Distance(zombie->transform()->Position(), spawn->Position()), 0.3F);
    // Visible is not yet fighting: the two moments are measured apart, 0.75 s from each other.
    EXPECT_FALSE(Fight().ZombieAppeared());

    // 0.75 s later it fights and the player moves again.
    const double fightAfter = RunUntil([this] { return Fight().ZombieAppeared(); }, 1.5);
    EXPECT_NEAR(fightAfter, 0.75, 0.04);
    // Meanwhile the player has turned to face it.
    engine::Vector3 toZombie = zombie->transform()->Position() - player->transform()->Position();
    // The height difference is dropped, so the facing is compared along the ground.
    toZombie.y = 0.0F;
    // For two unit vectors a dot product above 0.99 means an angle of less than about 8 degrees.
    EXPECT_GT(engine::Vector3::Dot(player->transform()->Forward(), toZombie.Normalized()), 0.99F);
    auto* tree = zombie->GetComponent<engine::behaviour::BehaviourTreeComponent>();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->IsRunning());
    EXPECT_TRUE(Project<IInputService>().Enabled());
    EXPECT_TRUE(
        Project<ISaveDataService>().LoadData<GameSaveDataV2>()->mapsData.IsCompletedOnAnyMap(
            kTutorialDone))
        << "taking the weapon completes the tutorial's objective";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Pool for"))
        << "the pickup's puff is placed";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "has no mesh"));
}

// The weapon hidden at the start comes out when its objective, the barrier, is done in play;
// once taken it stays taken when the tutorial's objective completes.
TEST_F(TutorialZoneFirstFight, TheWeaponHiddenAtTheStartShowsOnceItsObjectiveCompletesInPlay) {
    // Up to the barrier, the objective that shows the gun.
    const std::vector<std::string>& beforeTheGun = BeforeTheGun();
    // Drops the last id of the list, which is the barrier's, so the save stops one objective
    // before the gun shows. The list must not be empty, and both iterators have to come from the
    // same vector, hence the named reference.
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone({beforeTheGun.begin(), beforeTheGun.end() - 1}));
    Wait(0.5);
    ASSERT_FALSE(Weapon().gameObject()->ActiveSelf());
    auto* barrier = Named<ResourceBehaviour>("Barrier");
    ASSERT_NE(barrier, nullptr) << "the weapon's objective breaks the barrier";
    Project<IHarvestToolUpgrade>().UpgradeToLevel(10);
    // The limit of 20 hits ends the loop if the barrier takes no damage, and the assertion after
    // it then reports that. The pause gives each hit 18 frames to play out.
    for (int hit = 0; hit < 20 && !barrier->IsDead(); ++hit) {
        barrier->GetHarvestingHit(*player, HarvestingHitInfo{10, 15});
        Wait(0.3);
    }
    ASSERT_TRUE(barrier->IsDead());
    RunUntil([this] { return Weapon().gameObject()->ActiveSelf(); }, 1.0);
    ASSERT_TRUE(Weapon().gameObject()->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(TakeWeapon());
    RunUntil([this] { return Fight().ZombieAppeared(); }, 6.0);
    // By now the tutorial's objective is completed too, and that must not bring the weapon back.
    EXPECT_FALSE(Weapon().gameObject()->ActiveSelf()) << "taken for good";
}

struct HitCase {
    const char* name;
    int belowHealth;  // the hit's damage minus the player's health
    int expected;     // health left; -1: the health before less the hit
};

TEST_F(TutorialZoneFirstFight, NoHitInTheFightTakesThePlayerBelowOneHealth) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone(BeforeTheGun()));
    ASSERT_NO_FATAL_FAILURE(TakeWeaponAndWaitForTheFight());
    // With 100 health the three hits are 95, 100 and 100100. The first leaves 100 - 95 = 5; the
    // other two would reach zero or less and are held at 1. Since 1 is the lowest health in the
    // fight, -1 is free to mean "take the plain difference".
    const HitCase cases[] = {{"LeavesOne", -5, -1}, {"ToZero", 0, 1}, {"FarBelow", 100000, 1}};
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the hit of the case before. No frame runs between the heal and the checks, so the
        // zombie's own attacks cannot change the numbers.
        player->Heal(player->MaxHealth());
        const int before = player->CurrentHealth();
        // Keeps the hit at 1 or more even if the player has 5 health or less.
        const int damage = std::max(1, before + c.belowHealth);
        player->TakeDamage(DamageArgs(damage, nullptr, player));
        EXPECT_EQ(player->CurrentHealth(), c.expected < 0 ? before - damage : c.expected);
        EXPECT_TRUE(player->Alive());
    }
}

TEST_F(TutorialZoneFirstFight, TheKillOpensTheRatingDialogOnceAndARebootFindsTheFightOver) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone(BeforeTheGun()));
    ASSERT_NO_FATAL_FAILURE(TakeWeaponAndWaitForTheFight());
    ActorEnemy* zombie = Fight().SpawnedEnemy();
    // One hit far above the zombie's health; the kill registers inside the call, since the next
    // line asserts it without running a frame.
    zombie->Health()->TakeDamage(DamageArgs(1000000, player, zombie->Health()));
    ASSERT_TRUE(Fight().IsZombieKilled());
    EXPECT_TRUE(zombie->autoEnableBehavior);

    // 174 frames and then 12 more bracket the 3 s delay: at 2.9 s the dialog must still be closed,
    // at 3.1 s it must be open.
    Wait(2.9);
    EXPECT_FALSE(RatingDialog().IsActive());
    Wait(0.2);
    EXPECT_TRUE(RatingDialog().IsActive()) << "3 s after the kill";
    EXPECT_TRUE(Project<ISaveDataService>().GetCurrentMapData().rateUpPopupShowed);
    RatingDialog().OnNoClicked();
    Wait(1.0);
    EXPECT_FALSE(RatingDialog().IsActive());

    // From here on the scene is a new one, so the zombie pointer above must not be used again; the
    // accessors look everything up afresh.
    ASSERT_NO_FATAL_FAILURE(Reboot());
    ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "TutorialZone");
    Wait(0.5);
    EXPECT_TRUE(
        Project<ISaveDataService>().LoadData<GameSaveDataV2>()->mapsData.IsCompletedOnAnyMap(
            kTutorialDone));
    EXPECT_TRUE(Fight().IsZombieKilled());
    EXPECT_EQ(CrateMesh(), "ZombieCrate_Broken");
    EXPECT_EQ(Fight().SpawnedEnemy(), nullptr);
    EXPECT_FALSE(Weapon().gameObject()->ActiveSelf()) << "taken for good";
    // Longer than the 3 s delay, so a dialog scheduled again by the restored fight would be open
    // by now.
    Wait(4.0);
    EXPECT_FALSE(RatingDialog().IsActive());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[PickupCombatWeaponCinematic]"));
}

TEST_F(TutorialZoneFirstFight, AMapThatShowedTheRatingDialogBeforeDoesNotShowItAgain) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone(BeforeTheGun()));
    // Set on the live map record before the kill, because it is the kill that leads to the dialog.
    Project<ISaveDataService>().GetCurrentMapData().rateUpPopupShowed = true;
    ASSERT_NO_FATAL_FAILURE(TakeWeaponAndWaitForTheFight());
    ActorEnemy* zombie = Fight().SpawnedEnemy();
    zombie->Health()->TakeDamage(DamageArgs(1000000, player, zombie->Health()));
    ASSERT_TRUE(Fight().IsZombieKilled());
    Wait(4.0);
    EXPECT_FALSE(RatingDialog().IsActive());
}

TEST_F(TutorialZoneFirstFight, AQuitInTheFightStoresThePickupUndoneAndTheNextStartWaitsForIt) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone(BeforeTheGun()));
    ASSERT_NO_FATAL_FAILURE(TakeWeaponAndWaitForTheFight());
    const std::string weaponId = Weapon().GetGuid();
    // Shows that the pickup was recorded during play, so its absence from the store below means it
    // was undone and not that it was never noted.
    ASSERT_TRUE(Holds(Project<ISaveDataService>().GetCurrentMapData().destroyedObjects, weaponId));

    // Quitting in the middle of the fight leaves the store as if the weapon had not been taken: no
    // pistol, no tutorial objective, no destroyed weapon. The earlier objective that shows the
    // weapon is kept, otherwise the next start would hide it.
    engine::Application::Quit();

    const InventorySaveData inventory = StoredInventory();
    EXPECT_TRUE(std::none_of(inventory.inventoryItems.begin(), inventory.inventoryItems.end(),
                             [](const Equipment& item) { return item.configId == kPistol; }));
    GameSaveDataV2 progress = StoredProgress();
    const MapSaveData& zone = progress.mapsData[MapType::TutorialZone];
    EXPECT_FALSE(Holds(zone.completedObjectives, kTutorialDone));
    EXPECT_TRUE(Holds(zone.completedObjectives, kShown));
    EXPECT_FALSE(Holds(zone.destroyedObjects, weaponId));

    ASSERT_NO_FATAL_FAILURE(StartAgain());
    Wait(0.5);
    EXPECT_TRUE(Weapon().gameObject()->ActiveSelf());
    EXPECT_EQ(CrateMesh(), "ZombieCrate_Whole");
    EXPECT_FALSE(Fight().WeaponIsPickedUp());
    ASSERT_NO_FATAL_FAILURE(TakeWeapon()) << "the weapon can be taken again";
}

// "Yes" asks the platform for its rating popup, "no" does not; either closes the dialog.
TEST_F(TutorialZoneFirstFight, TheRatingDialogsButtonsCloseItAndYesAsksForTheRatingPopup) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone(BeforeTheGun()));
    // Counts every popup request so far, so the numbers add up over the cases: "Yes" brings the
    // count to 1 and "No" must leave it there. Swapping the cases would change the expected
    // numbers.
    const auto ratePopups = [this] {
        const auto& calls = session->Host().VantrelPlugin().Calls();
        return std::count(calls.begin(), calls.end(), "showRatePopup");
    };
    const struct {
        const char* name;
        bool yes;
        int popups;
    } cases[] = {{"Yes", true, 1}, {"No", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The opening is not awaited; the frames run by the wait below let it finish.
        SceneUi().OpenDialogAsync(DialogTypeId::Of<RateUpDialog>(), {}).Forget();
        Wait(0.5);
        ASSERT_TRUE(RatingDialog().IsActive());
        (c.yes ? RatingDialog().yesButton : RatingDialog().noButton)->OnClick.Raise();
        Wait(1.0);
        EXPECT_FALSE(RatingDialog().IsActive());
        EXPECT_EQ(ratePopups(), c.popups);
    }
}

// Without the player's pickup clip the cinematic plays and nothing else: the crate shakes on,
// the zombie stays hidden and the player keeps control.
TEST_F(TutorialZoneFirstFight, WithoutAPickupClipOnlyTheCinematicPlays) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone(BeforeTheGun()));
    Wait(0.5);
    // Cleared before the pickup, because that is when the clip is needed.
    Fight().playerAnimationOnPickup = {};
    int cinematics = 0;
    const engine::ScopedSubscription started(Project<ICinematicsService>().OnCinematicStart(),
                                             [&](Cinematic&) { ++cinematics; });
    ASSERT_NO_FATAL_FAILURE(TakeWeapon());
    EXPECT_EQ(cinematics, 1);
    const unsigned shakes = Shakes();
    Wait(4.0);
    // 4 s at one shake every 1.5 s holds at least two, so the shaking went on after the pickup.
    EXPECT_GE(Shakes(), shakes + 2);
    EXPECT_FALSE(Fight().WeaponIsPickedUp());
    EXPECT_FALSE(Fight().SpawnedEnemy()->gameObject()->ActiveSelf());
    EXPECT_EQ(CrateMesh(), "ZombieCrate_Whole");
    EXPECT_TRUE(Project<IInputService>().Enabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no pickup clip"));
}

// Once out, the zombie falls to the player's own shots, which need the zone's camera to see it.
TEST_F(TutorialZoneFirstFight, TheZombieFallsToThePlayersOwnShots) {
    ASSERT_NO_FATAL_FAILURE(BootTutorialZone(BeforeTheGun()));
    Wait(0.5);
    ASSERT_NO_FATAL_FAILURE(TakeWeaponAndWaitForTheFight());
    ActorEnemy* zombie = Fight().SpawnedEnemy();
    const int full = zombie->CurrentHealth();
    // The test neither moves the player nor fires; it just runs frames, so the player has to aim
    // and shoot unaided within 20 s.
    RunUntil([this] { return Fight().IsZombieKilled(); }, 20.0);
    // The message is built just on failure, when the zombie is still standing and its health can
    // be read.
    EXPECT_TRUE(Fight().IsZombieKilled())
        << "the zombie keeps " << zombie->CurrentHealth() << " of " << full << " health";
    EXPECT_GT(player->CurrentHealth(), 0);
}

}  // namespace
}  // namespace game
