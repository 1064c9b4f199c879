#include <benchmark/benchmark.h>
#include <time.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/SteppedHub.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ICombat.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/balance/EnemyType.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "flow/composition/GameSession.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace {

// Past the garage door, so the yard is open.
const std::vector<std::string> kYardOpen{"9a70fb47-9290-4312-b302-65202970b5a4"};
// The middle of the yard's defend zone, where the player holds.
const engine::Vector3 kYard{-2.0F, 0.0F, -14.0F};
// The shipped kinds the camp's fights meet.
constexpr std::array kKinds{game::EnemyType::Walker, game::EnemyType::Tank,
                            game::EnemyType::Exploder, game::EnemyType::Spitter};
constexpr std::size_t kWorldObjects = 500;
// Health enough for the enemies and the player to last the run: hits land, nobody falls.
constexpr std::int32_t kLasting = 1'000'000;
constexpr int kFramesPerIteration = 60;

double ProcessCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The yard in a fight: the player holding in it, enemies around it, crates in the camp until the
// world holds 500 objects besides the enemies.
class YardFight {
public:
    explicit YardFight(bench::SteppedHub& hub) : hub_(hub) {}

    // Whether the world could be set up for the fight: the hub plays, the player is there.
    bool Prepare(std::string& error) {
        if (!hub_.StepIntoHub()) {
            error = "the game did not reach hub play";
            return false;
        }
        game::PlayerBehaviour* player = game::PlayerBehaviour::Instance();
        auto& gameplay = Project<game::IPlayerGameplayFacade>();
        player_ = dynamic_cast<game::IActorHealth*>(gameplay.GetPlayer());
        if (player == nullptr || player_ == nullptr) {
            error = "the hub has no player";
            return false;
        }
        player->transform()->SetPosition(kYard);
        player_->SetMaxHealth(kLasting);
        engine::World& world = hub_.Session().World();
        for (std::size_t i = world.ObjectCount(); i < kWorldObjects; ++i) {
            engine::GameObject* crate = world.CreateGameObject("BenchCrate");
            const float angle = static_cast<float>(i) * 0.37F;
            const float distance = 30.0F + static_cast<float>(i % 40);
            crate->transform()->SetPosition(
                {std::cos(angle) * distance, 0.5F, std::sin(angle) * distance});
            crate->AddComponent<engine::BoxCollider>()->SetSize({1.0F, 1.0F, 1.0F});
        }
        hub_.Step(10);
        return true;
    }

    // Enemies taken or returned until that many fight, each aware of the player; whether the
    // pool gave them.
    bool Fill(std::size_t count, std::string& error) {
        std::vector<engine::Task<game::ActorEnemy*>> takes;
        for (std::size_t i = Alive().size(); i < count; ++i) {
            const float angle = static_cast<float>(i) * 2.39996F;
            const float distance = 3.0F + static_cast<float>(i % 5);
            const engine::Vector3 at{kYard.x + std::cos(angle) * distance, 0.0F,
                                     kYard.z + std::sin(angle) * distance};
            takes.push_back(Enemies().Pool().TakeEnemy(kKinds[i % kKinds.size()], 1, at, {}));
        }
        const bool taken = hub_.Session().RunUntil(
            [&] {
                for (auto& take : takes) {
                    if (!take.IsCompleted()) {
                        return false;
                    }
                }
                return true;
            },
            600, bench::SteppedHub::kFrame);
        for (auto& take : takes) {
            game::ActorEnemy* enemy = taken ? take.Result() : nullptr;
            if (enemy == nullptr) {
                error = "the enemy pool gave no enemy";
                return false;
            }
            enemy->Combat()->Notify(Project<game::IPlayerGameplayFacade>().GetPlayer());
        }
        for (game::ActorEnemy* enemy : Alive()) {
            enemy->Health()->SetMaxHealth(kLasting);
        }
        player_->SetMaxHealth(kLasting);
        return true;
    }

    std::vector<game::ActorEnemy*> Alive() {
        std::vector<game::ActorEnemy*> alive;
        for (const auto& enemy : Enemies().Registry().Enemies()) {
            if (enemy.Get() != nullptr && enemy->Alive()) {
                alive.push_back(enemy.Get());
            }
        }
        return alive;
    }
    std::int64_t PlayerHealth() const { return player_->CurrentHealth(); }
    // Damage the enemies took since the last fill.
    std::int64_t EnemyDamage() {
        std::int64_t taken = 0;
        for (game::ActorEnemy* enemy : Alive()) {
            taken += enemy->Health()->MaxHealth() - enemy->Health()->CurrentHealth();
        }
        return taken;
    }

private:
    template <typename T>
    T& Project() {
        return hub_.Session().Project()->Resolve<T>();
    }
    game::IEnemyFacade& Enemies() { return Project<game::IEnemyFacade>(); }

    bench::SteppedHub& hub_;
    game::IActorHealth* player_ = nullptr;
};

// The CPU of the whole process per stepped frame of the yard fight with that many enemies.
void BM_BusyFight(benchmark::State& state) {
    const auto enemies = static_cast<std::size_t>(state.range(0));
    bench::SteppedHub hub({}, kYardOpen);
    YardFight fight(hub);
    std::string error;
    if (!fight.Prepare(error) || !fight.Fill(enemies, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    hub.Step(120);
    std::int64_t playerDamage = 0;
    std::int64_t enemyDamage = 0;
    for (auto _ : state) {
        if (!fight.Fill(enemies, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const std::int64_t health = fight.PlayerHealth();
        const double before = ProcessCpuSeconds();
        hub.Step(kFramesPerIteration);
        state.SetIterationTime((ProcessCpuSeconds() - before) / kFramesPerIteration);
        playerDamage += health - fight.PlayerHealth();
        enemyDamage += fight.EnemyDamage();
    }
    if (playerDamage == 0 || enemyDamage == 0) {
        state.SkipWithError("no blows landed: not a fight");
        return;
    }
    state.counters["world_objects"] = static_cast<double>(hub.Session().World().ObjectCount());
    state.counters["enemy_damage_per_frame"] =
        static_cast<double>(enemyDamage) /
        static_cast<double>(state.iterations() * kFramesPerIteration);
    state.counters["player_damage_per_frame"] =
        static_cast<double>(playerDamage) /
        static_cast<double>(state.iterations() * kFramesPerIteration);
}
BENCHMARK(BM_BusyFight)
    ->ArgName("enemies")
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
