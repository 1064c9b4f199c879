#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include "debug/panel/DebugFoldout.h"
#include "engine/scene/Ref.h"

namespace game {
class GameObjectPool;
class IPlayerCoreFacade;
}  // namespace game

namespace game::debugpanel {

// A foldout listing the player's active booster bonuses, one pooled row each, refilled
// whenever it is unfolded.
class BoosterBonusesDebug final : public DebugFoldout {
public:
    engine::Ref<GameObjectPool> pool;  // set in the template

    static void Describe(engine::Schema<BoosterBonusesDebug>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructBonuses(IPlayerCoreFacade& playerCore);
    void Fill();

protected:
    void OnEnable() override;
    void OnFolded(bool isExpanded) override;

private:
    IPlayerCoreFacade* playerCore_ = nullptr;
};

}  // namespace game::debugpanel

#endif
