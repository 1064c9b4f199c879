#pragma once

#include "engine/scene/Ref.h"
#include "player/behaviour/PowerupTimer.h"
#include "ui/hud/StatDisplay.h"

namespace game {

class IConfigsService;

// The damage power-up's timer; its tooltip gives the bonus to zombies and to resources.
class DamagePowerupTimer final : public PowerupTimer {
public:
    engine::Ref<StatDisplay> enemyDamageDisplay;
    engine::Ref<StatDisplay> resourceDamageDisplay;

    static void Describe(engine::Schema<DamagePowerupTimer>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService) { configsService_ = &configsService; }

protected:
    void SetText() override;

private:
    IConfigsService* configsService_ = nullptr;
};

}  // namespace game
