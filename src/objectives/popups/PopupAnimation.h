#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class ISceneService;
class PopupDisplay;

// Plays the open clip when the display on its object shows a page and the next clip when it
// moves on, in the time mode set in the scene.
class PopupAnimation : public engine::Component, public engine::IInjectable {
public:
    engine::ClipTransition openClip;  // set in the scene
    engine::ClipTransition nextClip;
    engine::AnimationUpdateMode updateMode = engine::AnimationUpdateMode::Unscaled;

    static void Describe(engine::Schema<PopupAnimation>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService);

private:
    void Play(const engine::ClipTransition& clip);
    void Unsubscribe();

    engine::Ref<PopupDisplay> popupDisplay_;
    engine::Ref<engine::AnimationPlayer> animationPlayer_;
    engine::ScopedSubscription open_;
    engine::ScopedSubscription next_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
