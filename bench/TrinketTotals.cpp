#include <benchmark/benchmark.h>

#include "tests/items/trinkets/TrinketsRig.h"

namespace {

using namespace game;

// What one read of the player's totals asks of the trinkets: the flat attack and health, the
// attack and health percentages over the 18 charms, and a cached flat charm total.
void BM_PlayerTotalsRead(benchmark::State& state) {
    trinkets_test::TrinketsRig rig;
    rig.Start();
    for (TrinketData& trinket : rig.Record().trinkets) {
        trinket.rarity = TrinketsRarity::Gold;
        for (CharmData& charm : trinket.charms) {
            charm.level = 10;
        }
    }
    ITrinketsFacade& facade = rig.facade;
    for (auto _ : state) {
        float total = static_cast<float>(facade.TrinketsCalculator().CalculateTotalAttackBonus() +
                                         facade.TrinketsCalculator().CalculateTotalHealthBonus());
        total += facade.CharmsCalculator().CalculateTotalBonus(PlayerStatTypeId::ATK,
                                                               Modifier::Percentage);
        total += facade.CharmsCalculator().CalculateTotalBonus(PlayerStatTypeId::HP,
                                                               Modifier::Percentage);
        total += facade.CharmsCalculator().GetCharmBonus(PlayerStatTypeId::ItemFind);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlayerTotalsRead);

}  // namespace
