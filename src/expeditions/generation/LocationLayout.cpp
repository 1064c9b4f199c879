/*
 * Distributes chunk templates over the grid in phases, each claiming cells that later phases must
 * work around. PlacePhase walks a seeded order of its list and picks one of two strategies: fixed
 * first cells, or the full rule of a single flag. Both end in TryPlaceAt, which asks the grid for
 * a fit, has the copy made through the callback and then marks the cells. Results depend on the
 * order of these steps, so reordering phases changes the level for the same seed.
 */
#include "expeditions/generation/LocationLayout.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "expeditions/generation/ChunkTemplate.h"
#include "expeditions/generation/ExpeditionsGrid.h"
#include "expeditions/generation/PositionRules.h"
#include "foundation/utils/MTRandomModule.h"

namespace game {

LocationLayout::LocationLayout(ExpeditionsGrid& grid, std::uint32_t seed, MakeCopy makeCopy)
    : grid_(grid), seed_(seed), makeCopy_(std::move(makeCopy)) {}

void LocationLayout::PlaceAll(const ChunkTemplates& primary, const ChunkTemplates& special,
                              const ChunkTemplates& secondary, const ChunkTemplates& oneByOne) {
    PlacePhase(primary, 1, false);
    if (!special.empty()) {
        PlacePhase(special, static_cast<int>(special.size()), false);
    }
    PlacePhase(secondary, static_cast<int>(secondary.size()), true);
    // One attempt per grid cell, so 100 on a grid of size 10; the phase ends sooner once the list
    // is used up.
    PlacePhase(oneByOne, grid_.Size() * grid_.Size(), false);
}

void LocationLayout::PlacePhase(const ChunkTemplates& list, int attempts, bool firstCellsOnly) {
    const int count = static_cast<int>(list.size());
    // Seeding anew in each phase keeps its visiting order independent of how many numbers other
    // phases drew.
    MTRandomModule random(seed_);
    const std::vector<int> order = random.RandomRangeUniqueSequence(0, count - 1, count);
    std::size_t cursor = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (cursor >= order.size()) {
            return;
        }
        // The drawn sequence holds list indices, and the cursor only moves forward through it.
        const std::shared_ptr<const ChunkTemplate>& chunk =
            list[static_cast<std::size_t>(order[cursor])];
        if (chunk == nullptr) {
            continue;
        }
        if (firstCellsOnly) {
            // Placed or not, a secondary template has its one go.
            PlaceOnFirstCells(*chunk);
            ++cursor;
        } else if (PlaceByRule(*chunk)) {
            ++cursor;
        }
    }
}

// Tries just the one named cell of each flag, with no scan afterwards. A template with
// LeftBottomCorner and Middle tries (0, 0), then (1, 1), and is otherwise left out.
bool LocationLayout::PlaceOnFirstCells(const ChunkTemplate& chunk) {
    for (GridPositionPreference flag : FlagsAscending(chunk.preference)) {
        const engine::Vector2Int cell = FirstCell(flag);
        if (TryPlaceAt(chunk, cell.x, cell.y)) {
            return true;
        }
    }
    return false;
}

// Follows only one flag, however many the template carries. LeftBottomCorner with Middle goes by
// the Middle rule, because that flag comes earlier in rule order. A template without flags is not
// placed.
bool LocationLayout::PlaceByRule(const ChunkTemplate& chunk) {
    const std::optional<GridPositionPreference> flag = RuleFlag(chunk.preference);
    if (!flag) {
        return false;
    }
    for (const engine::Vector2Int& anchor : RuleAnchors(*flag, grid_.Size())) {
        if (TryPlaceAt(chunk, anchor.x, anchor.y)) {
            return true;
        }
    }
    return false;
}

bool LocationLayout::TryPlaceAt(const ChunkTemplate& chunk, int x, int z) {
    const std::optional<std::vector<GridItem*>> cells = grid_.TryPlace(x, z, chunk);
    if (!cells) {
        return false;
    }
    // The copy stands at the first covered cell, which need not be the anchor. If a shape sets
    // only (0, 1) and (1, 0), anchor (4, 4) puts the copy at cell (4, 5). A shape without set
    // cells passes no position and claims nothing.
    std::optional<engine::Vector3> position;
    if (!cells->empty()) {
        position = grid_.GetWorldPosition(cells->front()->X, cells->front()->Z);
    }
    engine::GameObject* copy = makeCopy_(chunk, position);
    if (copy == nullptr) {
        // Counted as placed all the same: trying it again elsewhere would fail the same way.
        engine::log::Error("[ExpeditionLocationGenerator] No copy of the chunk " + chunk.Name() +
                           " could be made");
        return true;
    }
    // All covered cells get the same copy, which is how later fit checks find them taken. When no
    // copy was made this is not reached and the cells stay as they were.
    for (GridItem* cell : *cells) {
        grid_.SetGridObject(cell->X, cell->Z, copy);
    }
    return true;
}

}  // namespace game
