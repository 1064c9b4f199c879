#include "audiofx/AudioFxTypes.h"

#include "audiofx/audio/AnimationSound.h"
#include "audiofx/audio/AudioListenerPositioning.h"
#include "audiofx/audio/DialogSoundEvents.h"
#include "audiofx/audio/DynamicMusicSystem.h"
#include "audiofx/audio/MapDialogSoundEvents.h"
#include "audiofx/audio/MixerVolumeSetter.h"
#include "audiofx/audio/Music.h"
#include "audiofx/audio/MusicController.h"
#include "audiofx/audio/MusicVolumeAdjusterObject.h"
#include "audiofx/audio/PlayerSoundAnimEvents.h"
#include "audiofx/audio/PurchaseSound.h"
#include "audiofx/audio/RepairableSounds.h"
#include "audiofx/audio/RewardDialogSoundEvents.h"
#include "audiofx/audio/SfxOnDeath.h"
#include "audiofx/audio/SoundOnEnableDisable.h"
#include "audiofx/audio/Sounds.h"
#include "audiofx/audio/SoundsQueueManager.h"
#include "audiofx/audio/ZombieIdleSound.h"
#include "audiofx/camera/CameraBehaviour.h"
#include "audiofx/camera/CameraFollowSequence.h"
#include "audiofx/camera/CameraOffsetArea.h"
#include "audiofx/camera/CameraPanTrigger.h"
#include "audiofx/camera/CameraShakeCreators.h"
#include "audiofx/camera/CameraTargetSetters.h"
#include "audiofx/camera/ShakeGlobalSettings.h"
#include "audiofx/camera/ShakeHandlerExecutor.h"
#include "audiofx/tweening/ImageFillTapAnimationWidget.h"
#include "audiofx/tweening/TapAnimationDialog.h"
#include "audiofx/tweening/TapAnimationSequence.h"
#include "audiofx/tweening/VoltageTapAnimationWidget.h"
#include "audiofx/vfx/CurrencyFlight.h"
#include "audiofx/vfx/DeathSplashVfx.h"
#include "audiofx/vfx/EffectPool.h"
#include "audiofx/vfx/FlashComponent.h"
#include "audiofx/vfx/FlightPool.h"
#include "audiofx/vfx/HordeAnimationManager.h"
#include "audiofx/vfx/MaterialController.h"
#include "audiofx/vfx/ParticleBurst.h"
#include "audiofx/vfx/ParticleHandler.h"
#include "audiofx/vfx/ParticlePlayers.h"
#include "audiofx/vfx/ParticlesAnimationEvent.h"
#include "audiofx/vfx/PoolableVfx.h"
#include "audiofx/vfx/ShaderAnimation.h"
#include "audiofx/vfx/SpriteFlight.h"
#include "audiofx/vfx/TransformEffects.h"
#include "audiofx/vfx/UnscaledPlayers.h"
#include "audiofx/vfx/Vfx.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "combat/projectiles/ShadowIndicator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundEvent.h"
#include "engine/camera/Camera.h"
#include "foundation/contracts/audiofx/CameraShakeConfig.h"
#include "foundation/contracts/audiofx/Events.h"

// The engine camera has no field set of its own; scene files place it with its defaults.
// Projectors are placed by their size and aspect.
// Particle systems are set up in effect templates through their settings.
namespace engine {
inline void Describe(Schema<Camera>&) {}

inline void Describe(Schema<Projector>& s) {
    s.Computed("orthographicSize", &Projector::OrthographicSize, &Projector::SetOrthographicSize);
    s.Computed("aspectRatio", &Projector::AspectRatio, &Projector::SetAspectRatio);
}

inline void Describe(Schema<MinMaxValue>& s) {
    s.Field("min", &MinMaxValue::min);
    s.Field("max", &MinMaxValue::max);
    s.Field("twoConstants", &MinMaxValue::twoConstants);
}

inline void Describe(Schema<ParticleMainSettings>& s) {
    s.Field("duration", &ParticleMainSettings::duration);
    s.Field("loop", &ParticleMainSettings::loop);
    s.Field("startLifetime", &ParticleMainSettings::startLifetime);
    s.Field("startSpeed", &ParticleMainSettings::startSpeed);
    s.Field("startSize", &ParticleMainSettings::startSize);
    s.Field("startColor", &ParticleMainSettings::startColor);
    s.Field("maxParticles", &ParticleMainSettings::maxParticles);
    s.Field("seed", &ParticleMainSettings::seed);
    s.Field("stopAction", &ParticleMainSettings::stopAction);
}

inline void Describe(Schema<ParticleBurst>& s) {
    s.Field("time", &ParticleBurst::time);
    s.Field("count", &ParticleBurst::count);
}

inline void Describe(Schema<ParticleShape>& s) {
    s.Field("scale", &ParticleShape::scale);
}

inline void Describe(Schema<ParticleSystem>& s) {
    s.Computed("main", &ParticleSystem::Main, &ParticleSystem::SetMain);
    s.Computed("shape", &ParticleSystem::Shape, &ParticleSystem::SetShape);
    s.Computed(
        "burst", [](const ParticleSystem& system) { return system.GetBurst(0); },
        [](ParticleSystem& system, const std::optional<ParticleBurst>& burst) {
            if (burst) {
                system.SetBurst(0, *burst);
            }
        });
}
}  // namespace engine

namespace game {

void RegisterAudioFxTypes(engine::TypeRegistry& types) {
    types.Register<engine::SoundEvent>("SoundEvent");
    types.Register<engine::AudioMixerSettings>("AudioMixerSettings");
    types.Register<Events>("Events");
    types.Register<Sounds>("Sounds");
    types.Register<MixerVolumeSetter>("MixerVolumeSetter");
    types.Register<engine::AudioClip>("AudioClip");
    types.Register<engine::AudioSource>("AudioSource");
    types.Register<DynamicMusicSystem>("DynamicMusicSystem");
    types.Register<MusicController>("MusicController");
    types.Register<SoundsQueueManager>("SoundsQueueManager");
    types.Register<DialogSoundEvents>("DialogSoundEvents");
    types.Register<SfxOnDeath>("SfxOnDeath");
    types.Register<SoundOnEnableDisable>("SoundOnEnableDisable");
    types.Register<PlayerSoundAnimEvents>("PlayerSoundAnimEvents");
    types.Register<ZombieIdleSound>("ZombieIdleSound");
    types.Register<MusicVolumeAdjusterObject>("MusicVolumeAdjusterObject");
    types.Register<AudioListenerPositioning>("AudioListenerPositioning");
    types.Register<MapDialogSoundEvents>("MapDialogSoundEvents");
    types.Register<RewardDialogSoundEvents>("RewardDialogSoundEvents");
    types.Register<PurchaseSound>("PurchaseSound");
    types.Register<RepairableSounds>("RepairableSounds");
    types.Register<AnimationSound>("AnimationSound");
    types.Register<Music>("Music");
    types.Register<engine::Camera>("Camera");
    types.Register<CameraBehaviour>("CameraBehaviour");
    types.Register<DelayedCameraTargetSetter>("DelayedCameraTargetSetter");
    types.Register<engine::ParticleSystem>("ParticleSystem");
    types.Register<ParticleController>("ParticleController");
    types.Register<ParticleHandler>("ParticleHandler");
    types.Register<HitSparkVfx>("HitSparkVfx");
    types.Register<LootDropVfx>("LootDropVfx");
    types.Register<DeathSplashVfx>("DeathSplashVfx");
    types.Register<MaterialController>("MaterialController");
    types.Register<CameraShakeConfig>("CameraShakeConfig");
    types.Register<ShakeGlobalSettings>("ShakeGlobalSettings");
    types.Register<ShakeHandlerExecutor>("ShakeHandlerExecutor");
    types.Register<CameraShakeCommandCreator>("CameraShakeCommandCreator");
    types.Register<CameraShakeOnDeath>("CameraShakeOnDeath");
    types.Register<ShakeAnimationEventCreator>("ShakeAnimationEventCreator");
    types.Register<CameraOffsetArea>("CameraOffsetArea");
    types.Register<CameraPanTrigger>("CameraPanTrigger");
    types.Register<CameraFollowSequence>("CameraFollowSequence");
    types.Register<engine::Projector>("Projector");
    types.Register<DamageLineIndicator>("DamageLineIndicator");
    types.Register<DamageArcIndicator>("DamageArcIndicator");
    types.Register<DamageZoneIndicator>("DamageZoneIndicator");
    types.Register<ShadowIndicator>("ShadowIndicator");
    types.Register<ColorParticle>("ColorParticle");
    types.Register<SameRandomSeedParticle>("SameRandomSeedParticle");
    types.Register<ParticlesAnimationEvent>("ParticlesAnimationEvent");
    types.Register<ShaderAnimation>("ShaderAnimation");
    types.Register<FakeShadow>("FakeShadow");
    types.Register<FlashComponent>("FlashComponent");
    types.Register<HordeAnimationManager>("HordeAnimationManager");
    types.Register<PlayAnimationOnEnableUnscaledTime>("PlayAnimationOnEnableUnscaledTime");
    types.Register<RenderTextureSetter>("RenderTextureSetter");
    types.Register<ConstantRotation>("ConstantRotation");
    types.Register<Vfx>("Vfx");
    types.Register<EffectPool>("EffectPool");
    types.Register<TapAnimationSequence>("TapAnimationSequence");
    types.Register<TapAnimationDialog>("TapAnimationDialog");
    types.Register<ImageFillTapAnimationWidget>("ImageFillTapAnimationWidget");
    types.Register<VoltageTapAnimationWidget>("VoltageTapAnimationWidget");
    types.Register<FlightPool>("FlightPool");
    types.Register<ParticleBurst>("ParticleBurst");
    types.Register<CurrencyFlight>("CurrencyFlight");
    types.Register<SpriteFlight>("SpriteFlight");
    SpriteFlights::SetFlier(&SpriteFlight::Show);
}

}  // namespace game
