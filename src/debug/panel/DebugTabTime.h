#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <string>
#include <vector>

#include "debug/panel/DebugTab.h"
#include "engine/core/Event.h"
#include "engine/format/TimeSpan.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {
class IDebugTimeService;
class IGameStateMachine;
class IInputService;
class ITimeService;
}  // namespace game

namespace game::debugpanel {

class DebugSliderWidget;

// The clock page: shows the game's now and the stored offset, adds the four sliders' whole
// days, hours, minutes and seconds to the offset, or clears it; both store it and reboot.
class DebugTabTime final : public DebugTab {
public:
    engine::Ref<engine::Text> targetTimeText;  // set in the template
    engine::Ref<engine::Text> currentTimeText;
    engine::Ref<DebugSliderWidget> dayWidget;
    engine::Ref<DebugSliderWidget> hourWidget;
    engine::Ref<DebugSliderWidget> minuteWidget;
    engine::Ref<DebugSliderWidget> secondWidget;
    engine::Ref<Button> changeTimeButton;
    engine::Ref<Button> resetTimeButton;

    static void Describe(engine::Schema<DebugTabTime>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IGameStateMachine& gameStateMachine, IDebugTimeService& debugTimeService,
                   ITimeService& timeService, IInputService& input);
    void Setup();

    void OnValueChanged(float);
    void ChangeTime();
    void ResetTime();
    void UpdateCurrentTime();
    // The sliders' whole values as a span.
    engine::TimeSpan SlidersSpan() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    ITimeService* timeService_ = nullptr;
    IGameStateMachine* gameStateMachine_ = nullptr;
    IDebugTimeService* debugTimeService_ = nullptr;
    IInputService* input_ = nullptr;
    bool setUp_ = false;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace game::debugpanel

#endif
