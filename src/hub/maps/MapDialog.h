#pragma once

#include "engine/core/Event.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The hub map, not built yet beyond the zoom event its sound hook follows.
class MapDialog final : public Dialog {
public:
    static void Describe(engine::Schema<MapDialog>&) {}

    engine::Event<> OnZoomAdjust;
};

}  // namespace game
