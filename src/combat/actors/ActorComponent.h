#pragma once

#include "combat/actors/IActorComponent.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"

namespace game {

class ActorView;
class ISceneService;

// Base of every actor part. The owning view is set before the part's own injection runs, so a
// part may read its siblings in its Construct already. At a scene change start the part
// detaches from its siblings' events through Unsubscribe.
class ActorComponent : public engine::Component,
                       public virtual IActorComponent,
                       public engine::IInjectable {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService);
    // Stores the view and runs OnInit; the view does this for its parts.
    void Init(ActorView& actorView);

    ActorView* GetActorView() const { return actorView_; }
    bool ActorEnabled() const override { return actorEnabled_; }
    void SetActorEnabled(bool value) override;

protected:
    virtual void Unsubscribe() {}
    virtual void OnInit(ActorView& actorView) { (void)actorView; }
    virtual void OnStateChanged(bool value) { (void)value; }

    ISceneService* GetSceneService() const { return sceneService_; }

private:
    void OnSceneChangeStarted();

    bool actorEnabled_ = true;
    ActorView* actorView_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
