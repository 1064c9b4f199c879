#pragma once

#include "engine/core/Event.h"
#include "ui/core/Dialog.h"

namespace game {

// The hub map, not built yet beyond the zoom event its sound hook follows.
class MapDialog final : public Dialog {
public:
    engine::Event<> OnZoomAdjust;
};

}  // namespace game
