#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/balance/ResourceData.h"
#include "config/records/ItemPacks.h"
#include "config/records/WeaponConfig.h"
#include "foundation/contracts/platform/EquipmentAnalyticsData.h"
#include "persistence/records/BossRecords.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ResourceInfo.h"

// Resources and equipment in the small transfer shapes of saves, analytics and the UI.
namespace game::Extensions {

// Whether a piece is worn by the player of the scene; absent when there is no player.
using IsItemEquipped = std::function<bool(const Equipment&)>;

ResourceInfo ToResourceInfo(const Resource& resource);
// The pack's configuration key (empty without one), its amount, marked new.
ResourceInfo ToResourceInfo(const ResourcePack& resourcePack);
ResourceInfo ConvertToResourceInfo(const UpgradeResources& upgradeResources);
std::vector<ResourceInfo> ToResourceInfoList(const std::vector<Resource>& resources);
std::vector<ResourceInfo> ConvertToResourceInfoList(
    const std::vector<UpgradeResources>& upgradeResources);

ResourceData ToResourceData(const Resource& resource);
ResourceData ToResourceData(const ResourcePack& resourcePack);
// Only the resources holding at least 1, in the map's order.
std::vector<ResourceData> ToResourceDataList(
    const std::map<std::string, std::shared_ptr<Resource>>& resources);
std::vector<ResourceData> ToResourceDataList(const std::vector<ResourcePack>& resourcePacks);

EquipmentData ToEquipmentData(const EquipmentPack& equipmentPack);
// The entries that are equipment, in order.
std::vector<const Equipment*> ToEquipmentList(const std::vector<const IItem*>& items);

// None for a missing piece.
std::optional<EquipmentAnalyticsData> ToEquipmentAnalyticsData(const Equipment* equipment,
                                                               const IsItemEquipped& isEquipped);
// One record per present piece; none for a missing list.
std::optional<std::vector<EquipmentAnalyticsData>> ToEquipmentAnalyticsData(
    const std::vector<const Equipment*>* equipment, const IsItemEquipped& isEquipped);

// The six wearable slots, whatever the argument.
std::array<ItemType, 6> ToEquipmentTypes(ItemType itemType);

}  // namespace game::Extensions
