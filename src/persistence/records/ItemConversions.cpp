/*
 * Converts resources, packs and equipment into the small value shapes used for saving, display and
 * analytics. List versions apply the single-item conversion entry by entry, so a change to the
 * single form carries through. A missing configuration gives an empty text instead of a failure,
 * while a missing equipment piece or list gives an empty optional.
 */
#include "persistence/records/ItemConversions.h"

#include "config/records/QualityNames.h"

namespace game::Extensions {

namespace {

// Get is tested before the key is read, so a reference without a configuration yields an empty key
// and not a null dereference.
std::string KeyOf(const engine::AssetRef<ResourceBaseConfig>& resource) {
    return resource.Get() != nullptr ? resource.Get()->key : std::string();
}

}  // namespace

// Carries over the resource's own new flag, whereas the pack and upgrade versions below mark their
// result as new.
ResourceInfo ToResourceInfo(const Resource& resource) {
    return {resource.Key(), resource.Amount(), resource.IsNew()};
}

ResourceInfo ToResourceInfo(const ResourcePack& resourcePack) {
    return {KeyOf(resourcePack.resource), resourcePack.amount, true};
}

ResourceInfo ConvertToResourceInfo(const UpgradeResources& upgradeResources) {
    return {KeyOf(upgradeResources.resource), upgradeResources.amount, true};
}

std::vector<ResourceInfo> ToResourceInfoList(const std::vector<Resource>& resources) {
    std::vector<ResourceInfo> infos;
    infos.reserve(resources.size());
    for (const Resource& resource : resources) {
        infos.push_back(ToResourceInfo(resource));
    }
    return infos;
}

std::vector<ResourceInfo> ConvertToResourceInfoList(
    const std::vector<UpgradeResources>& upgradeResources) {
    std::vector<ResourceInfo> infos;
    infos.reserve(upgradeResources.size());
    for (const UpgradeResources& entry : upgradeResources) {
        infos.push_back(ConvertToResourceInfo(entry));
    }
    return infos;
}

ResourceData ToResourceData(const Resource& resource) {
    return {resource.Key(), resource.Amount()};
}

ResourceData ToResourceData(const ResourcePack& resourcePack) {
    return {KeyOf(resourcePack.resource), resourcePack.amount};
}

// Null pointers and amounts below 1 are dropped: wood 0, iron 3 and a null entry give one record,
// iron 3. The output follows the map's ascending keys, but the key written comes from the resource
// itself.
std::vector<ResourceData> ToResourceDataList(
    const std::map<std::string, std::shared_ptr<Resource>>& resources) {
    std::vector<ResourceData> data;
    for (const auto& [key, resource] : resources) {
        if (resource && resource->Amount() >= 1) {
            data.push_back(ToResourceData(*resource));
        }
    }
    return data;
}

// No filtering here, unlike the map version: a pack with amount 0 still produces an entry, so
// input and output have equal length.
std::vector<ResourceData> ToResourceDataList(const std::vector<ResourcePack>& resourcePacks) {
    std::vector<ResourceData> data;
    data.reserve(resourcePacks.size());
    for (const ResourcePack& pack : resourcePacks) {
        data.push_back(ToResourceData(pack));
    }
    return data;
}

EquipmentData ToEquipmentData(const EquipmentPack& equipmentPack) {
    const EquipmentConfig* config = equipmentPack.config.Get();
    return {config != nullptr ? config->Id : std::string(), equipmentPack.qualityGrade};
}

// dynamic_cast yields null both for a null entry and for an item of another kind, so one test
// skips both. The result borrows the pointers and is valid only while the items live.
std::vector<const Equipment*> ToEquipmentList(const std::vector<const IItem*>& items) {
    std::vector<const Equipment*> equipment;
    for (const IItem* item : items) {
        if (const auto* piece = dynamic_cast<const Equipment*>(item)) {
            equipment.push_back(piece);
        }
    }
    return equipment;
}

std::optional<EquipmentAnalyticsData> ToEquipmentAnalyticsData(const Equipment* equipment,
                                                               const IsItemEquipped& isEquipped) {
    if (equipment == nullptr) {
        return std::nullopt;
    }
    EquipmentAnalyticsData data;
    // Without a configuration the name keeps its default, and the remaining fields are still
    // filled in.
    if (const EquipmentConfig* config = equipment->Config()) {
        data.Name = config->name;
    }
    data.Quality = EnumText(equipment->quality.quality);
    data.Grade = EnumText(equipment->quality.grade);
    data.UpgradeLevel = equipment->UpgradeLevel();
    // An empty std::function throws when called, so it is tested first; with no callback the piece
    // is reported as not equipped.
    data.IsEquipped = isEquipped && isEquipped(*equipment);
    return data;
}

// A null list gives no value, while an empty list gives an engaged optional holding an empty
// vector. Null pieces inside the list are skipped, so the result can be shorter than the input.
std::optional<std::vector<EquipmentAnalyticsData>> ToEquipmentAnalyticsData(
    const std::vector<const Equipment*>* equipment, const IsItemEquipped& isEquipped) {
    if (equipment == nullptr) {
        return std::nullopt;
    }
    std::vector<EquipmentAnalyticsData> data;
    for (const Equipment* piece : *equipment) {
        if (auto record = ToEquipmentAnalyticsData(piece, isEquipped)) {
            data.push_back(std::move(*record));
        }
    }
    return data;
}

// These are the same six types that PlayerEquipmentData::Slot maps to a member; a new wearable
// slot has to be added in both places.
std::array<ItemType, 6> ToEquipmentTypes(ItemType) {
    return {ItemType::Weapon, ItemType::Shirt, ItemType::Pants,
            ItemType::Gloves, ItemType::Boots, ItemType::Ultimate};
}

}  // namespace game::Extensions
