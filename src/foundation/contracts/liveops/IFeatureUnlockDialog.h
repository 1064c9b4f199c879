#pragma once

#include "engine/core/Event.h"

namespace game {

enum class FeatureTypeId;

// The dialog that tells what unlocks a feature, for the buttons below live-ops that offer it.
class IFeatureUnlockDialog {
public:
    virtual ~IFeatureUnlockDialog() = default;
    // Loads the feature's requirement and opens the dialog.
    virtual void Setup(FeatureTypeId feature) = 0;
    // Raised whenever the dialog closes, for any feature.
    virtual engine::Event<>& OnClosed() = 0;
};

}  // namespace game
