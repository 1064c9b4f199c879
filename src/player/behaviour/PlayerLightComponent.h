#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "player/behaviour/IPlayerPlugin.h"

namespace game {

class CombatWeaponConfig;
class ISceneService;
class LightSource;

// The muzzle flash in the dark: every shot of a weapon that is not silent lights the flash on
// the player; a shot while it is lit adds nothing.
class PlayerLightComponent final : public engine::Component,
                                   public engine::IInjectable,
                                   public IPlayerPlugin {
public:
    // Set in the player template.
    engine::Ref<LightSource> muzzleFlashLight;

    static void Describe(engine::Schema<PlayerLightComponent>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService);
    void Init(PlayerBehaviour& player) override;
    void OnBulletShot(const CombatWeaponConfig& config);

protected:
    void OnDestroy() override { UnSubscribe(); }

private:
    void UnSubscribe();

    engine::ScopedSubscription bulletShot_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
