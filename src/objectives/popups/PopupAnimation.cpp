/*
 * Links the events of the PopupDisplay on the same object to clips on that object's
 * AnimationPlayer. Construct finds both components and subscribes; from then on each event ends in
 * Play, until a scene change starts and all subscriptions are dropped.
 */
#include "objectives/popups/PopupAnimation.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/popups/PopupDisplay.h"

namespace game {

void PopupAnimation::Describe(engine::Schema<PopupAnimation>& s) {
    s.Field("openClip", &PopupAnimation::openClip);
    s.Field("nextClip", &PopupAnimation::nextClip);
    s.Field("updateMode", &PopupAnimation::updateMode);
}

void PopupAnimation::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PopupAnimation::Construct);
}

void PopupAnimation::Construct(ISceneService& sceneService) {
    popupDisplay_ = gameObject()->GetComponent<PopupDisplay>();
    animationPlayer_ = gameObject()->GetComponent<engine::AnimationPlayer>();
    // The player is optional here: without one the subscriptions are still made and Play does
    // nothing.
    if (engine::AnimationPlayer* player = animationPlayer_.Get()) {
        player->updateMode = updateMode;
    }
    PopupDisplay* display = popupDisplay_.Get();
    // Without a display there are no events to follow, so nothing is subscribed, not even the
    // scene change.
    if (display == nullptr) {
        engine::log::Error("[PopupAnimation] " + gameObject()->Name() +
                           " has no PopupDisplay to animate");
        return;
    }
    open_ = engine::ScopedSubscription(display->OnOpen(), [this] { Play(openClip); });
    next_ = engine::ScopedSubscription(display->OnNext(), [this] { Play(nextClip); });
    sceneChange_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
}

// A clip left unset in the scene is skipped, which lets an object animate just one of the two
// events.
void PopupAnimation::Play(const engine::ClipTransition& clip) {
    if (engine::AnimationPlayer* player = animationPlayer_.Get();
        player != nullptr && clip.clip.Get() != nullptr) {
        player->Play(clip);
    }
}

void PopupAnimation::Unsubscribe() {
    open_.Reset();
    next_.Reset();
    sceneChange_.Reset();
}

}  // namespace game
