#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/schema/Schema.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "player/core/IPlayerRigAssetProvider.h"
#include "player/core/IPlayerRigService.h"
#include "player/core/IPlayerSkinService.h"

// The player character services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// The avatar is not dressed yet: the rig hands out a strategy that shows nothing.
struct PlayerRigService final : Placeholder<PlayerRigService, Serves<IPlayerRigService>>,
                                IPlayerRigStrategy {
    IPlayerRigStrategy* GetStrategy() override { return this; }
    void SetRigPart(ItemType) override {}
};
struct PlayerSkinService final : Placeholder<PlayerSkinService, Serves<IPlayerSkinService>> {
    void Initialize() override {}
};
struct PlayerRigStrategyFactory final : Placeholder<PlayerRigStrategyFactory> {};
struct PlayerRigAssetProvider final
    : Placeholder<PlayerRigAssetProvider, Serves<IPlayerRigAssetProvider>> {
    engine::Task<void> Initialize() override { return engine::CompletedTask(); }
};
struct SkinsFacade final : Placeholder<SkinsFacade> {};
struct SkinsUnlockService final : Placeholder<SkinsUnlockService> {};
struct SkinsOfferService final : Placeholder<SkinsOfferService> {};
using SkinsInstaller = FeatureInstaller<SkinsFacade, SkinsUnlockService, SkinsOfferService>;

}  // namespace game::pending
