#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"

namespace game {

// The objective panel's taps, for the layers below objectives that wait for one (the tutorial's
// first swing). The panel raises it on each accepted tap.
class ObjectivePanelClicks {
public:
    using Contracts = engine::Contracts<>;

    engine::Event<>& OnObjectiveClick() { return clicked_; }
    void Raise() { clicked_.Raise(); }

private:
    engine::Event<> clicked_;
};

}  // namespace game
