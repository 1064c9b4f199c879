/*
 * Decides which items may join a merge by comparing configs, quality grades and keys, without
 * changing anything. ItemIsValid runs IsValid for each rule entry and then applies the same-key
 * demand and the result limit, while TokenIsValid judges a token against the target alone.
 */
#include "items/equipment/MergeRuleChecks.h"

#include <algorithm>

#include "config/records/ResourceConfigs.h"

namespace game::merge_rules {
namespace {

// Two items without a config do not match: a null on either side gives false.
bool SameType(const IItem& a, const IItem& b) {
    return a.ItemConfig() != nullptr && b.ItemConfig() != nullptr &&
           a.ItemConfig()->Type() == b.ItemConfig()->Type();
}

bool SameKey(const IItem& a, const IItem& b) {
    return a.ItemConfig() != nullptr && b.ItemConfig() != nullptr &&
           a.ItemConfig()->Key() == b.ItemConfig()->Key();
}

}  // namespace

bool IsToken(const IItem& item) {
    return dynamic_cast<const TokenResourceConfig*>(item.ItemConfig()) != nullptr;
}

bool IsValid(const MergeRule& entry, const IItem& item, const ItemList& items) {
    return std::all_of(items.begin(), items.end(), [&](const auto& selected) {
        return IsToken(*selected) || (SameType(*selected, item) && item.Quality() == entry.quality);
    });
}

bool ItemIsValid(const MergeRulesConfig& rule, const IItem& item, const ItemList& items) {
    for (const MergeRule& entry : rule.mergeQualites) {
        if (!IsValid(entry, item, items)) {
            return false;
        }
        // Tokens are not skipped here, so a token in the selection fails the entry unless its key
        // equals the candidate's.
        if (entry.sameItem && !std::all_of(items.begin(), items.end(), [&](const auto& selected) {
                return SameKey(*selected, item);
            })) {
            return false;
        }
    }
    const QualityGrade quality = item.Quality();
    // If the result is grade 1 of a quality, a candidate of that quality passes at grade 0 and is
    // refused at grade 1 or 2; other qualities pass this test.
    return !(quality.quality == rule.result.quality && quality.grade >= rule.result.grade);
}

bool TokenIsValid(const MergeRulesConfig& rule, const IItem& token, const IItem& targetItem) {
    const auto* config = dynamic_cast<const TokenResourceConfig*>(token.ItemConfig());
    if (rule.firstItemQuality.sameItem || config == nullptr || targetItem.ItemConfig() == nullptr) {
        return false;
    }
    return config->quality.quality == rule.firstItemQuality.quality.quality &&
           config->itemType == targetItem.ItemConfig()->Type();
}

}  // namespace game::merge_rules
