/*
 * Turns a loaded engine template into the grid data that placement works with, without creating
 * any object. Read searches the template's roots for the chunk component, parses its two grid
 * fields and stores them beside the template itself. IsSet then gives bounds-checked access to the
 * shape, and SetCellsCount is built on it.
 */
#include "expeditions/generation/ChunkTemplate.h"

#include <cstddef>
#include <utility>

#include "engine/core/Log.h"
#include "engine/schema/Record.h"
#include "engine/schema/TypeRegistry.h"

namespace game {

namespace {

// Matched against the component's type name in the template data, so it must stay equal to the
// name the component is registered under.
constexpr std::string_view ChunkComponent = "ExpeditionChunk";

// The two fields of the chunk component that generation reads; the others are ignored.
struct ChunkGridFields {
    game::GridPositionPreference GridPositionPreference =
        game::GridPositionPreference::LeftBottomCorner;
    ChunkShape shape;

    static void Describe(engine::Schema<ChunkGridFields>& s) {
        s.Field("GridPositionPreference", &ChunkGridFields::GridPositionPreference);
        s.Field("shape", &ChunkGridFields::shape);
    }
};

// Looks at the node's own components first, then depth first through the roots of the template it
// is an instance of. A component on the node itself therefore wins over one inherited from the
// nested template. Child nodes are not searched.
const engine::ComponentSpec* FindChunkComponent(const engine::NodeSpec& root) {
    for (const engine::ComponentSpec& component : root.components) {
        if (component.type != nullptr && component.type->name == ChunkComponent) {
            return &component;
        }
    }
    if (root.instanceOf != nullptr) {
        for (const engine::NodeSpec& nested : root.instanceOf->Roots()) {
            if (const engine::ComponentSpec* found = FindChunkComponent(nested)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

// The second index picks the row and the first the position within it. Only b is checked against
// the side; a is checked against its own row, so rows may differ in length. With rows {1, 1} and
// {1}, (1, 0) is set and (1, 1) is not.
bool ChunkTemplate::IsSet(int a, int b) const {
    if (a < 0 || b < 0 || b >= ShapeSide()) {
        return false;
    }
    const std::vector<bool>& row = shape.cells[static_cast<std::size_t>(b)].row;
    return static_cast<std::size_t>(a) < row.size() && row[static_cast<std::size_t>(a)];
}

int ChunkTemplate::SetCellsCount() const {
    int count = 0;
    for (int b = 0; b < ShapeSide(); ++b) {
        // Walks the same side by side square as ExpeditionsGrid::TryPlace, which compares its
        // matches with this count; the two bounds must stay alike.
        for (int a = 0; a < ShapeSide(); ++a) {
            count += IsSet(a, b) ? 1 : 0;
        }
    }
    return count;
}

std::string ChunkTemplate::Name() const {
    if (prefab == nullptr || prefab->Roots().empty()) {
        return {};
    }
    return prefab->Roots().front().ObjectName();
}

std::shared_ptr<const ChunkTemplate> ChunkTemplate::Read(
    std::shared_ptr<const engine::Template> prefab) {
    if (prefab == nullptr) {
        return nullptr;
    }
    // The first root with the component decides: if its fields do not read, the result is null and
    // later roots are not tried.
    for (const engine::NodeSpec& root : prefab->Roots()) {
        const engine::ComponentSpec* component = FindChunkComponent(root);
        if (component == nullptr) {
            continue;
        }
        ChunkGridFields fields;
        const engine::ReadResult read = engine::FromJsonValue(component->fields, fields);
        if (!read) {
            engine::log::Error("[ExpeditionChunk] " + prefab->Source() +
                               ": the chunk's grid fields do not read: " + read.error);
            return nullptr;
        }
        auto chunk = std::make_shared<ChunkTemplate>();
        // This empties the parameter whose roots the loop is walking, so the function has to
        // return without another pass. The new chunk now keeps the template alive.
        chunk->prefab = std::move(prefab);
        chunk->preference = fields.GridPositionPreference;
        chunk->shape = std::move(fields.shape.Value);
        return chunk;
    }
    return nullptr;
}

}  // namespace game
