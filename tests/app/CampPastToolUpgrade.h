#pragma once

#include "tests/app/AshcampRun.h"

namespace app_test {

// The time between runs, as the clock would have moved: the running upgrade started that much
// earlier. A run's clock moves with its stepped frames, ahead of the wall clock.
void StartUpgradeEarlier(const SaveFolder& save, double seconds);

// The camp's first two scripted runs from the car: the garage door repaired and the tool's
// upgrade paid, then, once the upgrade is done, claimed. The save is past the tool upgrade.
void PlayCampPastTheToolUpgrade(const SaveFolder& save);

}  // namespace app_test
