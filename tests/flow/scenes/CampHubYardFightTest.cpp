#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "audiofx/camera/CameraBehaviour.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorStunnable.h"
#include "combat/actors/DropLootOnDeath.h"
#include "combat/actors/ICombat.h"
#include "combat/enemies/EnemySpawner2.h"
#include "combat/enemies/IEnemyCombatService.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyRegistryService.h"
#include "combat/enemies/SpawnEnemiesInWaves.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/camera/Camera.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/scenes/HubStage.h"

namespace game {
namespace {

constexpr engine::LayerMask kChargeStopLayer = engine::LayerBit(17);

// The shipped camp with its yard: fences, two wave spawn points, the waves and the yard's own
// walker. The player stands in the yard, between the spawn points and the south fence.
class CampHubYardFight : public session_test::HubStage {
protected:
    void SetUp() override {
        StoreHubPlayer();
        engine::Random::InitState(47);
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        player = PlayerBehaviour::Instance();
        ASSERT_NE(player, nullptr);
        auto* cameraBehaviour = dynamic_cast<CameraBehaviour*>(ICameraBehaviour::Instance());
        ASSERT_TRUE(cameraBehaviour != nullptr && cameraBehaviour->Camera() != nullptr);
        cameraChild = cameraBehaviour->Camera()->transform();
        health = dynamic_cast<IActorHealth*>(Project<IPlayerGameplayFacade>().GetPlayer());
        ASSERT_NE(health, nullptr);
    }
    template <typename T>
    T* Named(const std::string& name) {
        for (T* part : session->World().FindObjectsOfType<T>(true)) {
            if (part->gameObject()->Name() == name) {
                return part;
            }
        }
        return nullptr;
    }
    int Played(const std::string& key) {
        const auto& records = session->Host().SoundLibrary().Records();
        return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const auto& r) {
            return r.action == engine::SoundRecord::Action::Play && r.key == key;
        }));
    }
    void HoldFire(bool hold) {
        auto* combat = player->GetPlugin<IPlayerCombatPlugin>();
        ASSERT_NE(combat, nullptr);
        combat->SetCombatEnabled(!hold);
    }
    std::vector<ActorEnemy*> Alive() {
        std::vector<ActorEnemy*> alive;
        for (const auto& enemy : Project<IEnemyFacade>().Registry().Enemies()) {
            if (enemy.Get() != nullptr && enemy->Alive()) {
                alive.push_back(enemy.Get());
            }
        }
        return alive;
    }
    int ActiveLines() {
        int lines = 0;
        for (DamageLineIndicator* line :
             session->World().FindObjectsOfType<DamageLineIndicator>(false)) {
            lines += line->gameObject()->ActiveInHierarchy() ? 1 : 0;
        }
        return lines;
    }

    PlayerBehaviour* player = nullptr;
    engine::Transform* cameraChild = nullptr;
    IActorHealth* health = nullptr;
};

TEST_F(CampHubYardFight, TheYardWavesAttackThePlayerATankChargesIntoTheFenceAndTheWeaponEndsIt) {
    auto* waves = Named<SpawnEnemiesInWaves>("YardWaves");
    auto* yardWalker = Named<EnemySpawner2>("YardWalker");
    ASSERT_NE(waves, nullptr);
    ASSERT_NE(yardWalker, nullptr);
    ASSERT_NO_FATAL_FAILURE(HoldFire(true));
    Stand({0.0F, 0.0F, -16.5F});
    const engine::Vector3 rest = cameraChild->LocalPosition();
    const int startHealth = health->CurrentHealth();

    struct Death {
        EnemyType type;
        bool dropsLoot;
        bool fromYardWalker;
    };
    std::vector<Death> deaths;
    std::vector<ActorEnemy*> dead;
    const engine::ScopedSubscription counting(
        Project<IEnemyFacade>().Combat().OnEnemyDeath(), [&](IEnemy& enemy) {
            auto* actor = dynamic_cast<ActorEnemy*>(&enemy);
            ASSERT_NE(actor, nullptr);
            bool fromYard = false;
            for (const auto& spawned : yardWalker->SpawnedActors()) {
                fromYard = fromYard || spawned.Get() == actor->GetActorView();
            }
            const auto* loot = actor->GetComponent<DropLootOnDeath>();
            deaths.push_back({actor->Type(), loot != nullptr && loot->Enabled(), fromYard});
            dead.push_back(actor);
        });

    // The defend zone of the yard will start its waves; here the test does.
    waves->Activate();
    std::map<EnemyType, int> seen;
    bool everyoneHuntsThePlayer = true;
    bool lineShown = false;
    bool stunnedAtFence = false;
    for (int frame = 0;
         frame < 60 * 25 && !(stunnedAtFence && health->CurrentHealth() < startHealth); ++frame) {
        Frames(1);
        for (ActorEnemy* enemy : Alive()) {
            seen[enemy->Type()] = std::max(seen[enemy->Type()], 1);
            if (enemy->Combat()->Target() != Project<IPlayerGameplayFacade>().GetPlayer() &&
                frame > 60) {
                everyoneHuntsThePlayer = false;
            }
            auto* stunnable = enemy->GetComponent<ActorStunnable>();
            if (stunnable != nullptr && stunnable->IsStunned()) {
                const engine::Transform& t = *enemy->transform();
                stunnedAtFence = stunnedAtFence || !engine::PhysicsWorld::Of(session->World())
                                                        ->OverlapSphere(t.Position() + t.Forward(),
                                                                        0.8F, kChargeStopLayer)
                                                        .empty();
            }
        }
        lineShown = lineShown || ActiveLines() >= 2;
    }
    EXPECT_TRUE(seen.count(EnemyType::Walker) == 1 && seen.count(EnemyType::Tank) == 1)
        << "walkers and tanks come";
    EXPECT_TRUE(everyoneHuntsThePlayer);
    EXPECT_LT(health->CurrentHealth(), startHealth) << "the swings land";
    EXPECT_TRUE(lineShown) << "the charge shows its line and arrow";
    EXPECT_TRUE(stunnedAtFence) << "a charge ends stunned at the fence";

    // The player's weapon finishes the fight.
    ASSERT_NO_FATAL_FAILURE(HoldFire(false));
    float farthest = 0.0F;
    const bool cleared = session->RunUntil(
        [&] {
            if (std::any_of(deaths.begin(), deaths.end(),
                            [](const Death& d) { return d.type == EnemyType::Tank; })) {
                farthest = std::max(farthest,
                                    engine::Vector3::Distance(cameraChild->LocalPosition(), rest));
            }
            return waves->SpawnedCount() == 4 && Alive().empty();
        },
        60 * 90, kFrame);
    ASSERT_TRUE(cleared) << deaths.size() << " dead, " << Alive().size() << " alive";
    Frames(60 * 6);
    EXPECT_EQ(waves->SpawnedCount(), 4u) << "the waves stop at their maximum";
    EXPECT_EQ(Project<IEnemyFacade>().GetAliveEnemyCount(), 0);
    EXPECT_TRUE(Project<IEnemyFacade>().Registry().Enemies().empty());
    ASSERT_EQ(deaths.size(), 5u) << "four from the waves and the yard's walker, once each";
    EXPECT_EQ(Played("Sound zombieDeath"), 5);
    for (const Death& death : deaths) {
        EXPECT_EQ(death.dropsLoot, death.fromYardWalker) << "only the yard's walker drops loot";
    }
    for (ActorEnemy* body : dead) {
        EXPECT_FALSE(body->gameObject()->ActiveSelf()) << "back in the pool";
    }
    EXPECT_GT(farthest, 1e-4F) << "a tank's death shakes the camera";
    EXPECT_LT(engine::Vector3::Distance(cameraChild->LocalPosition(), rest), 1e-3F);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "not found"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[Behaviour]"));
}

}  // namespace
}  // namespace game
