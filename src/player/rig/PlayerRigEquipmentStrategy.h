#pragma once

#include <set>
#include <vector>

#include "engine/di/Declarations.h"
#include "player/core/IPlayerRigStrategy.h"

namespace game {

class IInventory;
class IPlayerRigAssetProvider;
class IPlayerRigService;
class ISaveDataService;

// Dresses the avatar in the worn clothes, with the slot's default part where nothing is worn.
class PlayerRigEquipmentStrategy final : public IPlayerRigStrategy {
public:
    using Deps =
        engine::Deps<ISaveDataService, IInventory, IPlayerRigService, IPlayerRigAssetProvider>;

    PlayerRigEquipmentStrategy(ISaveDataService& saveDataService, IInventory& inventory,
                               IPlayerRigService& playerRigService,
                               IPlayerRigAssetProvider& playerRigAssetProvider);

    engine::Task<std::vector<RigPartTemplate>> GetRigParts() override;
    void SetRigPart(ItemType slot) override;
    void SetRigPart(SkinTypeId) override {}

private:
    // The rig-part address of the item worn in the slot; empty when the slot shows its default.
    std::string WornPartAddress(ItemType slot);

    std::set<ItemType> excludedItemTypes_;
    ISaveDataService& saveDataService_;
    IInventory& inventory_;
    IPlayerRigService& playerRigService_;
    IPlayerRigAssetProvider& playerRigAssetProvider_;
};

}  // namespace game
