#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <string>

#include "debug/panel/DebugFoldout.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {
class IConfigsService;
class IPlayerCalculatorFacade;
}  // namespace game

namespace game::debugpanel {

// A foldout with the worn pieces' bonuses beside the player's totals, refreshed when the panel
// opens and when it is unfolded.
class ItemStatsInfoDebug final : public DebugFoldout {
public:
    engine::Ref<engine::Text> healthBonusText;  // set in the template
    engine::Ref<engine::Text> moveSpeedBonusText;
    engine::Ref<engine::Text> fireRateBonusText;
    engine::Ref<engine::Text> harvestSpeedBonusText;
    engine::Ref<engine::Text> ultimateCooldownBonusText;

    static void Describe(engine::Schema<ItemStatsInfoDebug>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructItemStats(IConfigsService& configsService,
                            IPlayerCalculatorFacade& playerCalculatorFacade);
    // Nothing without a player or its equipment part.
    void Refresh();

protected:
    void OnDialogOpen() override;
    void OnFolded(bool isExpanded) override;

private:
    IConfigsService* configs_ = nullptr;
    IPlayerCalculatorFacade* calculator_ = nullptr;
};

}  // namespace game::debugpanel

#endif
