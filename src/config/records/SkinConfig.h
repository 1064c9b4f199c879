#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "config/balance/SkinTypeId.h"
#include "engine/assets/NamedAsset.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

template <>
struct EnumInfo<SkinTypeId> {
    static constexpr std::array<std::pair<SkinTypeId, std::string_view>, 10> entries{{
        {SkinTypeId::Unknown, "Unknown"},
        {SkinTypeId::Default, "Default"},
        {SkinTypeId::Toxic, "Toxic"},
        {SkinTypeId::Swimsuit, "Swimsuit"},
        {SkinTypeId::Electric, "Electric"},
        {SkinTypeId::Barbarian, "Barbarian"},
        {SkinTypeId::Fire, "Fire"},
        {SkinTypeId::Zombie, "Zombie"},
        {SkinTypeId::Cyber, "Cyber"},
        {SkinTypeId::Cowboy, "Cowboy"},
    }};
};

// One player skin.
class SkinConfig : public engine::NamedAsset {
public:
    SkinTypeId typeId = SkinTypeId::Unknown;
    // The GUID of the template carrying the skin's offer preview; loaded only when a preview
    // is wanted, so it is kept as text.
    std::string offerPreviewAsset;

    static void Describe(engine::Schema<SkinConfig>& s);
};

}  // namespace game
