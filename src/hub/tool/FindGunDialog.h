#pragma once

#include "engine/schema/Schema.h"
#include "ui/dialogs/FloatingDialog.h"

namespace game {

// The tutorial zone exit's hint that the player must carry a gun before leaving.
class FindGunDialog final : public FloatingDialog {
public:
    static void Describe(engine::Schema<FindGunDialog>&) {}
};

}  // namespace game
