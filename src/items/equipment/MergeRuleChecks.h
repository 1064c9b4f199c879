#pragma once

#include "config/records/MergeRulesConfig.h"
#include "items/equipment/ItemList.h"

namespace game {

// The checks of a merge rule against a candidate and the current selection (target first).
namespace merge_rules {

bool IsToken(const IItem& item);
// One ingredient entry: every piece of the selection is of the candidate's type and the
// candidate has the entry's quality grade. Tokens in the selection are skipped.
bool IsValid(const MergeRule& entry, const IItem& item, const ItemList& items);
// Every entry holds (with its same-kind demand), and the candidate is not already at the
// rule's result quality with a grade at or above the result's.
bool ItemIsValid(const MergeRulesConfig& rule, const IItem& item, const ItemList& items);
// A token of the target's type and quality (any grade), unless the rule's first item forbids
// tokens.
bool TokenIsValid(const MergeRulesConfig& rule, const IItem& token, const IItem& targetItem);

}  // namespace merge_rules
}  // namespace game
