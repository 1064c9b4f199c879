/*
 * Fills a pool of row widgets from the player's active bonuses. Enabling and unfolding both lead
 * to Fill, which rebuilds the list from scratch; bonuses that change while it stays open appear at
 * the next fill.
 */
#include "debug/panel/BoosterBonusesDebug.h"

#if ASHCAMP_DEBUG_TOOLS

#include "assets/pools/GameObjectPool.h"
#include "debug/panel/BoosterBonusWidget.h"
#include "engine/di/Instantiator.h"
#include "engine/schema/Schema.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerStats.h"

namespace game::debugpanel {

void BoosterBonusesDebug::Describe(engine::Schema<BoosterBonusesDebug>& s) {
    s.Base<DebugFoldout>();
    s.Field("pool", &BoosterBonusesDebug::pool);
}

void BoosterBonusesDebug::InjectFrom(engine::IInstantiator& instantiator) {
    DebugFoldout::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BoosterBonusesDebug::ConstructBonuses);
}

void BoosterBonusesDebug::ConstructBonuses(IPlayerCoreFacade& playerCore) {
    playerCore_ = &playerCore;
}

void BoosterBonusesDebug::OnEnable() {
    DebugFoldout::OnEnable();
    // A foldout enabled while already expanded is filled here, so its rows do not wait for the
    // next unfolding.
    if (IsExpanded()) {
        Fill();
    }
}

void BoosterBonusesDebug::OnFolded(bool isExpanded) {
    DebugFoldout::OnFolded(isExpanded);
    if (isExpanded) {
        Fill();
    }
}

void BoosterBonusesDebug::Fill() {
    GameObjectPool* rows = pool.Get();
    if (rows == nullptr || playerCore_ == nullptr) {
        return;
    }
    // Old rows are switched off before new ones are taken, otherwise each refill would add to the
    // previous list.
    rows->DisableAll(true);
    for (const auto& [stat, value] : playerCore_->Stats().GetAllActiveBonuses()) {
        if (auto* row = rows->Take<BoosterBonusWidget>()) {
            row->Setup(stat, value);
        }
    }
}

}  // namespace game::debugpanel

#endif
