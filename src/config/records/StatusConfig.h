#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/NamedAsset.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// A combat status kind. Saved by number.
enum class StatusTypeId {
    Unknown = 0,
    CritDamageChange = 1,
    DamageToBossesChange = 2,
    DamageChange = 3,
    IncomingDamageChange = 4,
    IgnoreUltimateCooldownChange = 5,
    SurroundingEnemiesDamageChange = 6,
    RicochetChanceChange = 7,
};

template <>
struct EnumInfo<StatusTypeId> {
    static constexpr std::array<std::pair<StatusTypeId, std::string_view>, 8> entries{{
        {StatusTypeId::Unknown, "Unknown"},
        {StatusTypeId::CritDamageChange, "CritDamageChange"},
        {StatusTypeId::DamageToBossesChange, "DamageToBossesChange"},
        {StatusTypeId::DamageChange, "DamageChange"},
        {StatusTypeId::IncomingDamageChange, "IncomingDamageChange"},
        {StatusTypeId::IgnoreUltimateCooldownChange, "IgnoreUltimateCooldownChange"},
        {StatusTypeId::SurroundingEnemiesDamageChange, "SurroundingEnemiesDamageChange"},
        {StatusTypeId::RicochetChanceChange, "RicochetChanceChange"},
    }};
};

// A status to grant: its kind and its strength.
struct StatusSetup {
    StatusTypeId TypeId = StatusTypeId::Unknown;
    float Value = 0.0f;

    friend bool operator==(const StatusSetup&, const StatusSetup&) = default;
    static void Describe(engine::Schema<StatusSetup>& s);
};

// A status an artifact can grant.
class StatusConfig : public engine::NamedAsset {
public:
    StatusTypeId TypeId = StatusTypeId::Unknown;
    std::string Name;
    std::string Description;
    bool CanBeObtainedOnlyOnce = false;

    static void Describe(engine::Schema<StatusConfig>& s);
};

}  // namespace game
