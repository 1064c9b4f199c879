#pragma once

#include <string>
#include <vector>

#include "config/records/ResourcePack.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/schema/Schema.h"

namespace game {

// One buried hole of a treasure hunt, in digging order.
struct TreasureHoleSetup {
    std::string name;  // the designer's label
    std::string guid;  // the hole within its objective; part of its checkpoint
    engine::Vector3 position;
    std::vector<ResourcePack> lootToDrop;
    engine::AssetRef<engine::Mesh> objectMesh;
    int amountPerLootDrop = 10;  // the most one drop holds
    std::string floatingText;    // a text key shown at the dug hole; empty for none

    static void Describe(engine::Schema<TreasureHoleSetup>& s);
};

}  // namespace game
