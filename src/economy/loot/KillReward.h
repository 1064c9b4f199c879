#pragma once

#include <vector>

namespace game::kill_reward {

// The coin drops a reward splits into: a reward of at most `maxDrops` coins drops one coin at
// a time; a larger one drops `maxDrops` equal shares and one more with the rest, if any.
// Nothing drops below 1 coin; a `maxDrops` below 1 counts as 1.
std::vector<int> SplitCoins(int reward, int maxDrops);

// The base reward, times (KillCoins + 1) in an expedition when that stat is above 0, times the
// random factor, rounded half to even. A base of 0 or less, or a product that is not finite,
// gives 0.
int Finish(float base, float killCoins, bool inExpedition, float factor);

}  // namespace game::kill_reward
