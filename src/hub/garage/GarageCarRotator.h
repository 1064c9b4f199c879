#pragma once

#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "ui/core/Widget.h"

namespace game {

class IGarageProgressService;

// Spins the garage dialog's truck: a slow turn at rest, a horizontal drag to turn it by hand,
// and a full turn back on each car level-up.
class GarageCarRotator final : public Widget,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
public:
    engine::Ref<engine::Transform> carTarget;
    float autorotateSpeed = 20.0f;   // degrees per second
    float swipeSensitivity = 10.0f;  // degrees per pointer unit
    float rotationSmoothing = 8.0f;
    float rotationDurationOnLevelUp = 3.0f;
    engine::AnimationCurve rotationCurveOnLevelUp;

    static void Describe(engine::Schema<GarageCarRotator>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructRotator(IGarageProgressService& progress);

    void Process() override;
    void OnInit() override {}
    void OnDialogOpen() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    float TargetRotationY() const { return targetRotationY_; }
    bool Spinning() const { return levelUpSpin_.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartLevelUpSpin();
    void KillSpin();

    engine::Vector2 lastDragPosition_;
    float targetRotationY_ = 0.0f;
    bool dragging_ = false;
    IGarageProgressService* progress_ = nullptr;
    engine::Tween levelUpSpin_;
    engine::SubscriptionBag levelListener_;
};

}  // namespace game
