#pragma once

#include "engine/di/Declarations.h"
#include "player/skins/ISkinsFacade.h"

namespace game {

class IInventory;
class ISkinsBattlepassFacade;

// A skin may be worn once it is claimed in the skins battle pass.
class SkinsUnlockService final : public ISkinsUnlockService {
public:
    using Deps = engine::Deps<IConfigsService, IInventory, ISkinsBattlepassFacade>;
    using Contracts = engine::Contracts<ISkinsUnlockService>;

    SkinsUnlockService(IConfigsService& configsService, IInventory& inventory,
                       ISkinsBattlepassFacade& skinsBattlepass)
        : configsService_(configsService),
          inventory_(inventory),
          skinsBattlepass_(skinsBattlepass) {}

    // A skin without configuration or shard resource may not.
    bool CanBeEquipped(SkinTypeId skin) override;

private:
    IConfigsService& configsService_;
    IInventory& inventory_;
    ISkinsBattlepassFacade& skinsBattlepass_;
};

}  // namespace game
