#pragma once

#include <string>

#include "foundation/contracts/platform/AnalyticsResourceType.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "platform/analytics/AnalyticsRecords.h"

// The names the events spell enumeration values with; a number outside a list is sent as
// its digits.
namespace game::analytics {

std::string NameOf(ResourceType type);
std::string CrateTypeName(int crateType);
std::string PaymentTypeName(int paymentType);
std::string TrinketsRarityName(int rarity);

// One entry per resource in order.
ResourceDataList ToResourceDataList(const AnalyticsResources& resources);

}  // namespace game::analytics
