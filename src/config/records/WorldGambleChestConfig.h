#pragma once

#include <string>
#include <vector>

#include "config/records/SpriteAddress.h"
#include "config/records/WorldGambleChestTypeId.h"
#include "engine/assets/NamedAsset.h"
#include "engine/schema/Schema.h"

namespace game {

// The look of one gamble-chest colour: the address of its visuals template (its root carries
// the chest visuals of the expeditions, loaded when the colour is shown) and its popup icon.
struct WorldGambleChestVariation {
    WorldGambleChestTypeId TypeId = WorldGambleChestTypeId::Unknown;
    std::string VisualsPrefab;
    SpriteAddress Icon;

    static void Describe(engine::Schema<WorldGambleChestVariation>& s);
};

// One variation for the neutral look and one for each colour.
class WorldGambleChestConfig : public engine::NamedAsset {
public:
    std::vector<WorldGambleChestVariation> Variations;

    // The first variation of the type; null (logged) when there is none.
    const WorldGambleChestVariation* GetVariation(WorldGambleChestTypeId typeId) const;

    static void Describe(engine::Schema<WorldGambleChestConfig>& s);
};

}  // namespace game
