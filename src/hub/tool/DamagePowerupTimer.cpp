/*
 * Writes the damage power-up's bonus into two tooltip lines, the same value in both; the rest of
 * the timer is the base class's work.
 */
#include "hub/tool/DamagePowerupTimer.h"

#include <string>

#include "config/IConfigsService.h"
#include "engine/format/NumberText.h"

namespace game {

void DamagePowerupTimer::Describe(engine::Schema<DamagePowerupTimer>& s) {
    s.Base<PowerupTimer>();
    s.Field("enemyDamageDisplay", &DamagePowerupTimer::enemyDamageDisplay);
    s.Field("resourceDamageDisplay", &DamagePowerupTimer::resourceDamageDisplay);
}

void DamagePowerupTimer::InjectFrom(engine::IInstantiator& instantiator) {
    // This override hides the base version, so the base's own injection has to be called here.
    PowerupTimer::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DamagePowerupTimer::Construct);
}

// The two names are not localized.
void DamagePowerupTimer::SetText() {
    if (configsService_ == nullptr) {
        return;
    }
    // The config holds a fraction: 0.25 is shown as "+25%".
    const float increase = configsService_->RemoteGameConfig().bonusBalance.increaseDamagePowerup;
    const std::string value = "+" + engine::FormatGeneral(increase * 100.0F, 7) + "%";
    if (StatDisplay* line = enemyDamageDisplay.Get()) {
        line->Set("Damage to zombies:", value);
    }
    if (StatDisplay* line = resourceDamageDisplay.Get()) {
        line->Set("Damage to resources:", value);
    }
}

}  // namespace game
