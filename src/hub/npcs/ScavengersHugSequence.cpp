/*
 * Plays the meeting of the two scavengers as one timed routine. Construct decides at injection
 * whether it runs: if the record is there, the meeting has not been shown and the scavenger is
 * saved, it marks the record, starts the preparation clips and launches Hug; otherwise it switches
 * its whole object off. Hug then pans the camera, plays the hug clips, hides the figures and
 * raises OnHugSequenceOver, with a wait before each stage.
 */
#include "hub/npcs/ScavengersHugSequence.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "persistence/records/ScavengersSaveData.h"

namespace game {

namespace {

// A missing player or clip skips that one animation, and the sequence still runs to its end.
void PlayOn(const engine::Ref<engine::AnimationPlayer>& player,
            const engine::ClipTransition& clip) {
    if (player && clip.clip.Get() != nullptr) {
        player->Play(clip);
    }
}

// Switches off the object that carries the player, so the figure's playback component goes with
// it.
void Hide(const engine::Ref<engine::AnimationPlayer>& player) {
    if (player) {
        player->gameObject()->SetActive(false);
    }
}

}  // namespace

void ScavengersHugSequence::Describe(engine::Schema<ScavengersHugSequence>& s) {
    s.Field("npcConfig", &ScavengersHugSequence::npcConfig);
    s.Field("boyAnimationPlayer", &ScavengersHugSequence::boyAnimationPlayer);
    s.Field("girlAnimationPlayer", &ScavengersHugSequence::girlAnimationPlayer);
    s.Field("girlClip", &ScavengersHugSequence::girlClip);
    s.Field("girlPrepClip", &ScavengersHugSequence::girlPrepClip);
    s.Field("boyClip", &ScavengersHugSequence::boyClip);
    s.Field("boyPrepClip", &ScavengersHugSequence::boyPrepClip);
    s.Field("config", &ScavengersHugSequence::config);
    s.Field("cameraPanDelayAfterSceneStart", &ScavengersHugSequence::cameraPanDelayAfterSceneStart);
    s.Field("animDelayAfterCameraPanStarted",
            &ScavengersHugSequence::animDelayAfterCameraPanStarted);
    s.Field("characterDisableDelay", &ScavengersHugSequence::characterDisableDelay);
}

void ScavengersHugSequence::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ScavengersHugSequence::Construct);
}

void ScavengersHugSequence::Construct(ICinematicsService& cinematics, INpcService& npcs,
                                      ISaveDataService& saves) {
    cinematics_ = &cinematics;
    const std::shared_ptr<ScavengersSaveData> record = saves.LoadData<ScavengersSaveData>();
    const NpcConfig* scavenger = npcConfig.Get();
    // The order matters: the record is tested before its flag is read, and the configuration
    // before its Id is used.
    if (record == nullptr || record->scavengersMeetCinematicShowed || scavenger == nullptr ||
        !npcs.IsNpcSaved(scavenger->Id)) {
        gameObject()->SetActive(false);
        return;
    }
    // Kept in the loaded record: written with the record's next save.
    record->scavengersMeetCinematicShowed = true;
    // The preparation clips start before either wait of the routine, so the figures are already
    // posed when the camera reaches them. With the default delays the hug clips follow about 1.1 s
    // later, 1.0 s before the pan and 0.1 s after it starts.
    PlayOn(boyAnimationPlayer, boyPrepClip);
    PlayOn(girlAnimationPlayer, girlPrepClip);
    StartRoutine(Hug());
}

engine::Routine ScavengersHugSequence::Hug() {
    co_yield engine::WaitForSeconds(cameraPanDelayAfterSceneStart);
    // Without a pan configuration the camera move is left out, but the waits and the rest of the
    // sequence stay the same.
    if (const CameraFollowTargetConfig* pan = config.Get()) {
        cinematics_->PlayCameraPan(ICameraBehaviour::Instance(), *transform(), *pan);
    }
    co_yield engine::WaitForSeconds(animDelayAfterCameraPanStarted);
    PlayOn(boyAnimationPlayer, boyClip);
    PlayOn(girlAnimationPlayer, girlClip);
    // The girl's clip alone sets the length: if it lasts 2 s, the default delay of 1 s hides both
    // figures 3 s after the hug starts. A missing clip counts as 0 s, which leaves just the delay.
    const float girlSeconds = girlClip.clip.Get() != nullptr ? girlClip.MaximumDuration() : 0.0F;
    co_yield engine::WaitForSeconds(girlSeconds + characterDisableDelay);
    Hide(boyAnimationPlayer);
    Hide(girlAnimationPlayer);
    // Raised last, so listeners find both hug figures already hidden.
    OnHugSequenceOver.Raise();
}

}  // namespace game
