#pragma once

#include "foundation/binding/Placeholders.h"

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

}  // namespace game::pending
