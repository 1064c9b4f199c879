/*
 * Derives the mutagen requirements of the levels from three balance numbers and finds the highest
 * level that the held amount covers. The requirement methods and the unlock search share one walk
 * that starts at level 0, so their results agree and their cost grows with the level. Balance and
 * inventory are read on each call and nothing is cached.
 */
#include "liveops/skinspass/SkinsBattlepassCalculatorService.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "config/IConfigsService.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"

namespace game {

namespace {

// Saturates at the int limits, so the later casts to int lose nothing and a huge requirement does
// not wrap to a negative one.
std::int64_t ClampToInt(std::int64_t value) {
    return std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                    std::numeric_limits<int>::max());
}

// Walks the levels in order, keeping each level's own requirement and the running sum.
class RequirementWalk {
public:
    explicit RequirementWalk(const SkinsBattlepassBalance& balance)
        : step_(balance.requirementStep),
          increase_(balance.requirementStepIncrease),
          own_(balance.firstRewardRequirement),
          sum_(balance.firstRewardRequirement) {}

    void Next() {
        ++level_;
        // With a first requirement of 100, a step of 10 and an increase of 5, level 1 grows by 10
        // + 5 x 2 and needs 120, 220 in total. Level 2 grows by 10 + 5 x 3 and needs 145, 365 in
        // total.
        const std::int64_t grow = ClampToInt(static_cast<std::int64_t>(increase_) * (level_ + 1));
        own_ = ClampToInt(own_ + step_ + grow);
        sum_ = ClampToInt(sum_ + own_);
    }
    int Own() const { return static_cast<int>(own_); }
    int Sum() const { return static_cast<int>(sum_); }

private:
    std::int64_t step_;
    std::int64_t increase_;
    std::int64_t level_ = 0;
    std::int64_t own_;
    std::int64_t sum_;
};

}  // namespace

int HeldMutagen(IInventory& inventory) {
    const Resource* mutagen = inventory.GetResource("Mutagen");
    return mutagen != nullptr ? mutagen->Amount() : 0;
}

const SkinsBattlepassBalance& SkinsBattlepassCalculatorService::Balance() const {
    return configsService_.RemoteGameConfig().skinsBattlepassBalance;
}

int SkinsBattlepassCalculatorService::CalculateRequirementStepIncrease(int levelIndex) {
    const std::int64_t increase = Balance().requirementStepIncrease;
    // A negative index gives the plain increase. The 1LL widens the sum, so the largest int index
    // does not overflow.
    return static_cast<int>(levelIndex < 0 ? increase : ClampToInt(increase * (levelIndex + 1LL)));
}

// Index 0 or below takes no step and gives the first requirement.
int SkinsBattlepassCalculatorService::CalculateRequiredMutagenForLevel(int levelIndex) {
    RequirementWalk walk(Balance());
    for (int level = 1; level <= levelIndex; ++level) {
        walk.Next();
    }
    return walk.Own();
}

int SkinsBattlepassCalculatorService::CalculateRequiredAccumulativeMutagenForLevel(int levelIndex) {
    RequirementWalk walk(Balance());
    for (int level = 1; level <= levelIndex; ++level) {
        walk.Next();
    }
    return walk.Sum();
}

int SkinsBattlepassCalculatorService::CalculateLastUnlockedLevel(int totalLevels) {
    const int held = HeldMutagen(inventory_);
    RequirementWalk walk(Balance());
    int level = 0;
    // With totals of 100, 220 and 365 and 250 held, the loop passes levels 0 and 1, stops at 2 and
    // returns 1. Holding less than 100, or zero levels, gives -1.
    while (level < totalLevels && held >= walk.Sum()) {
        ++level;
        walk.Next();
    }
    return level - 1;
}

}  // namespace game
