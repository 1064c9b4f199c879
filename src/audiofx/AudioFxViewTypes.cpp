/*
 * Describes the engine's camera, projector and particle types to the schema system, then registers
 * them with the game's cameras, shakes, particle handlers and indicators. The descriptions stand
 * before the registrations that use them, in namespace engine, where lookup through Schema finds
 * them. Being inline, they must read the same in any other unit that defines them. The particle
 * settings, burst, shape and MinMaxValue get a schema but no registered name here, as they are
 * values and not components.
 */
#include "audiofx/AudioFxTypeGroups.h"

#include "audiofx/camera/CameraBehaviour.h"
#include "audiofx/camera/CameraFollowSequence.h"
#include "audiofx/camera/CameraOffsetArea.h"
#include "audiofx/camera/CameraPanTrigger.h"
#include "audiofx/camera/CameraShakeCreators.h"
#include "audiofx/camera/CameraTargetSetters.h"
#include "audiofx/camera/ShakeGlobalSettings.h"
#include "audiofx/camera/ShakeHandlerExecutor.h"
#include "audiofx/vfx/DeathSplashVfx.h"
#include "audiofx/vfx/MaterialController.h"
#include "audiofx/vfx/ParticleHandler.h"
#include "audiofx/vfx/PoolableVfx.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "combat/projectiles/ShadowIndicator.h"
#include "engine/camera/Camera.h"
#include "engine/render/MinMaxValue.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/schema/TypeRegistry.h"
#include "foundation/contracts/audiofx/CameraShakeConfig.h"

// The engine camera has no field set of its own; scene files place it with its defaults.
// Projectors are placed by their size and aspect.
// Particle systems are set up in effect templates through their settings.
namespace engine {
// Empty on purpose: registering Camera still needs a description, even one that lists nothing.
inline void Describe(Schema<Camera>&) {}

// Both values go through getter and setter, so loading a file runs the projector's own setters
// instead of writing to its members.
inline void Describe(Schema<Projector>& s) {
    s.Computed("orthographicSize", &Projector::OrthographicSize, &Projector::SetOrthographicSize);
    s.Computed("aspectRatio", &Projector::AspectRatio, &Projector::SetAspectRatio);
}

// All three members are stored as they are; nothing here checks that min is not above max.
inline void Describe(Schema<MinMaxValue>& s) {
    s.Field("min", &MinMaxValue::min);
    s.Field("max", &MinMaxValue::max);
    s.Field("twoConstants", &MinMaxValue::twoConstants);
}

// The keys are what effect templates spell out, so a member may be renamed in code as long as its
// string stays.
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

// Inside namespace engine this is the engine's burst record, not the game class registered under
// the name "ParticleBurst" by the effect group.
inline void Describe(Schema<ParticleBurst>& s) {
    s.Field("time", &ParticleBurst::time);
    s.Field("count", &ParticleBurst::count);
}

inline void Describe(Schema<ParticleShape>& s) {
    s.Field("scale", &ParticleShape::scale);
}

// Main and shape are read and written as whole values, so a change to one of their fields reaches
// the system through SetMain or SetShape.
inline void Describe(Schema<ParticleSystem>& s) {
    s.Field("playOnAwake", &ParticleSystem::playOnAwake);
    s.Computed("main", &ParticleSystem::Main, &ParticleSystem::SetMain);
    s.Computed("shape", &ParticleSystem::Shape, &ParticleSystem::SetShape);
    // Only the burst at index 0 is visible to files. A system with bursts at 0 and 1 shows the
    // first, and loading replaces that one and leaves index 1 alone.
    s.Computed(
        "burst", [](const ParticleSystem& system) { return system.GetBurst(0); },
        [](ParticleSystem& system, const std::optional<ParticleBurst>& burst) {
            // An empty value leaves the system's burst as it was; it does not remove it.
            if (burst) {
                system.SetBurst(0, *burst);
            }
        });
}
}  // namespace engine

namespace game {

// Runs after the audio types and before the effect group when called through RegisterAudioFxTypes.
// The indicators at the end come from the combat headers but are registered here with the
// projector.
void RegisterAudioFxViewTypes(engine::TypeRegistry& types) {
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
}

}  // namespace game
