#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "player/behaviour/IPlayerPlugin.h"

namespace game {

class IAssets;
class IPlayerCoreFacade;
class ISceneService;
class ISounds;

// Shows the power-up auras while their power-ups run, with their pickup sounds once loaded, and
// the damage-boost effect while the boost is on.
class PlayerEffects final : public engine::Component,
                            public IPlayerPlugin,
                            public engine::IInjectable {
public:
    engine::Ref<engine::GameObject> speedPowerUp;    // set in the template
    engine::Ref<engine::GameObject> damagePowerUp;   // set in the template
    engine::Ref<engine::GameObject> damageBoostVfx;  // set in the template

    static constexpr const char* kSpeedPowerUpSound = "speedupPowerUp";
    static constexpr const char* kDamagePowerUpSound = "damagePowerup";

    static void Describe(engine::Schema<PlayerEffects>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IAssets& assets, IPlayerCoreFacade& playerCore,
                   ISounds& sounds);
    // Starts loading the two pickup sounds, the damage one after the speed one; a sound that
    // fails to load is logged and its aura shows without it.
    void Init(PlayerBehaviour&) override;

    void OnSpeedPowerupChanged(bool active) { Show(speedPowerUp, active, speedUpPowerUpSound_); }
    void OnDamagePowerupChanged(bool active) { Show(damagePowerUp, active, damagePowerUpSound_); }
    void SetDamageBoostVfxEnabled(bool enabled) { Show(damageBoostVfx, enabled, {}); }

private:
    engine::Task<void> LoadSounds();
    // An empty sound (not loaded yet) plays nothing.
    void Show(const engine::Ref<engine::GameObject>& effect, bool active, const std::string& sound);

    IAssets* assets_ = nullptr;
    ISounds* sounds_ = nullptr;
    std::string speedUpPowerUpSound_;
    std::string damagePowerUpSound_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
