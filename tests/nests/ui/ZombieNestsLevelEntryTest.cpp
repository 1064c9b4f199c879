/*
 * Runs one table of cases through ZombieNestsLevelEntry::Enter, giving each a fresh core rig and
 * two recording fakes for the dialogs. A row sets combat power, masks and level count, then states
 * the outcome, the dialog calls, the masks left and whether the nest was loaded. The rows together
 * fix the order of the checks, since several fail more than one condition and expect only the
 * first to answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/contracts/shop/IOpenGetMoreGasMasksCommand.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "nests/ui/ZombieNestsLevelEntry.h"
#include "tests/nests/core/NestsCoreRig.h"

namespace game::nests_test {
namespace {

using Outcome = ZombieNestsLevelEntry::Outcome;

// The two gas dialogs are stubbed out; requests for masks are observed through RecordingGetMore
// instead.
class RecordingPaid final : public IPaidProductsFacade {
public:
    void OpenGetMoreGasDialog(int, const std::string&, const std::string&,
                              const std::string&) override {}
    void OpenGetMoreGasMasksDialog(int, const std::string&, const std::string&,
                                   const std::string&) override {}
    void OpenLowCombatPowerDialog(int requiredCombatPower) override {
        lowPower.push_back(requiredCombatPower);
    }
    std::vector<int> lowPower;
};

class RecordingGetMore final : public IOpenGetMoreGasMasksCommand {
public:
    void Open(const engine::RectTransform*, int amountNeeded) override {
        needed.push_back(amountNeeded);
    }
    std::vector<int> needed;
};

// Rows fill these fields by position. lowPower and getMore have the same type, so swapping them in
// a row still compiles and only shows up as a failed expectation.
struct EntryCase {
    const char* name;
    int combatPower;
    int masks;
    int totalLevels;
    Outcome outcome;
    std::vector<int> lowPower;
    std::vector<int> getMore;
    int masksLeft;
};

// Level 1 asks 220 combat power and one mask with the built-in balance; 1000 power
// auto-completes up to level 5, inside the first area of 10.
TEST(ZombieNestsLevelEntry, ChecksPowerThenAnAutoCompleteBeyondTheAreaThenMasks) {
    // 219 is one short of the 220 asked. With 2'000'000'000 power and 30 levels the reward comes
    // even with 0 masks, so it is decided before the mask check; with 10 levels the area ends at
    // the last level, and the entry starts and takes the single mask.
    const EntryCase cases[] = {
        {"too weak, no mask: only the power path",
         100,
         0,
         30,
         Outcome::LowCombatPower,
         {220},
         {},
         0},
        {"too weak with masks", 219, 3, 30, Outcome::LowCombatPower, {220}, {}, 3},
        {"strong enough, no mask", 300, 0, 30, Outcome::NotEnoughGasMasks, {}, {1}, 0},
        {"auto-complete inside the area starts", 1000, 3, 30, Outcome::Started, {}, {}, 2},
        {"auto-complete beyond the area: reward",
         2'000'000'000,
         0,
         30,
         Outcome::CombatPowerReward,
         {},
         {},
         0},
        {"beyond the area is past the last level: starts",
         2'000'000'000,
         1,
         10,
         Outcome::Started,
         {},
         {},
         0},
    };
    for (const EntryCase& c : cases) {
        NestsCoreRig rig;
        rig.Balance().totalNestsCount = c.totalLevels;
        rig.power.combatPower = c.combatPower;
        rig.stock.Set("ZombieNestsGasMask", c.masks);
        RecordingPaid paid;
        RecordingGetMore getMore;
        ZombieNestsLevelEntry entry(rig.core, paid, getMore);

        EXPECT_EQ(entry.Enter(nullptr), c.outcome) << c.name;
        EXPECT_EQ(paid.lowPower, c.lowPower) << c.name;
        EXPECT_EQ(getMore.needed, c.getMore) << c.name;
        EXPECT_EQ(rig.stock.Amount("ZombieNestsGasMask"), c.masksLeft) << c.name;
        const bool started = c.outcome == Outcome::Started;
        // Exact equality: a refused entry must leave the journal empty, and a started one must
        // load the nest once and do nothing else there.
        EXPECT_EQ(rig.flow.journal,
                  started ? std::vector<std::string>{"load nest"} : std::vector<std::string>{})
            << c.name;
        if (started) {
            EXPECT_EQ(rig.globalProgress.GetCurrentLevel(), 1) << c.name;
            EXPECT_EQ(rig.globalProgress.GetCurrentSeed(), 50u) << c.name;
        }
    }
}

}  // namespace
}  // namespace game::nests_test
