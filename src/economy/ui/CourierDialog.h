#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The courier's dialog, opened when guidance finds a converter that has no building yet.
class CourierDialog final : public Dialog {
public:
    static void Describe(engine::Schema<CourierDialog>&) {}
};

}  // namespace game
