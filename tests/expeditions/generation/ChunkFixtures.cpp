/*
 * Builds small chunk templates for generation tests and stands in for asset loading with plain
 * named objects. Chunk puts its name on the prefab's single root, and NamingAssets reads it back
 * from there, so `made` lists the copies in the order they were requested.
 */
#include "tests/expeditions/generation/ChunkFixtures.h"

namespace generation_test {

game::Array2DBool Shape(int side, std::vector<std::pair<int, int>> cells) {
    game::Array2DBool shape(side);
    for (int b = 0; b < side; ++b) {
        for (int a = 0; a < side; ++a) {
            // With no cells listed each cell starts set; otherwise all start clear and the next
            // loop sets the listed ones.
            shape.SetCell(a, b, cells.empty());
        }
    }
    for (const auto& [a, b] : cells) {
        shape.SetCell(a, b, true);
    }
    return shape;
}

std::shared_ptr<const game::ChunkTemplate> Chunk(std::string name,
                                                 GridPositionPreference preference, int side,
                                                 std::vector<std::pair<int, int>> cells) {
    engine::NodeSpec root;
    root.name = std::move(name);
    auto chunk = std::make_shared<game::ChunkTemplate>();
    chunk->prefab = std::make_shared<engine::Template>("test", std::vector<engine::NodeSpec>{root});
    chunk->preference = preference;
    chunk->shape = Shape(side, std::move(cells));
    return chunk;
}

GridPositionPreference NoFlags() {
    return static_cast<GridPositionPreference>(0);
}

NamingAssets::NamingAssets(engine::World& world) : world_(world) {}

NamingAssets::~NamingAssets() = default;

engine::GameObject* NamingAssets::InstantiateCopy(const engine::Template& prefab,
                                                  const game::Placement& placement) {
    // Needs a prefab with at least one root, as Chunk makes.
    engine::GameObject* copy = world_.CreateGameObject(prefab.Roots().front().ObjectName());
    if (placement.at) {
        copy->transform()->SetPosition(*placement.at);
    }
    made.push_back(copy->Name());
    return copy;
}

}  // namespace generation_test
