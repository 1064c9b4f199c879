/*
 * Holds the out-of-line destructors of the garage doubles, the lookup of a slot by reward, and the
 * claim.
 */
#include "tests/objectives/GarageFakes.h"

namespace objectives_test {

Garage::~Garage() = default;

std::optional<std::pair<int, int>> Garage::GetCarLevelAndIndexByConfig(
    const CarLevelObjectivesConfig& config) {
    const auto found = slots.find(config.reward);
    return found != slots.end() ? std::optional(found->second) : std::nullopt;
}

void Garage::Claim(int l, int o) {
    // Recorded before the events, so a handler asking IsObjectiveClaimed already gets true.
    claimedSlots.insert({l, o});
    claimed.Raise();
    specificClaimed.Raise(l, o);
}

Truck::~Truck() = default;

GarageOpenings::~GarageOpenings() = default;

}  // namespace objectives_test
