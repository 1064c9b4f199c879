/*
 * Registers the effect players, tap animations and flights with the type registry, and gives the
 * particle renderer the schema its registration needs. RegisterAudioFxTypes calls it last, after
 * the audio and view groups. Besides filling the registry it sets one hook outside it, the flier
 * of SpriteFlights.
 */
#include "audiofx/AudioFxTypeGroups.h"

#include "audiofx/tweening/ImageFillTapAnimationWidget.h"
#include "audiofx/tweening/TapAnimationDialog.h"
#include "audiofx/tweening/TapAnimationSequence.h"
#include "audiofx/tweening/VoltageTapAnimationWidget.h"
#include "audiofx/vfx/CurrencyFlight.h"
#include "audiofx/vfx/EffectPool.h"
#include "audiofx/vfx/FlashComponent.h"
#include "audiofx/vfx/FlightPool.h"
#include "audiofx/vfx/HordeAnimationManager.h"
#include "audiofx/vfx/ParticleBurst.h"
#include "audiofx/vfx/ParticlePlayers.h"
#include "audiofx/vfx/ParticlesAnimationEvent.h"
#include "audiofx/vfx/ShaderAnimation.h"
#include "audiofx/vfx/SpriteFlight.h"
#include "audiofx/vfx/TransformEffects.h"
#include "audiofx/vfx/UnscaledPlayers.h"
#include "audiofx/vfx/Vfx.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/schema/TypeRegistry.h"

// An effect's particles are drawn by the renderer beside its system; files place it where a
// component animates what it draws (a shader animation).
namespace engine {
// Declares no fields, only that this type counts as a Renderer, so a reference typed as Renderer
// can be matched to it. It sits in namespace engine, where argument-dependent lookup on Schema
// finds it.
void Describe(Schema<ParticleSystemRenderer>& s) {
    s.Implements<Renderer>();
}
}  // namespace engine

namespace game {

// The strings are the names that files use, so renaming a class must leave its string alone or
// existing files no longer find the type.
void RegisterAudioFxEffectTypes(engine::TypeRegistry& types) {
    types.Register<ColorParticle>("ColorParticle");
    types.Register<SameRandomSeedParticle>("SameRandomSeedParticle");
    types.Register<ParticlesAnimationEvent>("ParticlesAnimationEvent");
    types.Register<ShaderAnimation>("ShaderAnimation");
    types.Register<engine::ParticleSystemRenderer>("ParticleSystemRenderer");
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
    // Looked up from namespace game, so this is not the engine's ParticleBurst that
    // AudioFxViewTypes.cpp describes as a part of ParticleSystem.
    types.Register<ParticleBurst>("ParticleBurst");
    types.Register<CurrencyFlight>("CurrencyFlight");
    types.Register<SpriteFlight>("SpriteFlight");
    // Not tied to `types`: the hook is set through a static call, so filling a second registry
    // sets it again to the same function.
    SpriteFlights::SetFlier(&SpriteFlight::Show);
}

}  // namespace game
