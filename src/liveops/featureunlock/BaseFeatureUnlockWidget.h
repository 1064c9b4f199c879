#pragma once

#include <memory>

#include "ui/core/Widget.h"

namespace game {

class FeatureUnlockConfig;

// A feature's own content in the unlock dialog, named by its configuration.
class BaseFeatureUnlockWidget : public Widget {
public:
    virtual void Setup(std::shared_ptr<const FeatureUnlockConfig> config) = 0;
};

}  // namespace game
