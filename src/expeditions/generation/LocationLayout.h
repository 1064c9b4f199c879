#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/math/Vector3.h"
#include "expeditions/generation/IExpeditionLocationGenerator.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class ExpeditionsGrid;

// The placement phases of one generation on one grid. Every phase visits its list in an order
// drawn from a fresh generator seeded with the level seed.
class LocationLayout {
public:
    // Makes the copy of a template, at the position when one is given; null when it cannot.
    using MakeCopy =
        std::function<engine::GameObject*(const ChunkTemplate&, std::optional<engine::Vector3>)>;

    LocationLayout(ExpeditionsGrid& grid, std::uint32_t seed, MakeCopy makeCopy);

    // Primary, special, secondary and fill phases, in that order.
    void PlaceAll(const ChunkTemplates& primary, const ChunkTemplates& special,
                  const ChunkTemplates& secondary, const ChunkTemplates& oneByOne);
    void PlacePhase(const ChunkTemplates& list, int attempts, bool firstCellsOnly);

private:
    bool TryPlaceAt(const ChunkTemplate& chunk, int x, int z);
    bool PlaceByRule(const ChunkTemplate& chunk);
    bool PlaceOnFirstCells(const ChunkTemplate& chunk);

    ExpeditionsGrid& grid_;
    std::uint32_t seed_;
    MakeCopy makeCopy_;
};

}  // namespace game
