#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// The parts of the game an enemy look may appear in; a mask of them. Saved by number.
enum class Zones : int {
    Tutorial = 1,
    Hub = 2,
    Hotel = 4,
    ShoppingMall = 8,
    Train = 16,
    MilitaryBase = 32,
    Museum = 64,
    MovieStudio = 128,
};

template <>
struct EnumInfo<Zones> {
    static constexpr std::array<std::pair<Zones, std::string_view>, 8> entries{{
        {Zones::Tutorial, "Tutorial"},
        {Zones::Hub, "Hub"},
        {Zones::Hotel, "Hotel"},
        {Zones::ShoppingMall, "ShoppingMall"},
        {Zones::Train, "Train"},
        {Zones::MilitaryBase, "MilitaryBase"},
        {Zones::Museum, "Museum"},
        {Zones::MovieStudio, "MovieStudio"},
    }};
};

// One look of an enemy kind: a mesh, the textures to choose from and the zones it fits.
struct EnemyVariation {
    std::string variationName;
    Zones appearInZones{};
    engine::AssetRef<engine::Mesh> mesh;
    std::vector<engine::AssetRef<engine::Texture>> textureVariations;
    // Where the eye lights sit on this mesh.
    std::vector<engine::Vector3> eyeLocalPosition;
    std::vector<engine::Vector3> eyeScale;
    // The texture picked last; the configuration is shared, so this is the run's memory of it
    // for every enemy of the kind.
    mutable int lastRandomResultIndex = -1;

    // True when every flag of `zone` is among the variation's zones.
    bool CanBeUsed(Zones zone) const {
        return (static_cast<int>(appearInZones) & static_cast<int>(zone)) == static_cast<int>(zone);
    }

    static void Describe(engine::Schema<EnemyVariation>& s);
};

}  // namespace game
