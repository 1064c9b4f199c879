#pragma once

namespace game {

enum class FeatureTypeId;

// Whether the player has unlocked a feature.
class IFeatureUnlocks {
public:
    virtual ~IFeatureUnlocks() = default;
    virtual bool IsUnlocked(FeatureTypeId feature) const = 0;
};

}  // namespace game
