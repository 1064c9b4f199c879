#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "player/behaviour/IPlayerPlugin.h"

namespace game {

class IPlayerCoreFacade;
class ISceneService;

// Shows the power-up auras while their power-ups run and the damage-boost effect while the
// boost is on.
class PlayerEffects final : public engine::Component,
                            public IPlayerPlugin,
                            public engine::IInjectable {
public:
    engine::Ref<engine::GameObject> speedPowerUp;    // set in the template
    engine::Ref<engine::GameObject> damagePowerUp;   // set in the template
    engine::Ref<engine::GameObject> damageBoostVfx;  // set in the template

    static void Describe(engine::Schema<PlayerEffects>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IPlayerCoreFacade& playerCore);
    void Init(PlayerBehaviour&) override {}

    void OnSpeedPowerupChanged(bool active) { Show(speedPowerUp, active); }
    void OnDamagePowerupChanged(bool active) { Show(damagePowerUp, active); }
    void SetDamageBoostVfxEnabled(bool enabled) { Show(damageBoostVfx, enabled); }

private:
    static void Show(const engine::Ref<engine::GameObject>& effect, bool active);

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
