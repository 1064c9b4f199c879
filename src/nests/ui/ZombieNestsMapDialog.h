#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The nests map, opened in the hub after a nest run; its levels and areas come with the map.
class ZombieNestsMapDialog final : public Dialog {
public:
    static void Describe(engine::Schema<ZombieNestsMapDialog>&) {}
};

}  // namespace game
