#pragma once

#include "foundation/binding/Placeholders.h"

// The mini-games and driving services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct MiniGamesFacade final : Placeholder<MiniGamesFacade, WithTick, WithDispose> {};
struct MiniGameAssets final : Placeholder<MiniGameAssets> {};
struct WaterPipeMiniGameService final : Placeholder<WaterPipeMiniGameService> {};
struct CircuitBoardMiniGameService final : Placeholder<CircuitBoardMiniGameService> {};
struct WireMiniGameService final : Placeholder<WireMiniGameService> {};
struct WireMiniGameFactory final : Placeholder<WireMiniGameFactory> {};
using MiniGamesInstaller =
    FeatureInstaller<MiniGamesFacade, AndSelf<MiniGameAssets>, AndSelf<WaterPipeMiniGameService>,
                     AndSelf<CircuitBoardMiniGameService>, AndSelf<WireMiniGameService>,
                     AndSelf<WireMiniGameFactory>>;

// Scene services.
struct RoadZombiesSpawner final : Placeholder<RoadZombiesSpawner> {};

}  // namespace game::pending
