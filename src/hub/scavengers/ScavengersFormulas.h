#pragma once

#include <string>

namespace game {

class ScavengersBalance;

// The scavenger formulas over a balance and a total item find. Float steps are single
// precision; every float result becomes an integer by saturating truncation toward zero.
namespace ScavengersFormulas {

// The coin base, also the idle coin cap; 0 when the balance divides by 0.
int CoinBase(const ScavengersBalance& balance, int totalItemFind);
// Without a logarithm for an item find below 1: the power base alone.
int ResourcePower(const ScavengersBalance& balance, int totalItemFind);
// 0 for a key without a weight or a weight of 0 or less; never below 0.
int ResourceAmount(const ScavengersBalance& balance, int resourcePower,
                   const std::string& resourceKey, bool isFocused);
// In whole-hour steps up to the cap's hours; never above the coin base.
int IdleCoins(const ScavengersBalance& balance, int coinBase, int secondsPassed);
int IdleScrap(const ScavengersBalance& balance, int secondsPassed);

}  // namespace ScavengersFormulas

}  // namespace game
