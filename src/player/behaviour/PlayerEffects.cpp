#include "player/behaviour/PlayerEffects.h"

#include "engine/di/Instantiator.h"
#include "foundation/scenes/ISceneService.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerStats.h"

namespace game {

void PlayerEffects::Describe(engine::Schema<PlayerEffects>& s) {
    s.Field("speedPowerUp", &PlayerEffects::speedPowerUp);
    s.Field("damagePowerUp", &PlayerEffects::damagePowerUp);
    s.Field("damageBoostVfx", &PlayerEffects::damageBoostVfx);
}

void PlayerEffects::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlayerEffects::Construct);
}

void PlayerEffects::Construct(ISceneService& sceneService, IPlayerCoreFacade& playerCore) {
    IPlayerStats& stats = playerCore.Stats();
    subscriptions_.Add(stats.OnSpeedPowerupChange(),
                       [this](bool active) { OnSpeedPowerupChanged(active); });
    subscriptions_.Add(stats.OnDamagePowerupChange(),
                       [this](bool active) { OnDamagePowerupChanged(active); });
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void PlayerEffects::Show(const engine::Ref<engine::GameObject>& effect, bool active) {
    if (engine::GameObject* object = effect.Get()) {
        object->SetActive(active);
    }
}

}  // namespace game
