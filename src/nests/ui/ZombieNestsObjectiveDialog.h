#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The nest run's objective panel: the mutagen left to collect.
class ZombieNestsObjectiveDialog final : public Dialog {
public:
    static void Describe(engine::Schema<ZombieNestsObjectiveDialog>&) {}
};

}  // namespace game
