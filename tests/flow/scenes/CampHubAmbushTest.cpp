#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ICombat.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/encounters/EnemyAmbushTrigger.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/destructibles/HarvestingHitInfo.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
namespace {

constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";

// The camp's yard crate, whose walker bursts out once the player has worn it down.
class CampHubAmbush : public session_test::HubStage {
protected:
    void BootCamp() {
        ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
        Watch();
    }
    void RebootCamp() {
        ASSERT_NO_FATAL_FAILURE(Reboot());
        Watch();
    }
    // Counts the enemies spawned from now on.
    void Watch() {
        spawned.clear();
        spawning =
            engine::ScopedSubscription(Project<IEnemyFacade>().Spawning().OnEnemySpawned(),
                                       [this](ActorEnemy& enemy) { spawned.emplace_back(&enemy); });
    }
    ResourceBehaviour* Crate() { return Named<ResourceBehaviour>("YardCrate"); }
    EnemyAmbushTrigger* Ambush() { return Named<EnemyAmbushTrigger>("YardCrate"); }
    static void Wear(ResourceBehaviour& crate, int damage) {
        crate.TakeDamage(DamageArgs(damage, nullptr, &crate));
    }
    static float Fraction(const ResourceBehaviour& crate) {
        return static_cast<float>(crate.CurrentHealth()) / static_cast<float>(crate.MaxHealth());
    }
    // A copy of the yard crate far out in the camp, keeping no saved state, initialised as the
    // map initialises its resources.
    ResourceBehaviour* CopyOfCrate(const engine::Vector3& at) {
        engine::InstantiateOptions options;
        options.position = at;
        options.beforeActivation = [](engine::GameObject& copy) {
            copy.GetComponent<ResourceBehaviour>()->Id.clear();
            copy.GetComponent<EnemyAmbushTrigger>()->destroyResourceOnAmbush = false;
        };
        engine::GameObject* copy = Project<InstantiatorProvider>().Instantiator().InstantiatePrefab(
            *Crate()->gameObject(), options);
        if (copy == nullptr) {
            return nullptr;
        }
        auto* resource = copy->GetComponent<ResourceBehaviour>();
        resource->Init();
        return resource;
    }

    std::vector<engine::Ref<ActorEnemy>> spawned;
    engine::ScopedSubscription spawning;
};

// Harvesting the crate down past 60 % lets its walker out at the crate's exit, throws the
// player standing 2 m away back and breaks the crate; the walker fights once popped out. The
// broken crate stays broken after a reboot and ambushes no more.
TEST_F(CampHubAmbush, TheYardCrateWornBelowSixtyPercentReleasesAWalkerThatKnocksThePlayerBack) {
    ASSERT_NO_FATAL_FAILURE(BootCamp());
    ResourceBehaviour* crate = Crate();
    EnemyAmbushTrigger* ambush = Ambush();
    ASSERT_TRUE(crate != nullptr && ambush != nullptr);
    ASSERT_EQ(crate->MaxHealth(), 100);
    EXPECT_FALSE(ambush->HasSpawnedEnemy());
    const engine::Vector3 at = crate->transform()->Position();
    Stand(at + engine::Vector3{0.0F, 0.0F, 2.0F});
    IDamageable* target = Project<IPlayerGameplayFacade>().GetPlayer();

    float before = Fraction(*crate);
    for (int hit = 0; hit < 10 && !ambush->HasSpawnedEnemy(); ++hit) {
        before = Fraction(*crate);
        crate->GetHarvestingHit(*target, HarvestingHitInfo{1, 15});
    }
    ASSERT_TRUE(ambush->HasSpawnedEnemy());
    EXPECT_GT(before, 0.6F) << "the hit that crossed the threshold";
    EXPECT_TRUE(crate->CurrentHealth() <= 0) << "broken at the ambush";

    const engine::Transform* exit = Named<engine::Transform>("YardCrateExit");
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(session->RunUntil(
        [&] {
            const ActorEnemy* walker = ambush->enemy.Get();
            return walker != nullptr && walker->gameObject()->ActiveInHierarchy() &&
                   engine::Vector3::Distance(walker->transform()->Position(), exit->Position()) <
                       0.5F;
        },
        30, kFrame))
        << "out at the exit a few frames later";
    ActorEnemy* walker = ambush->enemy.Get();
    EXPECT_EQ(walker->Type(), EnemyType::Walker);
    EXPECT_TRUE(walker->Invincible()) << "popping out";
    Frames(60);
    const float pushed = engine::Vector3::Distance(player->transform()->Position(), at) - 2.0F;
    EXPECT_GT(pushed, 0.2F) << "knocked back";
    EXPECT_LE(pushed, 3.05F) << "up to 3 m";
    EXPECT_GT(player->transform()->Position().z, at.z + 2.0F) << "away from the crate";
    ASSERT_TRUE(session->RunUntil([&] { return !walker->Invincible(); }, 180, kFrame));
    EXPECT_TRUE(walker->Combat()->ActorEnabled()) << "fights once popped out";
    Frames(30);
    EXPECT_FALSE(crate->gameObject()->ActiveSelf()) << "the crate is gone";
    EXPECT_EQ(spawned.size(), 1U);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Enemy encounter"));
    Frames(600);  // its wood is picked up, which lets the broken state be stored

    ASSERT_NO_FATAL_FAILURE(RebootCamp());
    ASSERT_NE(Crate(), nullptr);
    EXPECT_FALSE(Crate()->gameObject()->ActiveSelf()) << "stays broken";
    EXPECT_TRUE(Ambush()->HasSpawnedEnemy());
    Frames(30);
    EXPECT_TRUE(spawned.empty());
}

// With a chance that never wins, the hit from 65 to 60 rolls and spends the ambush: no later
// hit rolls again, even once the chance would win. Saved at 50 and loaded again, the crate
// never ambushes.
TEST_F(CampHubAmbush, OnlyTheHitReachingTheThresholdRollsAndACrateSavedWornNeverAmbushes) {
    ASSERT_NO_FATAL_FAILURE(BootCamp());
    ResourceBehaviour* crate = Crate();
    EnemyAmbushTrigger* ambush = Ambush();
    ASSERT_TRUE(crate != nullptr && ambush != nullptr);
    ambush->chanceToSpawn = 0.0F;
    Stand(crate->transform()->Position() + engine::Vector3{0.0F, 0.0F, 2.0F});  // takes the wood
    Wear(*crate, 35);
    ASSERT_EQ(crate->CurrentHealth(), 65);
    EXPECT_FALSE(ambush->HasSpawnedEnemy()) << "above the threshold nothing rolls";
    Wear(*crate, 5);
    ASSERT_EQ(crate->CurrentHealth(), 60);
    EXPECT_TRUE(ambush->HasSpawnedEnemy()) << "rolled and lost";
    ambush->chanceToSpawn = 1.0F;
    Wear(*crate, 10);
    Frames(30);
    EXPECT_TRUE(spawned.empty()) << "no second roll";
    EXPECT_TRUE(crate->gameObject()->ActiveSelf());
    Frames(600);  // its wood is picked up, which lets the worn health be stored

    ASSERT_NO_FATAL_FAILURE(RebootCamp());
    crate = Crate();
    ASSERT_NE(crate, nullptr);
    ASSERT_EQ(crate->CurrentHealth(), 50) << "saved worn";
    EXPECT_TRUE(Ambush()->HasSpawnedEnemy()) << "spent at load";
    Wear(*crate, 10);
    Frames(30);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(crate->CurrentHealth(), 40);
}

// The knockback reaches only a player closer than 2.5 m: at 2.4 m it is pushed away by up to
// 3 m, at 2.6 m it stays. A crate that already let its walker out rolls no more on later hits.
TEST_F(CampHubAmbush, OnlyAPlayerCloserThanTwoAndAHalfMetresIsKnockedBack) {
    ASSERT_NO_FATAL_FAILURE(BootCamp());
    ASSERT_NE(Crate(), nullptr);
    struct Row {
        float distance;
        bool knockedBack;
    };
    const Row rows[] = {{2.4F, true}, {2.6F, false}};
    float z = 20.0F;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.distance);
        ResourceBehaviour* copy = CopyOfCrate({25.0F, 0.0F, z});
        z += 10.0F;
        ASSERT_NE(copy, nullptr);
        const engine::Vector3 at = copy->transform()->Position();
        const engine::Vector3 standing = at + engine::Vector3{row.distance, 0.0F, 0.0F};
        Stand(standing);
        spawned.clear();
        Wear(*copy, 40);
        ASSERT_TRUE(copy->GetComponent<EnemyAmbushTrigger>()->HasSpawnedEnemy());
        Frames(60);
        const float moved = engine::Vector3::Distance(player->transform()->Position(), standing);
        if (row.knockedBack) {
            EXPECT_GT(moved, 0.2F);
            EXPECT_LE(moved, 3.05F);
            EXPECT_GT(player->transform()->Position().x, standing.x) << "away from the crate";
        } else {
            EXPECT_LT(moved, 0.05F);
        }
        EXPECT_EQ(spawned.size(), 1U);
        Wear(*copy, 20);
        Frames(10);
        EXPECT_EQ(spawned.size(), 1U) << "later hits roll nothing";
        EXPECT_TRUE(copy->gameObject()->ActiveSelf()) << "kept without destroyResourceOnAmbush";
    }
}

// A crate whose ambush lost its exit or its pop-out clip is named in the log once and never
// spends itself; the resource breaks as any other.
TEST_F(CampHubAmbush, AnAmbushWithoutExitOrClipIsNamedAndStaysUnused) {
    ASSERT_NO_FATAL_FAILURE(BootCamp());
    ASSERT_NE(Crate(), nullptr);
    struct Row {
        const char* missing;
        void (*spoil)(EnemyAmbushTrigger&);
    };
    const Row rows[] = {
        {"end position", [](EnemyAmbushTrigger& a) { a.enemyEndPosition = nullptr; }},
        {"pop-out clip", [](EnemyAmbushTrigger& a) { a.enemyPopOutAnimation.clip = {}; }},
        {"enemy type", [](EnemyAmbushTrigger& a) { a.enemyType = static_cast<EnemyType>(0); }},
    };
    float z = 20.0F;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.missing);
        ResourceBehaviour* copy = CopyOfCrate({-25.0F, 0.0F, z});
        z += 5.0F;
        ASSERT_NE(copy, nullptr);
        auto* ambush = copy->GetComponent<EnemyAmbushTrigger>();
        row.spoil(*ambush);
        spawned.clear();
        log.Clear();
        Wear(*copy, 45);
        Wear(*copy, 10);
        Frames(10);
        EXPECT_FALSE(ambush->HasSpawnedEnemy());
        EXPECT_TRUE(spawned.empty());
        EXPECT_EQ(log.Count(std::string("has no ") + row.missing), 1);
        Wear(*copy, 100);
        EXPECT_TRUE(copy->CurrentHealth() <= 0);
    }
}

}  // namespace
}  // namespace game
