/*
 * Computes a nest level's figures from the balance in the configuration service, keeping no state
 * beyond the reference to it. The public methods build on three private helpers: one fetches the
 * balance, the other two turn a level into growth factors.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "nests/run/IZombieNestsCalculator.h"

namespace game {

class IConfigsService;
class ZombieNestBalance;

// The nests balance turned into per-level figures; the balance is read at every call, so a
// replaced configuration takes effect at once.
class ZombieNestCalculatorService final : public IZombieNestsCalculator {
public:
    using Deps = engine::Deps<IConfigsService>;
    using Contracts = engine::Contracts<IZombieNestsCalculator>;

    explicit ZombieNestCalculatorService(IConfigsService& configsService)
        : configsService_(configsService) {}

    float CalculateIncreasePercent(int level) override;
    float CalculateHp(int level) override;
    float CalculateDamage(int level) override;
    float CalculateCombatPowerRequirement(int level) override;
    int CalculateTotalMutagensToCollect(int level) override;
    int CalculateMutagenFromRegularBarrels(int level) override;
    int CalculateMutagenPerRegularBarrel(int level) override;
    int CalculateMutagenFromFinalBarrels(int level) override;
    int CalculateBoostedMutagenAmount(int level) override;
    int CalculateGasMasksRequirement(int level) override;

private:
    // Do not store the returned reference between calls, or a replaced configuration would go
    // unnoticed.
    const ZombieNestBalance& Balance();
    // Both growth helpers return a factor, where 1.0 leaves the base value unchanged.
    float EnemyGrowth(int level);
    float MutagenGrowth(int level);

    // Not owned; the service must outlive this object.
    IConfigsService& configsService_;
};

}  // namespace game
