#include <benchmark/benchmark.h>

#include <string>

#include "combat/damage/BlastTargets.h"
#include "engine/physics/SphereCollider.h"
#include "tests/combat/damage/DamageRig.h"

namespace {

// The damage tests' rig: the real facade with its four modifiers over the actor services.
class Rig final : public game::damage_test::DamageRig {
public:
    void TestBody() override {}
    using DamageRig::facade;
    using DamageRig::MakeWalker;
    using DamageRig::physics;
    using DamageRig::player;
    using DamageRig::scene;
    using DamageRig::SetCritCertain;
};

// One player hit through the whole chain (critical roll, bosses, incoming share, ricochet roll)
// to a walker's health.
void BM_PlayerHitThroughTheChain(benchmark::State& state) {
    Rig rig;
    rig.SetCritCertain(state.range(0) != 0);
    game::ActorEnemy& walker = rig.MakeWalker("Walker");
    walker.Health()->SetMaxHealth(2000000000);
    for (auto _ : state) {
        rig.facade->ApplyDamage(game::DamageArgs(1, rig.player, walker.Damageable()));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayerHitThroughTheChain)->Arg(0)->Arg(1);

// The one overlap query of a blast over `range(0)` bodies inside its radius.
void BM_BlastTargetsInRange(benchmark::State& state) {
    Rig rig;
    for (int i = 0; i < state.range(0); ++i) {
        game::ActorEnemy& walker = rig.MakeWalker(
            "Walker" + std::to_string(i),
            {static_cast<float>(i % 8) * 0.5F, 0.0F, static_cast<float>(i / 8) * 0.5F});
        walker.gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.3F);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            game::BlastTargets::InRange(rig.physics, rig.player, {}, 10.0F, game::Team::Player));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BlastTargetsInRange)->Arg(8)->Arg(64);

}  // namespace
