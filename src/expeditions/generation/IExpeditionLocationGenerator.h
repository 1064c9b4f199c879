#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

struct ChunkTemplate;

// Loaded chunk templates in list order; an entry may be missing (a template that did not load).
using ChunkTemplates = std::vector<std::shared_ptr<const ChunkTemplate>>;

// Lays the chunks of one level out on the grid from the level seed: one primary chunk, the
// level's special chunks, the zone's secondary chunks on their own first cells, then single
// cells into what is left. The same seed and lists give the same layout.
class IExpeditionLocationGenerator {
public:
    virtual ~IExpeditionLocationGenerator() = default;

    // Copies become children of Parent(); they are not initialized here.
    virtual void Generate(std::uint32_t seed, const ChunkTemplates& primaryChunks,
                          const ChunkTemplates& specialChunks,
                          const ChunkTemplates& secondaryChunks,
                          const ChunkTemplates& oneByOneChunks, bool cleanUpExisting) = 0;
    // Where chunks, the ground and a boss arena are created.
    virtual engine::Transform& Parent() = 0;
    // Destroys every child of Parent() at once.
    virtual void CleanUp() = 0;
};

}  // namespace game
