#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/BaseFloatingExpandingWidget.h"

namespace game {

class IGarageObjectivesService;
class ICompletedObjectives;
class ISceneService;
class ITimeService;
class IUIManager;
class NpcMechanicAnimations;

// The mechanic's floating widget: over the mechanic it opens the garage; while garage
// deliveries wait to be claimed it stays on screen as an edge pointer to him. Shown only once
// the garage is unlocked, or once the mechanic has walked to his place in this scene.
class MechanicFloatingExpandingWidget final : public BaseFloatingExpandingWidget,
                                              public engine::IInjectable {
public:
    engine::Ref<engine::RectTransform> notification;
    engine::Ref<engine::GameObject> completedMechanicIcon;
    engine::Ref<engine::RectTransform> arrowRectTransform;
    engine::Ref<NpcMechanicAnimations> cachedNpcMechanicAnimations;

    // One event for every instance: the player opened a mechanic's widget.
    static engine::Event<>& OnInteract() {
        static engine::Event<> interacted;
        return interacted;
    }

    static void Describe(engine::Schema<MechanicFloatingExpandingWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IGarageObjectivesService& garageObjectives, ISceneService& scene,
                   IUIManager& uiManager, ICompletedObjectives& objectives,
                   ITimeService& timeService);

    void Setup(engine::Transform& followTarget, float expandDistance) override;
    // Over the mechanic while he is on screen and the widget may show; else at the screen
    // edge while deliveries wait; else invisible.
    void ProcessTargetTracking(engine::Transform& target) override;
    // The widget opens over the mechanic: the garage truck hears of it.
    void PlayOpenAnimation() override;
    void OnActionClicked() override;
    void ProcessClaimNotification();

protected:
    void FixedUpdate() override { ProcessClaimNotification(); }
    void OnDestroy() override {
        BaseFloatingExpandingWidget::OnDestroy();
        sceneChange_ = {};
    }

private:
    IGarageObjectivesService* garageObjectives_ = nullptr;
    ICompletedObjectives* objectives_ = nullptr;
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription reachedDestination_;
};

}  // namespace game
