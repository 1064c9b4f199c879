#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class CarouselAnimationEventsListener;

// Slides the card's row of items across its holder for ever, in real time; each time the row
// has moved on by one item's width the listener hears of it.
class CarouselAnimation final : public engine::Component {
public:
    static constexpr double kStartDelaySeconds = 0.1;

    // Set in the template.
    float duration = 2.0F;
    engine::Ref<engine::RectTransform> holder;
    engine::Ref<engine::RectTransform> item;
    engine::Ref<CarouselAnimationEventsListener> listener;

    static void Describe(engine::Schema<CarouselAnimation>& s);

    bool IsMoving() const { return tween_.IsPlaying(); }
    float Width() const { return width_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> Run(engine::CancellationToken token);
    void Moved();

    float width_ = 0.0F;
    float cachedPositionX_ = 0.0F;
    engine::Tween tween_;
    engine::CancellationTokenSource routine_;
};

}  // namespace game
