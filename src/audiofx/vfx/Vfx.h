#pragma once

#include "audiofx/vfx/ParticleController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// A one-off effect object, such as the cinema boss's cannon shot, playing through its
// particle controller.
class Vfx : public engine::Component {
public:
    engine::Ref<ParticleController> particleController;

    static void Describe(engine::Schema<Vfx>& s) {
        s.Field("particleController", &Vfx::particleController);
    }
};

}  // namespace game
