#pragma once

#include "foundation/contracts/liveops/IFeatureUnlocks.h"

namespace game {

struct FeatureUnlockRequirement;

// The feature gates: a feature is unlocked once every requirement of its configuration is
// met in the saved progress. Asked afresh on every call; nothing is stored or announced.
class IFeatureUnlockService : public IFeatureUnlocks {
public:
    virtual bool IsRequirementMet(const FeatureUnlockRequirement& requirement) const = 0;
};

}  // namespace game
