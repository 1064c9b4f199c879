/*
 * Shows how far a timed action has come by reading the clock anew each frame instead of adding up
 * frame times, so skipped frames cause no drift. Setup stores the start and duration and draws at
 * once; Update then repeats the drawing. The services must be injected first, since Refresh does
 * nothing without a clock.
 */
#include "ui/controls/TimedActionProgress.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/utils/TimeHelper.h"

namespace game {

void TimedActionProgress::Describe(engine::Schema<TimedActionProgress>& s) {
    s.Field("progressBar", &TimedActionProgress::progressBar);
    s.Field("timeLeftText", &TimedActionProgress::timeLeftText);
}

void TimedActionProgress::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &TimedActionProgress::Construct);
}

void TimedActionProgress::Construct(ITimeService& timeService,
                                    ILocalizationService& localizationService) {
    timeService_ = &timeService;
    localizationService_ = &localizationService;
}

void TimedActionProgress::Setup(engine::DateTime startTime, int durationInSeconds) {
    startTime_ = startTime;
    durationInSeconds_ = durationInSeconds;
    isCompleted_ = false;
    isSetUp_ = true;
    // If the time is already up, this raises OnProgressCompleted before Setup returns, so
    // listeners subscribe beforehand.
    Refresh(true);
}

void TimedActionProgress::Update() {
    // Before Setup the duration is 0, which Refresh would report as completed.
    if (isSetUp_) {
        Refresh(false);
    }
}

void TimedActionProgress::Refresh(bool direct) {
    if (timeService_ == nullptr) {
        return;
    }
    // The cast drops part seconds: 9.9 s into a 10 s action counts as 9, leaving 1.
    const auto elapsed = static_cast<int>((timeService_->Now() - startTime_).TotalSeconds());
    const int remaining = durationInSeconds_ - elapsed;
    // A duration of 0 has nothing left to wait for: a full bar.
    const float fraction =
        durationInSeconds_ > 0
            ? 1.0F - static_cast<float>(remaining) / static_cast<float>(durationInSeconds_)
            : 1.0F;
    if (ProgressBar* bar = progressBar.Get()) {
        if (direct) {
            bar->DirectValue(fraction);
        } else {
            bar->SetValue(fraction);
        }
    }
    if (engine::Text* text = timeLeftText.Get()) {
        text->SetText(remaining < 0 || localizationService_ == nullptr
                          ? std::string("0")
                          : Helper::Time().SecondsToFormattedTime(remaining, *localizationService_,
                                                                  false, true));
    }
    // A frame may step past the last second; the end is reported all the same.
    if (remaining <= 0 && !isCompleted_) {
        // Set before the event, so a listener may call Setup for the next action and its cleared
        // flag survives.
        isCompleted_ = true;
        OnProgressCompleted.Raise();
    }
}

}  // namespace game
