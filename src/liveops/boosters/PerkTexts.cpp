/*
 * Turns a perk's stat and amount into the localization keys and the value string that the booster
 * screen shows. The lookups share one table indexed by the stat's numeric value, so the table's
 * order has to match the enum's. Stats outside the table share one fallback entry.
 */
#include "liveops/boosters/PerkTexts.h"

#include <array>
#include <charconv>
#include <cstddef>

#include "config/records/PlayerBonusDatabase.h"

namespace game::perk_texts {
namespace {

// Chooses the formatting in Value: a truncated integer, a fraction shown as a percentage, a time
// reduction, or no value at all.
enum class ValueKind { Whole, Percent, Seconds, None };

struct PerkText {
    const char* name;
    const char* info;
    ValueKind value;
};

// Indexed by stat, up to KillDropsGems.
constexpr std::array<PerkText, 18> kTexts{{
    {"BETTER_LOOT", "BOOST_ITEM_FIND", ValueKind::Whole},
    {"RESISTANCE", "BOOST_ARMOR", ValueKind::Whole},
    {"WELL_AIMED", "BOOST_CRIT_RATE", ValueKind::Whole},
    {"NIMBLE_FEET", "BOOST_MOVEMENT_SPEED", ValueKind::Percent},
    {"POWER", "BOOST_ATK", ValueKind::Whole},
    {"FASTER_SWING", "BOOST_CRONDEL_TOOL_SPEED", ValueKind::Percent},
    {"VITALITY", "BOOST_HP", ValueKind::Whole},
    {"UNNAMED", "NO_INFO", ValueKind::None},
    {"ZOMBIE_WEALTH", "BOOST_ZOMBIES_DROP", ValueKind::Percent},
    {"POWER_UPS", "BOOST_ZOMBIES_CHANCE_DROP_RANDOM_POWERUPS", ValueKind::Percent},
    {"IGNORE_COOLDOWN", "BOOST_YOUR_CHANCE_SKIP_ULTIMATE_COOLDOWN", ValueKind::Percent},
    {"EXTRA_EQUIPMENT", "BOOST_CHANCE_FIND_ADDITIONAL_EQUIPMENT", ValueKind::Percent},
    {"EXTRA_SCRAP", "BOOST_ZOMBIES_CHANCE_DROP_RANDOM_SCRAP", ValueKind::Percent},
    {"EXTRA_RESOURCES", "BOOST_CHANCE_GET_ADDITIONAL_RESOURCES_FROM_OBJECTS", ValueKind::Percent},
    {"THRILL_OF_ACTION", "BOOST_KILLS_REDUCE_COOLDOWN_OF_ULTIMATE", ValueKind::Seconds},
    {"CRITICAL_DAMAGE", "BOOST_CRITICAL_DAMAGE_TO_ZOMBIES", ValueKind::Percent},
    {"CRITICAL_CRONDEL", "BOOST_CHANCE_DEAL_DOUBLE_DAMAGE_TO_OBJECTS", ValueKind::Percent},
    {"GENEROUS_ZOMBIES", "BOOST_CHANCE_ZOMBIES_DROP_GEMS", ValueKind::Percent},
}};

constexpr PerkText kUnknown{"UNNAMED", "NO_INFO", ValueKind::None};

// The cast to an unsigned type lets one comparison cover both ends: a negative stat becomes a huge
// index and gets kUnknown, as does index 18, one past the table.
const PerkText& TextOf(PlayerStatTypeId stat) {
    const auto index = static_cast<std::size_t>(stat);
    return index < kTexts.size() ? kTexts[index] : kUnknown;
}

// The shortest text that reads back as the same float.
std::string Number(float value) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // If the conversion fails, the text is "0" rather than a partly filled buffer.
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

}  // namespace

std::string NameKey(PlayerStatTypeId stat) {
    return TextOf(stat).name;
}

std::string InfoKey(PlayerStatTypeId stat) {
    return TextOf(stat).info;
}

std::string Value(const SingleBoostData& perk) {
    switch (TextOf(perk.boost).value) {
        case ValueKind::Whole:
            // The cast drops the fraction instead of rounding: 5.9 shows as "+5".
            return "+" + std::to_string(static_cast<int>(perk.increaseAmount));
        case ValueKind::Percent:
            // Percent amounts are stored as fractions: 0.25 becomes 25 and shows as "+25%".
            return "+" + Number(perk.increaseAmount * 100.0F) + "%";
        case ValueKind::Seconds:
            // The amount is a positive number of seconds taken off, so the minus sign is added
            // here: 1.5 shows as "-1.5s".
            return "-" + Number(perk.increaseAmount) + "s";
        case ValueKind::None:
            break;
    }
    return "ERROR";
}

}  // namespace game::perk_texts
