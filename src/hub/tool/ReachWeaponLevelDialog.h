#pragma once

#include "engine/schema/Schema.h"
#include "ui/dialogs/FloatingDialog.h"

namespace game {

// The tutorial zone exit's hint that the tool must grow before the player may leave.
class ReachWeaponLevelDialog final : public FloatingDialog {
public:
    static void Describe(engine::Schema<ReachWeaponLevelDialog>&) {}
};

}  // namespace game
