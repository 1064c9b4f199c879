#pragma once

#include "engine/di/Declarations.h"
#include "liveops/skinspass/ISkinsBattlepassServices.h"

namespace game {

class IConfigsService;
class IInventory;
class SkinsBattlepassBalance;

// Requirements from the remote balance: level L alone needs f + the steps s + d x (j + 1) for
// j = 1 .. L, and is unlocked while the sum over levels 0 .. L is held. Sums are kept in 64 bits
// and clamped to the 32-bit range, so large remote steps cannot wrap.
class SkinsBattlepassCalculatorService final : public ISkinsBattlepassCalculatorService {
public:
    using Deps = engine::Deps<IConfigsService, IInventory>;
    using Contracts = engine::Contracts<ISkinsBattlepassCalculatorService>;
    SkinsBattlepassCalculatorService(IConfigsService& configsService, IInventory& inventory)
        : configsService_(configsService), inventory_(inventory) {}

    int CalculateRequiredMutagenForLevel(int levelIndex) override;
    int CalculateRequirementStepIncrease(int levelIndex) override;
    int CalculateLastUnlockedLevel(int totalLevels) override;
    int CalculateRequiredAccumulativeMutagenForLevel(int levelIndex) override;

private:
    const SkinsBattlepassBalance& Balance() const;

    IConfigsService& configsService_;
    IInventory& inventory_;
};

// The "Mutagen" the inventory holds; 0 without the resource.
int HeldMutagen(IInventory& inventory);

}  // namespace game
