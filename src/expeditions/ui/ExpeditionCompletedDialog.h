#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The short "run completed" card the finisher shows while time slows down.
class ExpeditionCompletedDialog final : public Dialog {
public:
    static void Describe(engine::Schema<ExpeditionCompletedDialog>&) {}
};

}  // namespace game
