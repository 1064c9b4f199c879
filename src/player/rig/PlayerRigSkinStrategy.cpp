/*
 * Goes from the saved skin id to its configuration, and from there to one asset address per
 * clothing slot to load. A skin change loads nothing itself: it asks the rig service for a
 * refresh.
 */
#include "player/rig/PlayerRigSkinStrategy.h"

#include <string>

#include "config/IConfigsService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/InventorySaveData.h"
#include "player/core/IPlayerRigAssetProvider.h"
#include "player/core/IPlayerRigService.h"
#include "player/rig/RigPartLoads.h"

namespace game {
namespace {

const std::string& OutfitPart(const SkinConfig& skin, ItemType slot) {
    switch (slot) {
        case ItemType::Head:
            return skin.headAsset;
        case ItemType::Shirt:
            return skin.shirtAsset;
        case ItemType::Pants:
            return skin.pantsAsset;
        case ItemType::Gloves:
            return skin.glovesAsset;
        // Boots have no case of their own, so a slot not listed above gets the boots asset too.
        default:
            return skin.bootsAsset;
    }
}

}  // namespace

// The id passed in is not used. GetRigParts reads the equipped skin from the save, so the save
// must hold the new skin before the refresh.
void PlayerRigSkinStrategy::SetRigPart(SkinTypeId) {
    playerRigService_.RefreshRig();
}

engine::Task<std::vector<RigPartTemplate>> PlayerRigSkinStrategy::GetRigParts() {
    const SkinTypeId equipped = saveDataService_.LoadData<InventorySaveData>()->equippedSkinId;
    const ConfigPtr<SkinConfig> skin = configsService_.GetSkinConfig(equipped);
    if (skin == nullptr) {
        return engine::Task<std::vector<RigPartTemplate>>::FromResult({});
    }
    return LoadClothingParts([this, skin](ItemType slot) {
        return playerRigAssetProvider_.Load(OutfitPart(*skin, slot));
    });
}

}  // namespace game
