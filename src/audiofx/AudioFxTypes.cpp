/*
 * Fills a type registry with the sound and music types itself, then hands the same registry to the
 * view and effect groups, so one call covers all three. The types registered here have no schema
 * in this unit; theirs come with the included headers. Names are flat strings without a namespace,
 * shared by engine and game classes.
 */
#include "audiofx/AudioFxTypes.h"

#include "audiofx/AudioFxTypeGroups.h"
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
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundEvent.h"
#include "engine/schema/TypeRegistry.h"
#include "foundation/contracts/audiofx/Events.h"

namespace game {

// A new type goes into the group whose unit includes its header, and is registered once, under one
// name. The groups are not meant as alternatives: scene files may name types from any of them.
void RegisterAudioFxTypes(engine::TypeRegistry& types) {
    types.Register<engine::SoundEvent>("SoundEvent");
    types.Register<engine::AudioMixerSettings>("AudioMixerSettings");
    types.Register<Events>("Events");
    types.Register<Sounds>("Sounds");
    types.Register<MixerVolumeSetter>("MixerVolumeSetter");
    // Registered without its namespace, as the other engine types are, so a game class called
    // AudioClip would claim the same name.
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
    // These two split the work only to keep each unit's schema instantiations down. An effect
    // template can need both: ParticleSystem is registered by the first and ParticleSystemRenderer
    // by the second.
    RegisterAudioFxViewTypes(types);
    RegisterAudioFxEffectTypes(types);
}

}  // namespace game
