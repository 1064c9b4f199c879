#pragma once

#include "engine/scene/Component.h"
#include "player/rig/ArmaturePartTypeId.h"

namespace engine {
template <typename T>
class Schema;
}  // namespace engine

namespace game {

class Rig;

// A particle or prop of a part that follows one bone of the avatar wearing it.
class RigEffect final : public engine::Component {
public:
    ArmaturePartTypeId armatureTypeId = ArmaturePartTypeId::Unknown;  // set on the template

    // Moves under the rig's bone, keeping its local offset; stays put when the bone is missing.
    void Attach(Rig& rig);

    static void Describe(engine::Schema<RigEffect>& s);
};

}  // namespace game
