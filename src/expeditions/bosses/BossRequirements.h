#pragma once

#include <optional>
#include <string>

namespace game {

struct ShopPurchaseInfo;

// The numbers behind the boss dialog's requirement texts and get-more buttons.
namespace boss_requirements {

inline constexpr const char* kGasKey = "Gas";
inline constexpr const char* kBossTokenKey = "BossToken";
inline constexpr const char* kGetMoreGasAdKey = "AD_ENTER_EXPEDITION_GET_MISSING_RESOURCE";
inline constexpr const char* kGetMoreGasHardOutcome =
    "get_expedition_missing_resource_hard_outcome";
inline constexpr const char* kGetMoreGasSource = "get_more_resource:expedition_enter";
inline constexpr const char* kWeeklyScrapProduct = "com.dunmarrow.game.weekly.scrap";

// "<color=red>{0}</color> / {1}" when short, the same in green otherwise.
std::string Text(int value, int required, bool shortfall);
std::string CombatPowerText(int player, int required);
std::string GasText(int gas, int required);
// Tokens read red only when none are held, whatever the requirement.
std::string TokensText(int tokens, int required);

// The gas the get-more dialog asks for: up to the limit when the fight is already paid for,
// else the fight's requirement; none at or above the limit (the limit popup shows instead).
std::optional<int> GasToOffer(int gas, int required, int limit);

// Whether the shop opens on its weekly offers: the weekly scrap pack is not bought up yet.
bool OpensWeeklyOffers(const ShopPurchaseInfo* weeklyScrapPurchase, int weeklyPurchaseCount);

}  // namespace boss_requirements
}  // namespace game
