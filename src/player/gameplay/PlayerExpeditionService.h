#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/player/IPlayerExpeditionService.h"

namespace game {

class ICurrentZone;
class IPlayerSpawnerService;
class MapTypeProvider;

// The main-combat-area flag of expedition levels, recomputed on every spawn: the two zones
// that start outside it clear it, every other expedition sets it.
class PlayerExpeditionService final : public IPlayerExpeditionService, public engine::IDisposable {
public:
    using Deps = engine::Deps<MapTypeProvider, IPlayerSpawnerService, ICurrentZone>;
    using Contracts = engine::Contracts<IPlayerExpeditionService, engine::IDisposable>;

    PlayerExpeditionService(MapTypeProvider& mapTypeProvider, IPlayerSpawnerService& spawner,
                            ICurrentZone& currentZone);

    bool IsInsideMainCombatArea() override;
    void EnterMainCombatArea() override;
    void ExitMainCombatArea() override { insideCombatArea_ = false; }
    void Dispose() override { playerSpawned_.Reset(); }

private:
    bool InExpedition() const;
    void Refresh();

    MapTypeProvider& mapTypeProvider_;
    ICurrentZone& currentZone_;
    bool insideCombatArea_ = false;
    engine::ScopedSubscription playerSpawned_;
};

}  // namespace game
