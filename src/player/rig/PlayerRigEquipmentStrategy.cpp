/*
 * Turns the saved equipment into rig parts. A slot's address comes from the configuration of the
 * worn item, and an empty address means that the default part is loaded instead. A change of one
 * slot is pushed to the rig service, while a full request returns the templates for the caller to
 * put on. The save is read again for every slot looked up, so neither path keeps a copy of what is
 * worn.
 */
#include "player/rig/PlayerRigEquipmentStrategy.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/InventorySaveData.h"
#include "player/core/IPlayerRigAssetProvider.h"
#include "player/core/IPlayerRigService.h"
#include "player/rig/RigPartLoads.h"

namespace game {
namespace {

// Takes the services rather than the strategy: the strategy may be replaced while it loads.
engine::Task<void> ShowDefaultPart(ItemType slot, IPlayerRigService& rig,
                                   IPlayerRigAssetProvider& provider) {
    // Both services are held by reference across this wait, so they must outlive the load.
    RigPartTemplate part = co_await provider.LoadDefault(slot);
    rig.SetRigPart(std::move(part));
}

}  // namespace

// The excluded types matter to SetRigPart alone; GetRigParts takes its slots from
// LoadClothingParts.
PlayerRigEquipmentStrategy::PlayerRigEquipmentStrategy(
    ISaveDataService& saveDataService, IInventory& inventory, IPlayerRigService& playerRigService,
    IPlayerRigAssetProvider& playerRigAssetProvider)
    : excludedItemTypes_{ItemType::Garments, ItemType::Weapon, ItemType::Ultimate,
                         ItemType::Resource, ItemType::None},
      saveDataService_(saveDataService),
      inventory_(inventory),
      playerRigService_(playerRigService),
      playerRigAssetProvider_(playerRigAssetProvider) {}

std::string PlayerRigEquipmentStrategy::WornPartAddress(ItemType slot) {
    const auto [worn, id] =
        saveDataService_.LoadData<InventorySaveData>()->playerEquipmentData.GetEquipmentOfType(
            slot, inventory_);
    // Nothing worn, or an item without a configuration, gives the empty address that both callers
    // read as the slot's default.
    if (worn == nullptr || worn->Config() == nullptr) {
        return {};
    }
    if (worn->Config()->rigPartAsset.empty()) {
        engine::log::Warning("PlayerRigEquipmentStrategy: \"" + worn->Config()->name +
                             "\" has no rig part, so the " + EnumText(slot) +
                             " slot shows its default");
    }
    return worn->Config()->rigPartAsset;
}

void PlayerRigEquipmentStrategy::SetRigPart(ItemType slot) {
    // A weapon change ends here; without this check a weapon with no address would go on to load a
    // default part.
    if (excludedItemTypes_.contains(slot)) {
        return;
    }
    const std::string address = WornPartAddress(slot);
    if (!address.empty()) {
        playerRigService_.SetRigPart(address);
        return;
    }
    // Not awaited, so SetRigPart returns without waiting for the default part to be on.
    ShowDefaultPart(slot, playerRigService_, playerRigAssetProvider_).Forget();
}

engine::Task<std::vector<RigPartTemplate>> PlayerRigEquipmentStrategy::GetRigParts() {
    return LoadClothingParts([this](ItemType slot) {
        const std::string address = WornPartAddress(slot);
        return address.empty() ? playerRigAssetProvider_.LoadDefault(slot)
                               : playerRigAssetProvider_.Load(address);
    });
}

}  // namespace game
