#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/NamedAsset.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// A tap-animation widget kind. Saved by number.
enum class TapAnimationWidgetType {
    Lock = 0,
    ScissorLift = 1,
    Voltage = 2,
    Pushing = 3,
    Spinning = 4,
    Squeezing = 5,
};

template <>
struct EnumInfo<TapAnimationWidgetType> {
    static constexpr std::array<std::pair<TapAnimationWidgetType, std::string_view>, 6> entries{{
        {TapAnimationWidgetType::Lock, "Lock"},
        {TapAnimationWidgetType::ScissorLift, "ScissorLift"},
        {TapAnimationWidgetType::Voltage, "Voltage"},
        {TapAnimationWidgetType::Pushing, "Pushing"},
        {TapAnimationWidgetType::Spinning, "Spinning"},
        {TapAnimationWidgetType::Squeezing, "Squeezing"},
    }};
};

// One tap animation.
class TapAnimationConfig : public engine::NamedAsset {
public:
    TapAnimationWidgetType id = TapAnimationWidgetType::Lock;
    std::string viewTemplate;  // the widget template's address
    std::string tutorialText;  // localization key of the instruction

    static void Describe(engine::Schema<TapAnimationConfig>& s);
};

}  // namespace game
