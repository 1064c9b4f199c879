#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <string>

#include "assets/pools/IPoolable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/player/PlayerStatTypeId.h"

namespace engine {
class Text;
template <typename T>
class Schema;
}  // namespace engine

namespace game::debugpanel {

// One row of the active booster bonuses: the stat's name and its value in green.
class BoosterBonusWidget final : public engine::Component, public IPoolable {
public:
    static constexpr const char* kNoValue = "No Value";

    engine::Ref<engine::Text> headerText;  // set in the template

    static void Describe(engine::Schema<BoosterBonusWidget>& s);

    // Whole numbers, percentages or seconds by the stat; "No Value" for the rest.
    static std::string GetValue(PlayerStatTypeId statTypeId, float value);
    static std::string HeaderText(PlayerStatTypeId statTypeId, float value);
    void Setup(PlayerStatTypeId statTypeId, float value);
};

}  // namespace game::debugpanel

#endif
