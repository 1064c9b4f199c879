/*
 * Shows a countdown as text and a fill, reading data that is counted down elsewhere. Setup takes a
 * pointer to it: before OnInit the pointer is parked, afterwards Apply uses it at once and
 * switches the object on or off. Process reads the same data on each call, so it must stay alive
 * while it is held here.
 */
#include "player/behaviour/TimerWidget.h"

#include <cmath>
#include <cstdint>

#include "engine/format/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"

namespace game {

void TimerWidget::Describe(engine::Schema<TimerWidget>& s) {
    s.Field("timerText", &TimerWidget::timerText);
    s.Field("timerImage", &TimerWidget::timerImage);
}

void TimerWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TimerWidget::Construct);
}

std::string TimerWidget::FormatTime(float secondsLeft, const std::string& minuteUnit,
                                    const std::string& secondUnit) {
    // Rounding up keeps a second on display until the time is really up: 0.2 gives 1, and 75.3
    // gives 76, which is split into 1 minute and 16 seconds.
    const auto whole = static_cast<std::int64_t>(std::ceil(secondsLeft));
    // Minutes wrap at 60, as no hours are shown: 3700 seconds are 61 minutes and 40 seconds, and
    // the 61 becomes 1.
    const std::int64_t minutes = (whole / 60) % 60;
    const std::int64_t seconds = whole % 60;
    const std::string prefix =
        minutes < 1 ? std::string() : engine::FormatInteger(minutes) + minuteUnit + " ";
    return prefix + engine::FormatInteger(seconds) + secondUnit;
}

void TimerWidget::Setup(const TimerData* timerData) {
    if (!initialized_) {
        // Null is a valid request to hide, so a separate flag has to tell it from no request at
        // all.
        setupPending_ = true;
        pendingData_ = timerData;
        return;
    }
    Apply(timerData);
}

void TimerWidget::OnInit() {
    initialized_ = true;
    if (setupPending_) {
        setupPending_ = false;
        Apply(pendingData_);
    }
}

void TimerWidget::Apply(const TimerData* timerData) {
    gameObject()->SetActive(timerData != nullptr && timerData->enabled);
    timerData_ = timerData;
}

void TimerWidget::Process() {
    if (!initialized_ || timerData_ == nullptr || !timerData_->enabled) {
        return;
    }
    if (timerData_->secondsLeft <= 0.0F) {
        Setup(nullptr);
        // Data is cleared by now, and the lines below would read through a null pointer.
        return;
    }
    engine::Text* text = timerText.Get();
    if (text != nullptr && localizationService_ != nullptr) {
        text->SetText(FormatTime(timerData_->secondsLeft,
                                 localizationService_->GetLocalizedString("MINUTE_SHORT"),
                                 localizationService_->GetLocalizedString("SECOND_SHORT")));
    }
    if (engine::Image* image = timerImage.Get()) {
        // A timer without a length shows full.
        image->SetFillAmount(timerData_->secondsOverall > 0.0F
                                 ? timerData_->secondsLeft / timerData_->secondsOverall
                                 : 1.0F);
    }
}

}  // namespace game
