/*
 * Plays a clip when the last watched resource is destroyed, or puts the object in the clip's final
 * pose when the resources are found destroyed already. Construct ties deaths to the full playback,
 * and resource initialisations and the scene's ready callback to the pose. Both paths test the
 * whole list first and get their animation player through Player.
 */
#include "world/destructibles/PlayAnimationOnResourcesDestroyed.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

void PlayAnimationOnResourcesDestroyed::Describe(
    engine::Schema<PlayAnimationOnResourcesDestroyed>& s) {
    s.Field("clipTransition", &PlayAnimationOnResourcesDestroyed::clipTransition);
    s.Field("resources", &PlayAnimationOnResourcesDestroyed::resources);
}

void PlayAnimationOnResourcesDestroyed::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlayAnimationOnResourcesDestroyed::Construct);
}

void PlayAnimationOnResourcesDestroyed::Construct(ISceneService& sceneService) {
    // Looked up before anything is subscribed, since the callbacks below reach Player, which reads
    // this reference.
    animancer_ = gameObject()->GetComponentInChildren<engine::AnimationPlayer>(true);
    subscriptions_.Clear();
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    SubscribeToDeaths(subscriptions_, resources, ResourceDeathEvent::Die,
                      "PlayAnimationOnResourcesDestroyed", *gameObject(),
                      [this] { PlayWhenAllDestroyed(); });
    SubscribeToInits(subscriptions_, resources, [this] { ShowEndPoseWhenAllDestroyed(); });
    // This callback is not held in the subscription bag, so clearing the bag does not withdraw it.
    // It therefore carries a Ref and does nothing if the component is gone when it runs.
    Scene::Ready([self = engine::Ref<PlayAnimationOnResourcesDestroyed>(this)] {
        if (PlayAnimationOnResourcesDestroyed* reaction = self.Get()) {
            reaction->ShowEndPoseWhenAllDestroyed();
        }
    });
}

void PlayAnimationOnResourcesDestroyed::ShowEndPoseWhenAllDestroyed() {
    // Player is asked only after the test passes, so an object without an animation player logs no
    // error while resources still stand.
    engine::AnimationPlayer* player = AllResourcesDestroyed(resources) ? Player() : nullptr;
    if (player == nullptr) {
        return;
    }
    if (engine::AnimationState* state = player->Play(clipTransition)) {
        // Normalised time 1 is the end of the clip, so the object looks as if the playback were
        // over. Being called for several initialisations and again at scene ready leads to the
        // same pose.
        state->SetNormalizedTime(1.0F);
    }
}

void PlayAnimationOnResourcesDestroyed::PlayWhenAllDestroyed() {
    engine::AnimationPlayer* player = AllResourcesDestroyed(resources) ? Player() : nullptr;
    if (player != nullptr) {
        // A death seen in play shows the whole motion, blended in over the transition's own fade
        // time, where the other path jumps to the end.
        player->Play(clipTransition, clipTransition.fadeDuration, engine::FadeMode::FromStart);
    }
}

engine::AnimationPlayer* PlayAnimationOnResourcesDestroyed::Player() {
    engine::AnimationPlayer* player = animancer_.Get();
    if (player == nullptr) {
        engine::log::Error("[PlayAnimationOnResourcesDestroyed] " + gameObject()->Name() +
                           " has no animation player; the clip is not played");
    }
    return player;
}

}  // namespace game
