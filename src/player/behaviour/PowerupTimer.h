#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/utils/TweenGroup.h"
#include "player/behaviour/TimerWidget.h"

namespace engine {
class Transform;
}

namespace game {

class IInputService;

// A power-up's timer with a tooltip: a tap on the timer opens it, a tap anywhere or the
// stick moving closes it.
class PowerupTimer : public TimerWidget,
                     public engine::IPointerClickHandler,
                     public engine::IPointerDownHandler {
public:
    static constexpr float kShowTime = 0.3F;

    engine::Ref<engine::Transform> infoTooltip;

    static void Describe(engine::Schema<PowerupTimer>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInputService& input) { input_ = &input; }

    void Show();
    void Hide();
    bool TooltipShown() const { return isActive_; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override { eventData.Use(); }
    void Process() override;

protected:
    // Fills the tooltip.
    virtual void SetText() = 0;
    void Awake() override;
    void OnDestroy() override { tweens_.Kill(); }

private:
    bool isActive_ = true;
    IInputService* input_ = nullptr;
    TweenGroup tweens_;
    engine::ScopedSubscription stickMoved_;
};

}  // namespace game
