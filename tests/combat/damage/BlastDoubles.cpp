/*
 * Defines the destructors of the blast doubles out of line, all of them defaulted.
 */
#include "tests/combat/damage/BlastDoubles.h"

namespace game::damage_test {

RecordedPool::~RecordedPool() = default;

NoShakes::~NoShakes() = default;

RecordedAlerts::~RecordedAlerts() = default;

DeliveringFacade::~DeliveringFacade() = default;

}  // namespace game::damage_test
