/*
 * Keeps the test's trinkets in a map and hands out pointers into it, so the services built over it
 * work on the same data that Set writes. Charms and the initializer throw when asked for, which
 * makes a test that strays there fail loudly.
 */
#include "tests/shop/offers/TrinketsDouble.h"

#include <stdexcept>

namespace game::offers_test {

HeldTrinkets::~HeldTrinkets() = default;

TrinketData* HeldTrinkets::GetTrinketDataByType(TrinketType type) {
    // A type never set gives null, and the lookup adds no entry.
    const auto trinket = trinkets_.find(type);
    return trinket == trinkets_.end() ? nullptr : &trinket->second;
}

std::map<TrinketType, TrinketData*> HeldTrinkets::GetTrinketsData() {
    std::map<TrinketType, TrinketData*> all;
    // The loop binds by reference because the pointers must lead to the held trinkets and not to
    // copies. Map entries do not move, so the pointers outlast later calls of Set.
    for (auto& [type, trinket] : trinkets_) {
        all[type] = &trinket;
    }
    return all;
}

void HeldTrinkets::Set(TrinketType type, TrinketsRarity rarity) {
    // The first Set of a type creates its entry. A later one replaces the rarity and leaves the
    // other fields alone.
    TrinketData& trinket = trinkets_[type];
    trinket.type = type;
    trinket.rarity = rarity;
}

TrinketsDouble::TrinketsDouble(IConfigsService& configs, ISaveDataService& saves)
    : calculator_(configs, held),
      upgrade_(configs, saves, inventory_, analytics_, held, calculator_) {}

TrinketsDouble::~TrinketsDouble() = default;

ICharmsUpgradeService& TrinketsDouble::CharmsUpgrade() {
    throw std::logic_error("no charms in the trinkets double");
}

ICharmsCalculatorService& TrinketsDouble::CharmsCalculator() {
    throw std::logic_error("no charms in the trinkets double");
}

ITrinketsInitializer& TrinketsDouble::Initializer() {
    throw std::logic_error("no initializer in the trinkets double");
}

}  // namespace game::offers_test
