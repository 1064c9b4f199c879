/*
 * Defines the artifact record together with the two enums that classify it. Each enum has an
 * EnumInfo table pairing its values with their text names, and ArtifactConfig::Describe binds the
 * record's members to data keys. An enum and its table are separate lists, so a new kind has to be
 * added to both.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/records/StatusConfig.h"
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
    // The size is written by hand and must grow with the rows: an eighth row under size 7 does not
    // compile, while size 8 with seven rows leaves a last entry of value 0 and an empty name.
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

// The kind of slot an artifact is equipped into. Saved by number.
enum class ArtifactSlotTypeId {
    Unknown = 0,
    Left = 1,
    Right = 2,
    Center = 3,
};

template <>
struct EnumInfo<ArtifactSlotTypeId> {
    static constexpr std::array<std::pair<ArtifactSlotTypeId, std::string_view>, 4> entries{{
        {ArtifactSlotTypeId::Unknown, "Unknown"},
        {ArtifactSlotTypeId::Left, "Left"},
        {ArtifactSlotTypeId::Right, "Right"},
        {ArtifactSlotTypeId::Center, "Center"},
    }};
};

// One artifact: its slot kind, texts and the statuses it gives its owner while equipped.
class ArtifactConfig : public engine::NamedAsset {
public:
    // Both kinds start as Unknown, so a record that was never filled in does not pass for a real
    // artifact or slot.
    ArtifactTypeId TypeId = ArtifactTypeId::Unknown;
    ArtifactSlotTypeId SlotTypeId = ArtifactSlotTypeId::Unknown;
    std::string Name;
    std::string Description;
    std::vector<StatusSetup> StatusSetups;

    static void Describe(engine::Schema<ArtifactConfig>& s);
};

}  // namespace game
