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
game::Array2DBool Shape(int side, std::vector<std::pair<int, int>> cells = {});

std::shared_ptr<const game::ChunkTemplate> Chunk(std::string name,
                                                 GridPositionPreference preference, int side = 1,
                                                 std::vector<std::pair<int, int>> cells = {});

GridPositionPreference NoFlags();

// Copies are plain objects named after their template's root, made where asked.
class NamingAssets final : public test_support::NoAssets {
public:
    explicit NamingAssets(engine::World& world);
    ~NamingAssets() override;
    engine::GameObject* InstantiateCopy(const engine::Template& prefab,
                                        const game::Placement& placement) override;
    std::vector<std::string> made;

private:
    engine::World& world_;
};

}  // namespace generation_test
