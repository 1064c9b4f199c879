/*
 * Fills the tooltip with three lines that share one percentage from the remote config.
 * PowerupTimer::Show calls SetText at each opening, so the config is read anew every time.
 */
#include "player/behaviour/SpeedPowerupTimer.h"

#include <cmath>

#include "config/IConfigsService.h"
#include "engine/format/NumberText.h"
#include "foundation/contracts/config/ILocalizationService.h"

namespace game {

void SpeedPowerupTimer::Describe(engine::Schema<SpeedPowerupTimer>& s) {
    s.Base<PowerupTimer>();
    s.Field("fireRateDisplay", &SpeedPowerupTimer::fireRateDisplay);
    s.Field("movementSpeedDisplay", &SpeedPowerupTimer::movementSpeedDisplay);
    s.Field("harvestSpeedDisplay", &SpeedPowerupTimer::harvestSpeedDisplay);
}

void SpeedPowerupTimer::InjectFrom(engine::IInstantiator& instantiator) {
    // TimerWidget keeps its localization service private, so this class receives its own pointer
    // in addition to the one the base call injects.
    PowerupTimer::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SpeedPowerupTimer::Construct);
}

void SpeedPowerupTimer::SetText() {
    if (configsService_ == nullptr || localizationService_ == nullptr) {
        return;
    }
    const float increase = configsService_->RemoteGameConfig().bonusBalance.increaseSpeedPowerup;
    // The config value is a fraction: 0.25 becomes 25 and is shown as "+25%", without decimals.
    const std::string value = "+" + engine::FormatFixedInvariant(increase * 100.0F, 0) + "%";
    const auto fill = [&](const engine::Ref<StatDisplay>& display, const char* key) {
        // A display that is not set is skipped, and the others are still filled.
        if (StatDisplay* line = display.Get()) {
            line->Set(localizationService_->GetLocalizedString(key), value);
        }
    };
    fill(fireRateDisplay, "POWER_UP_FIRE_RATE");
    fill(movementSpeedDisplay, "POWER_UP_MOVEMENT_SPEED");
    fill(harvestSpeedDisplay, "POWER_UP_CRONDEL_TOOL_SPEED");
}

}  // namespace game
