#pragma once

#include "engine/scene/Ref.h"
#include "player/behaviour/PowerupTimer.h"
#include "ui/hud/StatDisplay.h"

namespace game {

class IConfigsService;

// The speed power-up's timer; its tooltip names the three speeds it raises, each by the
// balance's increase.
class SpeedPowerupTimer final : public PowerupTimer {
public:
    engine::Ref<StatDisplay> fireRateDisplay;
    engine::Ref<StatDisplay> movementSpeedDisplay;
    engine::Ref<StatDisplay> harvestSpeedDisplay;

    static void Describe(engine::Schema<SpeedPowerupTimer>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, ILocalizationService& localizationService) {
        configsService_ = &configsService;
        localizationService_ = &localizationService;
    }

protected:
    void SetText() override;

private:
    IConfigsService* configsService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
};

}  // namespace game
