#pragma once

#include "engine/scene/Component.h"
#include "player/rig/ArmaturePartTypeId.h"

namespace engine {
template <typename T>
class Schema;
}  // namespace engine

namespace game {

// Names the bone it sits on, so the rig can find it by type.
class ArmaturePart final : public engine::Component {
public:
    ArmaturePartTypeId typeId = ArmaturePartTypeId::Unknown;  // set on the template

    ArmaturePartTypeId TypeId() const { return typeId; }

    static void Describe(engine::Schema<ArmaturePart>& s);
};

}  // namespace game
