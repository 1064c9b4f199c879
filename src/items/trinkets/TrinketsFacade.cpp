/*
 * Joins the trinket and charm services and passes their upgrade events on without the payload, so
 * listeners of the facade learn that something changed but not what.
 */
#include "items/trinkets/TrinketsFacade.h"

namespace game {

TrinketsFacade::TrinketsFacade(ITrinketsInitializer& initializer,
                               ITrinketsDataProviderService& dataProvider,
                               ITrinketsUpgradeService& trinketsUpgrade,
                               ITrinketsCalculatorService& trinketsCalculator,
                               ICharmsUpgradeService& charmsUpgrade,
                               ICharmsCalculatorService& charmsCalculator)
    : initializer_(initializer),
      dataProvider_(dataProvider),
      trinketsUpgrade_(trinketsUpgrade),
      trinketsCalculator_(trinketsCalculator),
      charmsUpgrade_(charmsUpgrade),
      charmsCalculator_(charmsCalculator),
      trinketWatch_(trinketsUpgrade.OnTrinketUpgraded(),
                    [this](const TrinketUpgradeData&) { trinketUpgraded_.Raise(); }),
      charmWatch_(charmsUpgrade.OnCharmUpgraded(),
                  [this](const CharmUpgradeData&) { charmUpgraded_.Raise(); }) {}

engine::Task<void> TrinketsFacade::InitializeAsync() {
    // The repair runs to its end inside this call; the returned task is already complete, so the
    // entries are ready even before it is awaited.
    initializer_.Initialize();
    return engine::CompletedTask();
}

}  // namespace game
