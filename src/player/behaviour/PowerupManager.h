#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "player/behaviour/TimerWidget.h"
#include "ui/core/Widget.h"

namespace game {

class IPlayerCoreFacade;
class ISceneService;

// The HUD's two power-up timers, set up from the player stats whenever a power-up starts or
// runs out; both hide until then.
class PowerupManager final : public Widget {
public:
    engine::Ref<TimerWidget> speedPowerTimer;
    engine::Ref<TimerWidget> damagePowerTimer;

    static void Describe(engine::Schema<PowerupManager>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IPlayerCoreFacade& playerCore);
    void OnInit() override;

    TimerWidget* SpeedPowerTimer() const { return speedPowerTimer.Get(); }
    TimerWidget* DamagePowerTimer() const { return damagePowerTimer.Get(); }

private:
    IPlayerCoreFacade* playerCore_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
