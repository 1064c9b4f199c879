#pragma once

#include <optional>
#include <vector>

#include "config/records/ExpeditionChunkRecords.h"
#include "engine/math/Vector2Int.h"

namespace game {

// The first cell a position flag names on the grid.
engine::Vector2Int FirstCell(GridPositionPreference flag);

// Every anchor a flag's rule tries on a grid of `size`, in order: its first cell, then its
// fallback (a scan of the whole grid or another flag's rule). A scan stops the caller at the
// first anchor where a chunk fits, so the list is only walked until then.
std::vector<engine::Vector2Int> RuleAnchors(GridPositionPreference flag, int size);

// The flag whose rule a template follows outside the secondary phase: the first it carries in
// rule order; none for a template without flags.
std::optional<GridPositionPreference> RuleFlag(GridPositionPreference preference);

// The flags a template carries, in ascending value (the secondary phase's order).
std::vector<GridPositionPreference> FlagsAscending(GridPositionPreference preference);

}  // namespace game
