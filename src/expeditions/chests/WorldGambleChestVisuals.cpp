/*
 * Switches a chest's look between appearing, ready to open and open. Each public Play method
 * starts one clip through PlayClip, then stops the effects of other phases and plays its own.
 * Effect references that resolve to nothing are skipped, so a template may leave some unset.
 */
#include "expeditions/chests/WorldGambleChestVisuals.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/render/ParticleSystem.h"

namespace game {
namespace {

using Effects = WorldGambleChestVisuals::Effects;

// Activates the effect's object before playing it, so an effect kept inactive on the template
// still shows.
void PlayOnce(const Effects& effects) {
    for (const auto& effect : effects) {
        if (engine::ParticleSystem* system = effect.Get()) {
            system->gameObject()->SetActive(true);
            system->Play(true);
        }
    }
}

// Stopped; emitted particles fade, or are removed as well.
void Stop(const Effects& effects, bool clear) {
    for (const auto& effect : effects) {
        if (engine::ParticleSystem* system = effect.Get()) {
            system->Stop(true);
            if (clear) {
                system->Clear(true);
            }
        }
    }
}

}  // namespace

// Each schema name repeats its member's spelling exactly, including the mix of Vfx and VFX.
void WorldGambleChestVisuals::Describe(engine::Schema<WorldGambleChestVisuals>& s) {
    s.Field("animancer", &WorldGambleChestVisuals::animancer);
    s.Field("appearAnimation", &WorldGambleChestVisuals::appearAnimation);
    s.Field("openingInProgressAnimation", &WorldGambleChestVisuals::openingInProgressAnimation);
    s.Field("idleAnimation", &WorldGambleChestVisuals::idleAnimation);
    s.Field("openAnimation", &WorldGambleChestVisuals::openAnimation);
    s.Field("openedVfx", &WorldGambleChestVisuals::openedVfx);
    s.Field("readyToOpenVFX", &WorldGambleChestVisuals::readyToOpenVFX);
    s.Field("openingInProgressVfx", &WorldGambleChestVisuals::openingInProgressVfx);
    s.Field("closedVfx", &WorldGambleChestVisuals::closedVfx);
}

// Without a clip the player is left alone, so whatever it was playing goes on; the caller still
// switches its effects.
void WorldGambleChestVisuals::PlayClip(const engine::ClipTransition& clip) {
    if (clip.clip.Get() == nullptr) {
        return;
    }
    if (engine::AnimationPlayer* player = animancer.Get()) {
        player->Play(clip);
    }
}

void WorldGambleChestVisuals::PlayAppear() {
    PlayClip(appearAnimation);
    PlayOnce(closedVfx);
    // The ready and opened effects are cleared along with their particles, so a look shown again
    // starts without leftovers from a later phase.
    Stop(readyToOpenVFX, true);
    Stop(openedVfx, true);
}

void WorldGambleChestVisuals::PlayReadyToOpen() {
    PlayClip(idleAnimation);
    Stop(closedVfx, true);
    // Not cleared, unlike the closed effects: particles already in the air fade out while the
    // ready effects start.
    Stop(openingInProgressVfx, false);
    PlayOnce(readyToOpenVFX);
}

void WorldGambleChestVisuals::PlayOpen() {
    PlayClip(openAnimation);
    Stop(closedVfx, true);
    PlayOnce(openedVfx);
}

}  // namespace game
