#pragma once

#include <vector>

#include "engine/di/Declarations.h"
#include "player/core/IPlayerRigStrategy.h"

namespace game {

class IConfigsService;
class IPlayerRigAssetProvider;
class IPlayerRigService;
class ISaveDataService;

// Dresses the avatar in the equipped skin's five parts, whatever is worn.
class PlayerRigSkinStrategy final : public IPlayerRigStrategy {
public:
    using Deps =
        engine::Deps<IConfigsService, ISaveDataService, IPlayerRigService, IPlayerRigAssetProvider>;

    PlayerRigSkinStrategy(IConfigsService& configsService, ISaveDataService& saveDataService,
                          IPlayerRigService& playerRigService,
                          IPlayerRigAssetProvider& playerRigAssetProvider)
        : configsService_(configsService),
          saveDataService_(saveDataService),
          playerRigService_(playerRigService),
          playerRigAssetProvider_(playerRigAssetProvider) {}

    // No parts (the avatar keeps what it wears) when the skin has no configuration (logged).
    engine::Task<std::vector<RigPartTemplate>> GetRigParts() override;
    // Equipment changes do not change a skinned avatar.
    void SetRigPart(ItemType) override {}
    void SetRigPart(SkinTypeId skin) override;

private:
    IConfigsService& configsService_;
    ISaveDataService& saveDataService_;
    IPlayerRigService& playerRigService_;
    IPlayerRigAssetProvider& playerRigAssetProvider_;
};

}  // namespace game
