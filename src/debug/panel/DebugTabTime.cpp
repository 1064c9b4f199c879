/*
 * Lets the debug panel shift the game's clock by a stored offset. Setup, run once the scene is
 * ready, attaches the sliders and buttons and draws the first preview. Moving a slider changes
 * nothing but the preview text; ChangeTime adds the sliders to the stored offset and ResetTime
 * clears it, and both then reboot the game. While the page is visible, Update keeps the current
 * time text fresh.
 */
#include "debug/panel/DebugTabTime.h"

#if ASHCAMP_DEBUG_TOOLS

#include <cmath>
#include <cstdio>

#include "config/time/IDebugTimeService.h"
#include "debug/panel/DebugSliderWidget.h"
#include "engine/di/Instantiator.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/scenes/Scene.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/utils/TimeHelper.h"
#include "ui/input/IInputService.h"

namespace game::debugpanel {

namespace {

// Drops the fraction, so 3.9 counts as 3; a missing slider counts as 0. Preview and saved span
// both go through here, so they agree.
int Whole(const engine::Ref<DebugSliderWidget>& widget) {
    const DebugSliderWidget* slider = widget.Get();
    return slider != nullptr ? static_cast<int>(std::trunc(slider->GetValue())) : 0;
}

std::string TwoDigits(int value) {
    char text[16];
    // Two is the minimum width: 7 gives "07", while 123 stays "123".
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

void DebugTabTime::Describe(engine::Schema<DebugTabTime>& s) {
    s.Base<DebugTab>();
    s.Field("targetTimeText", &DebugTabTime::targetTimeText);
    s.Field("currentTimeText", &DebugTabTime::currentTimeText);
    s.Field("dayWidget", &DebugTabTime::dayWidget);
    s.Field("hourWidget", &DebugTabTime::hourWidget);
    s.Field("minuteWidget", &DebugTabTime::minuteWidget);
    s.Field("secondWidget", &DebugTabTime::secondWidget);
    s.Field("changeTimeButton", &DebugTabTime::changeTimeButton);
    s.Field("resetTimeButton", &DebugTabTime::resetTimeButton);
}

void DebugTabTime::InjectFrom(engine::IInstantiator& instantiator) {
    DebugTab::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugTabTime::Construct);
}

void DebugTabTime::Construct(IGameStateMachine& gameStateMachine,
                             IDebugTimeService& debugTimeService, ITimeService& timeService,
                             IInputService& input) {
    gameStateMachine_ = &gameStateMachine;
    debugTimeService_ = &debugTimeService;
    timeService_ = &timeService;
    input_ = &input;
    const engine::Ref<DebugTabTime> self(this);
    // Injection may come before the scene is ready, so the setup waits, and the Ref covers a tab
    // destroyed in between.
    Scene::Ready([self] {
        if (DebugTabTime* tab = self.Get()) {
            tab->Setup();
        }
    });
}

void DebugTabTime::Setup() {
    // Keeps a second call from attaching the handlers twice, which would add the offset twice on
    // one click.
    if (setUp_ || debugTimeService_ == nullptr) {
        return;
    }
    setUp_ = true;
    for (const auto* widget : {&dayWidget, &hourWidget, &minuteWidget, &secondWidget}) {
        if (DebugSliderWidget* slider = widget->Get()) {
            subscriptions_.emplace_back(slider->OnValueChanged,
                                        [this](float value) { OnValueChanged(value); });
        }
    }
    if (Button* change = changeTimeButton.Get()) {
        subscriptions_.emplace_back(change->OnClick, [this] { ChangeTime(); });
    }
    if (Button* reset = resetTimeButton.Get()) {
        subscriptions_.emplace_back(reset->OnClick, [this] { ResetTime(); });
        // With no stored offset there is nothing to reset, so the button starts disabled. The
        // state is set here once, as a change of the offset is followed by a reboot.
        reset->SetInteractable(debugTimeService_->GetDebugTime() != engine::TimeSpan());
    }
    // The argument is ignored; the call draws the preview before a slider has moved.
    OnValueChanged(0.0F);
}

void DebugTabTime::OnDestroy() {
    subscriptions_.clear();
    DebugTab::OnDestroy();
}

engine::TimeSpan DebugTabTime::SlidersSpan() const {
    return engine::TimeSpan(Whole(dayWidget), Whole(hourWidget), Whole(minuteWidget),
                            Whole(secondWidget));
}

// Rebuilds the whole text from the four sliders, so it doesn't matter which of them moved.
void DebugTabTime::OnValueChanged(float) {
    engine::Text* text = targetTimeText.Get();
    if (text == nullptr || debugTimeService_ == nullptr) {
        return;
    }
    std::string shown;
    // The stored line appears only for a nonzero offset. With 1 day 2 hours stored and the hour
    // slider at 3, the text is "01d 02h 00m 00s" and below it, in green, "+00d 03h 00m 00s".
    if (const engine::TimeSpan stored = debugTimeService_->GetDebugTime();
        stored != engine::TimeSpan()) {
        shown = TwoDigits(stored.Days()) + "d " + TwoDigits(stored.Hours()) + "h " +
                TwoDigits(stored.Minutes()) + "m " + TwoDigits(stored.Seconds()) + "s\n";
    }
    shown += "<color=green>+" + TwoDigits(Whole(dayWidget)) + "d " + TwoDigits(Whole(hourWidget)) +
             "h " + TwoDigits(Whole(minuteWidget)) + "m " + TwoDigits(Whole(secondWidget)) +
             "s</color>";
    text->SetText(shown);
}

void DebugTabTime::Update() {
    // A hidden page skips the work of formatting the time.
    if (content.Get() != nullptr && content->ActiveInHierarchy()) {
        UpdateCurrentTime();
    }
}

void DebugTabTime::UpdateCurrentTime() {
    if (engine::Text* text = currentTimeText.Get(); text != nullptr && timeService_ != nullptr) {
        text->SetText("<size=130%>Current time: </size>\n<color=green>" +
                      Helper::Time().ToFormattedDateTime(timeService_->Now()) + "</color>\n");
    }
}

void DebugTabTime::ChangeTime() {
    input_->SetInputChanged(false);
    // Adds to the old offset instead of replacing it: 1 day stored plus 3 hours on the sliders
    // saves 1 day 3 hours. The save must come before the reboot. With the sliders at zero the same
    // offset is saved and the game still reboots.
    debugTimeService_->SaveDebugTime(debugTimeService_->GetDebugTime() + SlidersSpan());
    gameStateMachine_->RebootGame();
}

void DebugTabTime::ResetTime() {
    // Without an offset the method leaves before the save, which spares a pointless reboot.
    if (debugTimeService_->GetDebugTime() == engine::TimeSpan()) {
        return;
    }
    input_->SetInputChanged(false);
    // An empty span is the mark for no offset that Setup, the preview and the check above compare
    // against.
    debugTimeService_->SaveDebugTime(engine::TimeSpan());
    gameStateMachine_->RebootGame();
}

}  // namespace game::debugpanel

#endif
