#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "expeditions/generation/ChunkTemplate.h"
#include "support/NoAssets.h"

namespace generation_test {

using game::GridPositionPreference;

// A square shape of side n with the listed (a, b) cells set; all cells when none are listed.
inline game::Array2DBool Shape(int side, std::vector<std::pair<int, int>> cells = {}) {
    game::Array2DBool shape(side);
    for (int b = 0; b < side; ++b) {
        for (int a = 0; a < side; ++a) {
            shape.SetCell(a, b, cells.empty());
        }
    }
    for (const auto& [a, b] : cells) {
        shape.SetCell(a, b, true);
    }
    return shape;
}

inline std::shared_ptr<const game::ChunkTemplate> Chunk(
    std::string name, GridPositionPreference preference, int side = 1,
    std::vector<std::pair<int, int>> cells = {}) {
    engine::NodeSpec root;
    root.name = std::move(name);
    auto chunk = std::make_shared<game::ChunkTemplate>();
    chunk->prefab = std::make_shared<engine::Template>("test", std::vector<engine::NodeSpec>{root});
    chunk->preference = preference;
    chunk->shape = Shape(side, std::move(cells));
    return chunk;
}

inline GridPositionPreference NoFlags() {
    return static_cast<GridPositionPreference>(0);
}

// Copies are plain objects named after their template's root, made where asked.
class NamingAssets final : public test_support::NoAssets {
public:
    explicit NamingAssets(engine::World& world) : world_(world) {}
    engine::GameObject* InstantiateCopy(const engine::Template& prefab,
                                        const game::Placement& placement) override {
        engine::GameObject* copy = world_.CreateGameObject(prefab.Roots().front().ObjectName());
        if (placement.at) {
            copy->transform()->SetPosition(*placement.at);
        }
        made.push_back(copy->Name());
        return copy;
    }
    std::vector<std::string> made;

private:
    engine::World& world_;
};

}  // namespace generation_test
