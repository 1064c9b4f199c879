#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The "nest completed" banner shown while a won run slows to a stop.
class ZombieNestsCompletedDialog final : public Dialog {
public:
    static void Describe(engine::Schema<ZombieNestsCompletedDialog>&) {}
};

}  // namespace game
