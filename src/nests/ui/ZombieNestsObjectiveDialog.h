#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/nests/IMutagenFlightTarget.h"
#include "ui/core/Dialog.h"

namespace game {

// The nest run's objective panel: the mutagen left to collect, and the gauge collected mutagen
// flies to.
class ZombieNestsObjectiveDialog final : public Dialog, public IMutagenFlightTarget {
public:
    engine::Ref<engine::Transform> mutagenFlightTarget;  // set in the scene

    static void Describe(engine::Schema<ZombieNestsObjectiveDialog>& s) {
        s.Field("mutagenFlightTarget", &ZombieNestsObjectiveDialog::mutagenFlightTarget);
    }

    // The gauge's position at this moment; the dialog's own without one.
    engine::Vector3 MutagenFlightTarget() const override {
        const engine::Transform* target = mutagenFlightTarget.Get();
        return target != nullptr ? target->Position() : transform()->Position();
    }
};

}  // namespace game
