#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The gate prompts of an expedition, opened and closed by type.
class GatesDialogs final : public Dialog {
public:
    static void Describe(engine::Schema<GatesDialogs>&) {}
};

}  // namespace game
