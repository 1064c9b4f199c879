#pragma once

#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"

// The audio and visual effects services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct ParticleBurstService final : Placeholder<ParticleBurstService> {};
struct ParticleBurstPlayer final : Placeholder<ParticleBurstPlayer> {};
struct ParticleBurstPool final : Placeholder<ParticleBurstPool> {};
using ParticleBurstInstaller =
    FeatureInstaller<ParticleBurstService, ParticleBurstPlayer, ParticleBurstPool>;
struct EaseService final : Placeholder<EaseService> {};

// Scene services.
struct TapAnimationService final : Placeholder<TapAnimationService, WithTick> {};
// Flies nothing yet: a flight lands at once, so whatever waits on its callbacks still runs.
struct SpriteFlight final : Placeholder<SpriteFlight, Serves<ISpriteFlight>> {
    void Show(SpriteFlightData data) override {
        for (auto* action : {&data.onFirstImpact, &data.onImpact, &data.onEnd}) {
            if (*action) {
                (*action)();
            }
        }
    }
};

}  // namespace game::pending
