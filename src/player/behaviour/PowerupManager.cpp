/*
 * Points two timer widgets at the player's power-up data and renews that link on change events.
 * Injection subscribes to the stats, and OnInit gives both timers null data. The subscriptions end
 * when a scene change starts.
 */
#include "player/behaviour/PowerupManager.h"

#include "foundation/scenes/ISceneService.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerStats.h"

namespace game {

void PowerupManager::Describe(engine::Schema<PowerupManager>& s) {
    s.Field("speedPowerTimer", &PowerupManager::speedPowerTimer);
    s.Field("damagePowerTimer", &PowerupManager::damagePowerTimer);
}

void PowerupManager::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PowerupManager::Construct);
}

void PowerupManager::Construct(ISceneService& sceneService, IPlayerCoreFacade& playerCore) {
    playerCore_ = &playerCore;
    IPlayerStats& stats = playerCore.Stats();
    // Clearing first keeps a repeated Construct from leaving the handlers registered twice.
    subscriptions_.Clear();
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    // The flag is not read: the timer takes the enabled state from the data.
    subscriptions_.Add(stats.OnDamagePowerupChange(), [this](bool) {
        if (TimerWidget* timer = damagePowerTimer.Get()) {
            // The timer holds this address and reads it later, so the data must stay in place
            // while the timer shows it.
            timer->Setup(&playerCore_->Stats().DamagePowerup());
        }
    });
    subscriptions_.Add(stats.OnSpeedPowerupChange(), [this](bool) {
        if (TimerWidget* timer = speedPowerTimer.Get()) {
            timer->Setup(&playerCore_->Stats().SpeedPowerup());
        }
    });
}

void PowerupManager::OnInit() {
    if (TimerWidget* timer = speedPowerTimer.Get()) {
        // Null data makes the timer deactivate its object, or do so in its own OnInit if that has
        // not run yet.
        timer->Setup(nullptr);
    }
    if (TimerWidget* timer = damagePowerTimer.Get()) {
        timer->Setup(nullptr);
    }
}

}  // namespace game
