#pragma once

#include <string>

namespace game {

class IConfigsService;
class ILocalizationService;
class AdvertismentBalance;
class RemoteGameConfig;

// The remote numbers the premium and boost views show, each replaced by its built-in default
// (logged) when the document gives a value no view can show.
namespace premium_texts {

inline constexpr float kDefaultLootModifier = 1.15F;
inline constexpr int kDefaultVipV2Seconds = 604800;
inline constexpr int kDefaultPremiumAdSeconds = 2592000;
inline constexpr int kSecondsPerDay = 86400;

float ShownLootModifier(const RemoteGameConfig& config);
int ShownVipV2Seconds(const AdvertismentBalance& balance);
int ShownPremiumAdSeconds(const AdvertismentBalance& balance);

// "<color=green>+15%</color>" for 1.15.
std::string LootBonusText(float lootModifier);
// The whole days of the second-generation VIP, truncated: 7 for 604800, 1 for 100000.
std::string VipV2DaysText(IConfigsService& configs);
// "SKIP_ALL_TIMERS_VIP" with those days.
std::string SkipAllTimersText(ILocalizationService& localization, IConfigsService& configs);

}  // namespace premium_texts
}  // namespace game
