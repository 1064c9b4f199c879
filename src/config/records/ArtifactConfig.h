#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/assets/NamedAsset.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// An artifact kind. Saved by number.
enum class ArtifactTypeId {
    Unknown = 0,
    EdgeOfEternity = 1,
    SealOfSupremacy = 2,
    BloodrageGauntlet = 3,
    FocusCapacitor = 4,
    TribalTotem = 5,
    TheEchoingGlass = 6,
};

template <>
struct EnumInfo<ArtifactTypeId> {
    static constexpr std::array<std::pair<ArtifactTypeId, std::string_view>, 7> entries{{
        {ArtifactTypeId::Unknown, "Unknown"},
        {ArtifactTypeId::EdgeOfEternity, "EdgeOfEternity"},
        {ArtifactTypeId::SealOfSupremacy, "SealOfSupremacy"},
        {ArtifactTypeId::BloodrageGauntlet, "BloodrageGauntlet"},
        {ArtifactTypeId::FocusCapacitor, "FocusCapacitor"},
        {ArtifactTypeId::TribalTotem, "TribalTotem"},
        {ArtifactTypeId::TheEchoingGlass, "TheEchoingGlass"},
    }};
};

// One artifact.
class ArtifactConfig : public engine::NamedAsset {
public:
    ArtifactTypeId TypeId = ArtifactTypeId::Unknown;

    static void Describe(engine::Schema<ArtifactConfig>& s);
};

}  // namespace game
