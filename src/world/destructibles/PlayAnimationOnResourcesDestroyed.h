#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "world/destructibles/WatchedResources.h"

namespace engine {
class AnimationPlayer;
}  // namespace engine

namespace game {

class ISceneService;

// Plays a clip (a door swinging open) once all its resources are gone. When they were already
// gone as the scene became ready, the clip's last pose shows at once.
class PlayAnimationOnResourcesDestroyed final : public engine::Component,
                                                public engine::IInjectable {
public:
    engine::ClipTransition clipTransition;
    WatchedResourceList resources;

    static void Describe(engine::Schema<PlayAnimationOnResourcesDestroyed>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService);

protected:
    void OnDestroy() override { subscriptions_.Clear(); }

private:
    void ShowEndPoseWhenAllDestroyed();
    void PlayWhenAllDestroyed();
    // The object's animation player, or null, logged.
    engine::AnimationPlayer* Player();

    engine::Ref<engine::AnimationPlayer> animancer_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
