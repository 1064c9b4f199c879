#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "config/records/SpriteAddress.h"
#include "engine/assets/NamedAsset.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// A new feature a speech bubble announces. Saved by number.
enum class SpeechBubbleNewFeatureType {
    Unknown = 0,
    EnhancerNewFeature = 1,
    ScientistNewFeature = 2,
};

template <>
struct EnumInfo<SpeechBubbleNewFeatureType> {
    static constexpr std::array<std::pair<SpeechBubbleNewFeatureType, std::string_view>, 3> entries{
        {
            {SpeechBubbleNewFeatureType::Unknown, "Unknown"},
            {SpeechBubbleNewFeatureType::EnhancerNewFeature, "EnhancerNewFeature"},
            {SpeechBubbleNewFeatureType::ScientistNewFeature, "ScientistNewFeature"},
        }};
};

// One new-feature announcement.
class NewFeatureConfig : public engine::NamedAsset {
public:
    SpeechBubbleNewFeatureType typeId = SpeechBubbleNewFeatureType::Unknown;
    SpriteAddress rewardsSprite;  // the rewards picture of its introduction

    static void Describe(engine::Schema<NewFeatureConfig>& s);
};

}  // namespace game
