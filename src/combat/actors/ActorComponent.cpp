/*
 * Wires an actor part in two stages: the view on the same object is injected first, then the part
 * takes the scene service and listens for the start of a scene change. That signal ends the part's
 * own subscription and then calls the Unsubscribe hook for derived parts.
 */
#include "combat/actors/ActorComponent.h"

#include "combat/actors/ActorView.h"
#include "engine/di/Instantiator.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

void ActorComponent::InjectFrom(engine::IInstantiator& instantiator) {
    // The view may come after its parts on the object; it is constructed first all the same.
    if (auto* view = GetComponent<ActorView>()) {
        view->InjectFrom(instantiator);
    }
    instantiator.InjectMethod(*this, &ActorComponent::Construct);
}

void ActorComponent::Construct(ISceneService& sceneService) {
    sceneService_ = &sceneService;
    sceneChangeStarted_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(),
                                                     [this] { OnSceneChangeStarted(); });
}

void ActorComponent::Init(ActorView& actorView) {
    actorView_ = &actorView;
    OnInit(actorView);
}

void ActorComponent::SetActorEnabled(bool value) {
    actorEnabled_ = value;
    OnStateChanged(value);
}

void ActorComponent::OnSceneChangeStarted() {
    // Dropped first, so a further scene change does not run Unsubscribe again unless the part is
    // injected anew.
    sceneChangeStarted_.Reset();
    Unsubscribe();
}

IActorComponent::~IActorComponent() = default;

}  // namespace game
