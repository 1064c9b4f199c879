/*
 * Turns equipment, trinket, charm and currency changes into analytics output. Most handlers copy
 * their input into a record, write it as JSON in full mode and hand it to SendCustomEvent under a
 * fixed event name. The two movement handlers take another path: they filter first, then split a
 * signed change into a direction and a positive amount for resourceMovementAnalytics_. Where a
 * zone or map type is reported, it is the one current at the moment of the call, not one carried
 * in the data.
 */
#include <cstdlib>
#include <string>

#include "config/IConfigsService.h"
#include "engine/schema/Record.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "platform/analytics/AnalyticsNames.h"
#include "platform/analytics/AnalyticsSenderService.h"
#include "platform/analytics/EquipmentRecords.h"
#include "platform/analytics/ResourceMovementAnalyticsData.h"
#include "platform/analytics/ResourceMovementAnalyticsService.h"
#include "platform/analytics/Source.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {
namespace {

// Falls back to an empty string both for a null piece and for a piece without a config, so callers
// can pass their pointer unchecked.
std::string NameOf(const Equipment* equipment) {
    const EquipmentConfig* config = equipment != nullptr ? equipment->Config() : nullptr;
    return config != nullptr ? config->name : std::string();
}

// A null resource keeps its slot with an empty key: Entry(nullptr, 40) gives {"", 40}. Lists built
// from it therefore keep a fixed length and order whatever the input.
ResourceData Entry(const Resource* resource, int amount) {
    return {resource != nullptr ? resource->Key() : std::string(), amount};
}

}  // namespace

void AnalyticsSenderService::SendEquipmentUpgrade(const EquipmentUpgradeData& data) {
    analytics::EquipmentUpgradeAnalyticsData record;
    record.ZoneName = ZoneName();
    record.Name = NameOf(data.Equipment);
    // Read from the piece itself, so this is the level it holds when the request is handled; a
    // null piece reports 0.
    record.UpgradeLevel = data.Equipment != nullptr ? data.Equipment->UpgradeLevel() : 0;
    record.IsMaxUp = data.IsMaxUp;
    // Both costs are listed even when one is 0: 500 coins and no scrap still give two entries,
    // coins first.
    record.Resources = std::vector<ResourceData>{Entry(data.SoftCurrency, data.RequiredCoins),
                                                 Entry(data.Scrap, data.RequiredScrap)};
    SendCustomEvent("equipment_upgrade", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendEquipmentDowngrade(const EquipmentDowngradeData& data) {
    analytics::EquipmentDowngradeAnalyticsData record;
    record.ZoneName = ZoneName();
    record.Name = NameOf(data.Equipment);
    // Comes from the data rather than from the piece, because the event reports the level held
    // before the action.
    record.UpgradeLevel = data.UpgradeLevelBeforeAction;
    record.Resources = std::vector<ResourceData>{Entry(data.SoftCurrency, data.RefundCoins),
                                                 Entry(data.Material, data.RefundScrap),
                                                 Entry(data.Token, data.RefundTokenCount)};
    SendCustomEvent("equipment_downgrade", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendEquipmentLevelDown(const EquipmentLevelDownData& data) {
    // Uses the same record type as SendEquipmentDowngrade; the event name and the missing token
    // entry set the two apart.
    analytics::EquipmentDowngradeAnalyticsData record;
    record.ZoneName = ZoneName();
    record.Name = NameOf(data.Equipment);
    record.UpgradeLevel = data.LevelBeforeAction;
    record.Resources = std::vector<ResourceData>{Entry(data.Coins, data.RefundCoins),
                                                 Entry(data.Material, data.RefundScrap)};
    SendCustomEvent("equipment_leveldown", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendEquipmentMerged(const Equipment& result,
                                                 const std::vector<const Equipment*>& used) {
    analytics::EquipmentMergedAnalyticsData record;
    record.ZoneName = ZoneName();
    record.EquipmentName = NameOf(&result);
    const analytics::IsItemEquipped worn = analytics::WornBy(playerCore_);
    for (const Equipment* piece : used) {
        // Null pieces are dropped, so UsedMaterials can be shorter than used: two pieces and one
        // null give two records.
        if (piece != nullptr) {
            record.UsedMaterials.push_back(analytics::ToRecord(*piece, worn));
        }
    }
    SendCustomEvent("equipment_merged", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendTrinketsUpgrade(const TrinketUpgradeAnalyticsData& data) {
    analytics::TrinketsUpgradedAnalyticsData record;
    record.Type = data.Trinket;
    // The data carries only the new rarity, and the old one is derived as one step below.
    // RarityAfter 3 reports the names for 2 and 3, so this holds only for single-step upgrades.
    record.RarityBeforeEnhance = analytics::TrinketsRarityName(data.RarityAfter - 1);
    record.RarityAfterEnhance = analytics::TrinketsRarityName(data.RarityAfter);
    record.SpentResources = analytics::ToResourceDataList(data.Spent);
    SendCustomEvent("trinkets_upgrade", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendCharmsUpgrade(const CharmUpgradeAnalyticsData& data) {
    analytics::CharmsUpgradedAnalyticsData record;
    record.Type = data.Trinket;
    record.CharmIndex = data.CharmIndex;
    record.CharmLevel = data.CharmLevel;
    record.SpentResources = analytics::ToResourceDataList(data.Spent);
    SendCustomEvent("charms_upgrade", engine::ToJson(record, engine::WriteMode::Full));
}

// True means the movement is left out, and both callers return early on it. That happens for a
// zero change, for amounts set up under the INITIALIZATION source, and while the remote config
// disables these events. The config is asked again on each check that gets that far, so a changed
// flag applies to the next movement.
bool AnalyticsSenderService::ShouldSendResourceMovement(int changeAmount,
                                                        const std::string& source) const {
    return changeAmount == 0 || source == Source::INITIALIZATION ||
           configsService_.RemoteGameConfig().disableResourceMovementAnalytics;
}

void AnalyticsSenderService::SendResourceMovement(const ResourceMovementData& data) {
    // The null test comes first because the resource is dereferenced below.
    if (data.Resource == nullptr || ShouldSendResourceMovement(data.ChangeAmount, data.Source)) {
        return;
    }
    // Zero has been filtered out above, so below 1 means negative here. A change of -30 goes out
    // as Outcome with amount 30, and +30 as Income with amount 30.
    const auto direction = data.ChangeAmount < 1 ? analytics::ResourceMovementType::Outcome
                                                 : analytics::ResourceMovementType::Income;
    resourceMovementAnalytics_.Request(
        {mapTypeProvider_.MapType(),
         analytics::MovementResourceAnalyticsData::Of(*data.Resource, direction), data.Source,
         std::abs(data.ChangeAmount), data.AmountBeforeTransaction});
}

// Same filter and sign rule as SendResourceMovement, with the piece as the subject. A change to
// the rule has to be made in both.
void AnalyticsSenderService::SendEquipmentMovement(const EquipmentResourceMovementData& data) {
    if (data.Equipment == nullptr || ShouldSendResourceMovement(data.ChangeAmount, data.Source)) {
        return;
    }
    const auto direction = data.ChangeAmount < 1 ? analytics::ResourceMovementType::Outcome
                                                 : analytics::ResourceMovementType::Income;
    resourceMovementAnalytics_.Request(
        {mapTypeProvider_.MapType(),
         analytics::MovementResourceAnalyticsData::Of(*data.Equipment, direction), data.Source,
         std::abs(data.ChangeAmount), data.AmountBeforeTransaction});
}

}  // namespace game
