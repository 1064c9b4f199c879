#pragma once

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/world/IPlayerTeleport.h"
#include "foundation/curtains/ILoadingCurtain.h"

namespace game {

// The scene's teleport: behind the curtain the player is put on the spawn transform and the
// camera follows at its old offset; the player's map location changes as the curtain lifts.
class PlayerTeleport final : public IPlayerTeleport {
public:
    static constexpr float kCurtainFade = 0.6F;

    using Deps = engine::Deps<IMap, ILoadingCurtain>;
    using Contracts = engine::Contracts<IPlayerTeleport>;

    PlayerTeleport(IMap& map, ILoadingCurtain& loadingCurtain)
        : map_(map), loadingCurtain_(loadingCurtain) {}

    // Without a player nothing happens (logged).
    void Teleport(MapLocation targetMapLocation, engine::Transform& spawnPosition) override;
    engine::Event<>& OnTeleport() override { return onTeleport_; }

private:
    void Jump(MapLocation targetMapLocation, const engine::Transform& spawnPosition);

    IMap& map_;
    ILoadingCurtain& loadingCurtain_;
    engine::Event<> onTeleport_;
    engine::Lifetime lifetime_;
};

}  // namespace game
