#pragma once

#include "engine/schema/Schema.h"
#include "ui/dialogs/FloatingDialog.h"

namespace game {

// The tutorial zone exit's hint that the truck must be repaired before the player may leave.
class FixVehicleDialog final : public FloatingDialog {
public:
    static void Describe(engine::Schema<FixVehicleDialog>&) {}
};

}  // namespace game
