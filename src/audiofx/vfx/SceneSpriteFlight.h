#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"

namespace game {

// Hands the UI's sprite flights to the scene's pooled flights.
class SceneSpriteFlight final : public ISpriteFlight {
public:
    using Deps = engine::Deps<>;
    using Contracts = engine::Contracts<ISpriteFlight>;

    void Show(SpriteFlightData data) override;
};

}  // namespace game
