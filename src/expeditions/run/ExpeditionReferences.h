#pragma once

#include "engine/di/Declarations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// The expedition scene's arrival truck, set by the builder once it has made it.
class ExpeditionReferences final {
public:
    using Contracts = engine::Contracts<>;

    engine::Ref<engine::GameObject> ExpeditionArriveTruck;
};

}  // namespace game
