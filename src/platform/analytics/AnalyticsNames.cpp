/*
 * Turns enumeration numbers into the text the events carry, by position in fixed tables. The four
 * name functions share one lookup, which falls back to the number itself when the table has no
 * entry, so a new value still produces readable output. The resource conversion stands apart and
 * copies pairs into the list type the records hold.
 */
#include "platform/analytics/AnalyticsNames.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace game::analytics {
namespace {

template <std::size_t N>
std::string Named(const std::array<std::string_view, N>& names, int value) {
    if (value >= 0 && static_cast<std::size_t>(value) < N) {
        return std::string(names[static_cast<std::size_t>(value)]);
    }
    // Crate type 6 gives "R_PowerfulCrate", while 7 gives "7" and -1 gives "-1".
    return std::to_string(value);
}

// The position in each table is the enumeration value, so a name inserted in the middle shifts the
// ones after it.
constexpr std::array<std::string_view, 7> kResourceTypes = {"AD",   "Free",    "IAP",       "Gems",
                                                            "Keys", "VipFree", "Battlepass"};
constexpr std::array<std::string_view, 7> kCrateTypes = {
    "Simple", "Better", "Best", "FineCrate", "GreatCrate", "PowerfulCrate", "R_PowerfulCrate"};
constexpr std::array<std::string_view, 10> kPaymentTypes = {
    "Free",      "RewardAd", "SoftCurrency", "HardCurrency", "Cash",
    "SilverKey", "GoldKey",  "PlatinumKey",  "Battlepass",   "RewardAdVip"};
// With the size written out, a name too many fails to compile, but one too few leaves an empty
// name at the end.
constexpr std::array<std::string_view, 27> kTrinketsRarities = {
    "None",        "Green",     "Green_1",  "Blue",      "Blue_1",    "Blue_2",      "Blue_3",
    "Purple",      "Purple_1",  "Purple_2", "Purple_3",  "Purple_T1", "Purple_T1_1", "Purple_T1_2",
    "Purple_T1_3", "Gold",      "Gold_1",   "Gold_2",    "Gold_3",    "Gold_T1",     "Gold_T1_1",
    "Gold_T1_2",   "Gold_T1_3", "Gold_T2",  "Gold_T2_1", "Gold_T2_2", "Gold_T2_3"};

}  // namespace

std::string NameOf(ResourceType type) {
    return Named(kResourceTypes, static_cast<int>(type));
}

std::string CrateTypeName(int crateType) {
    return Named(kCrateTypes, crateType);
}

std::string PaymentTypeName(int paymentType) {
    return Named(kPaymentTypes, paymentType);
}

std::string TrinketsRarityName(int rarity) {
    return Named(kTrinketsRarities, rarity);
}

ResourceDataList ToResourceDataList(const AnalyticsResources& resources) {
    std::vector<ResourceData> list;
    list.reserve(resources.size());
    for (const auto& [key, amount] : resources) {
        list.emplace_back(key, amount);
    }
    // The returned optional is set even for empty input, which yields an empty list and not a
    // null.
    return list;
}

}  // namespace game::analytics
