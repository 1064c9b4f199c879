/*
 * Switches the power-up and boost effect objects on and off and plays a sound as a power-up
 * starts. Construct subscribes to the power-up events, and Init then loads the sound keys in the
 * background. Events and loading are independent: a power-up that starts before its key has
 * arrived shows silently. Listening ends when a scene change starts.
 */
#include "player/behaviour/PlayerEffects.h"

#include "assets/IAssets.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/scenes/ISceneService.h"
#include "player/behaviour/SoundKeyLoad.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerStats.h"

namespace game {
namespace {

constexpr const char* kLoader = "PlayerEffects";

}  // namespace

void PlayerEffects::Describe(engine::Schema<PlayerEffects>& s) {
    s.Field("speedPowerUp", &PlayerEffects::speedPowerUp);
    s.Field("damagePowerUp", &PlayerEffects::damagePowerUp);
    s.Field("damageBoostVfx", &PlayerEffects::damageBoostVfx);
}

void PlayerEffects::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlayerEffects::Construct);
}

void PlayerEffects::Construct(ISceneService& sceneService, IAssets& assets,
                              IPlayerCoreFacade& playerCore, ISounds& sounds) {
    assets_ = &assets;
    sounds_ = &sounds;
    IPlayerStats& stats = playerCore.Stats();
    subscriptions_.Add(stats.OnSpeedPowerupChange(),
                       [this](bool active) { OnSpeedPowerupChanged(active); });
    subscriptions_.Add(stats.OnDamagePowerupChange(),
                       [this](bool active) { OnDamagePowerupChanged(active); });
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void PlayerEffects::Init(PlayerBehaviour&) {
    // Without injection there is nothing to load from, so the sound keys stay empty.
    if (assets_ != nullptr) {
        LoadSounds().Forget();
    }
}

engine::Task<void> PlayerEffects::LoadSounds() {
    const engine::LifetimeWatch alive = Watch();
    IAssets& assets = *assets_;
    // A speed sound that fails to load does not keep the damage one from loading.
    co_await LoadSoundKey(assets, kSpeedPowerUpSound, kLoader, alive, speedUpPowerUpSound_);
    // The component may have been destroyed while the first load was suspended. Checking first
    // keeps the second call from touching a member of a dead object.
    if (!alive.Expired()) {
        co_await LoadSoundKey(assets, kDamagePowerUpSound, kLoader, alive, damagePowerUpSound_);
    }
}

void PlayerEffects::Show(const engine::Ref<engine::GameObject>& effect, bool active,
                         const std::string& sound) {
    if (engine::GameObject* object = effect.Get()) {
        object->SetActive(active);
    }
    // Switching an effect off is silent, and a missing effect object does not stop the sound.
    if (active && !sound.empty() && sounds_ != nullptr) {
        sounds_->Play2D(sound);
    }
}

}  // namespace game
