#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class IConfigsService;
class IWaypointManagerProvider;

// Dims a HUD element while a visible waypoint tracker covers it, so the marker reads.
class HideUnderWaypoint final : public engine::Component, public engine::IInjectable {
public:
    static constexpr float FADE_VALUE = 0.8F;
    static constexpr float kFadeSeconds = 0.15F;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> transformToCheck;

    ~HideUnderWaypoint() override;
    static void Describe(engine::Schema<HideUnderWaypoint>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService,
                   IWaypointManagerProvider& waypointManagerProvider);

protected:
    void FixedUpdate() override;

private:
    bool IsCoveredByTracker() const;
    // A fade starts only while none of its direction runs and the alpha is not there yet.
    void FadeTo(float alpha, engine::Tween& running);

    IConfigsService* configsService_ = nullptr;
    IWaypointManagerProvider* waypointManagerProvider_ = nullptr;
    engine::Tween fadeInTween_;
    engine::Tween fadeOutTween_;
};

}  // namespace game
