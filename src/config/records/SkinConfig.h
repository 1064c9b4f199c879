#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "config/balance/SkinTypeId.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/SpriteAddress.h"
#include "engine/assets/NamedAsset.h"
#include "engine/math/Color.h"
#include "engine/schema/References.h"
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

// The colour shift the skins battle pass curtains tween to, and the skin's name plate colours.
struct SkinHueData {
    float hue = 0.0F;
    float saturation = 0.0F;
    float brightness = 0.0F;
    engine::Color skinNameBackgroundColor;
    engine::Color skinNameLinesColor;
    engine::Color skinUnlockedOutlineColor;

    static void Describe(engine::Schema<SkinHueData>& s);
};

// One player skin: a complete outfit won with its shards in the skins battle pass.
class SkinConfig : public engine::NamedAsset {
public:
    SkinTypeId typeId = SkinTypeId::Unknown;
    std::string displayName;      // text key
    std::string descriptionText;  // text key
    SpriteAddress avatarIcon;
    // The GUID of the template carrying the skin's offer preview; loaded only when a preview
    // is wanted, so it is kept as text.
    std::string offerPreviewAsset;
    engine::AssetRef<ResourceBaseConfig> requiredResource;  // the skin's shards
    int requiredAmount = 0;
    // Addresses of the outfit's rig-part templates.
    std::string headAsset;
    std::string shirtAsset;
    std::string pantsAsset;
    std::string glovesAsset;
    std::string bootsAsset;
    SkinHueData skinHueData;

    static void Describe(engine::Schema<SkinConfig>& s);
};

}  // namespace game
