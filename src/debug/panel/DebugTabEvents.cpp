/*
 * Shows the race event's timings and resource cap on sliders and turns each slider move into an
 * override. Injection picks the race, builds the overrides object over its time and progress
 * services and the save service, applies it and fills the sliders. While the page is subscribed,
 * slider handlers write to the overrides, and the duration handlers then read the services back
 * into the sliders. Update redraws the labels and the reset button from the services and sliders.
 * Without a race, the handlers are not connected and Update does nothing, since both the race
 * pointer and the overrides are needed.
 */
#include "debug/panel/DebugTabEvents.h"

#if ASHCAMP_DEBUG_TOOLS

#include "engine/di/Instantiator.h"
#include "engine/format/NumberText.h"
#include "engine/format/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/TimeHelper.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventTimeService.h"

namespace game::debugpanel {

namespace {

// An unset slider reads as zero, so sums and labels built from it still work.
float SliderValue(const engine::Ref<engine::Slider>& slider) {
    const engine::Slider* control = slider.Get();
    return control != nullptr ? control->Value() : 0.0F;
}

// Skips the change event. The duration handlers write back to the very sliders that called them,
// so a notifying write here would enter the handler again.
void SetQuietly(const engine::Ref<engine::Slider>& slider, std::int64_t value) {
    if (engine::Slider* control = slider.Get()) {
        control->SetValueWithoutNotify(static_cast<float>(value));
    }
}

// Drops the fraction first, then pads: 7.9 gives "07" and 12 gives "12". A negative number gets no
// padding.
std::string TwoDigits(float value) {
    const int whole = static_cast<int>(value);
    return (whole >= 0 && whole < 10 ? "0" : "") + std::to_string(whole);
}

void Write(const engine::Ref<engine::Text>& target, const std::string& text) {
    if (engine::Text* label = target.Get()) {
        label->SetText(text);
    }
}

// Each slider is cut to a whole number before it is multiplied, so 2.9 hours and 30.5 minutes
// count as 2 hours and 30 minutes. The result is in seconds, the unit the race durations use.
std::int64_t HoursAndMinutes(const engine::Ref<engine::Slider>& hours,
                             const engine::Ref<engine::Slider>& minutes) {
    return static_cast<std::int64_t>(SliderValue(hours)) * RaceEventOverrides::kHour +
           static_cast<std::int64_t>(SliderValue(minutes)) * DebugTabEvents::kMinute;
}

}  // namespace

void DebugTabEvents::Describe(engine::Schema<DebugTabEvents>& s) {
    s.Base<DebugTab>();
    s.Field("stateText", &DebugTabEvents::stateText);
    s.Field("valuesCheckText", &DebugTabEvents::valuesCheckText);
    s.Field("raceEventIterationDurationText", &DebugTabEvents::raceEventIterationDurationText);
    s.Field("raceEventIterationHoursSlider", &DebugTabEvents::raceEventIterationHoursSlider);
    s.Field("raceEventDurationText", &DebugTabEvents::raceEventDurationText);
    s.Field("raceEventDurationHoursSlider", &DebugTabEvents::raceEventDurationHoursSlider);
    s.Field("raceEventDurationMinutesSlider", &DebugTabEvents::raceEventDurationMinutesSlider);
    s.Field("raceEventJoinAvailabilityDurationText",
            &DebugTabEvents::raceEventJoinAvailabilityDurationText);
    s.Field("raceEventJoinAvailabilityDurationHoursSlider",
            &DebugTabEvents::raceEventJoinAvailabilityDurationHoursSlider);
    s.Field("raceEventJoinAvailabilityDurationMinutesSlider",
            &DebugTabEvents::raceEventJoinAvailabilityDurationMinutesSlider);
    s.Field("raceEventMaxResourcesText", &DebugTabEvents::raceEventMaxResourcesText);
    s.Field("raceEventMaxResourcesSlider", &DebugTabEvents::raceEventMaxResourcesSlider);
    s.Field("resetButton", &DebugTabEvents::resetButton);
}

void DebugTabEvents::InjectFrom(engine::IInstantiator& instantiator) {
    DebugTab::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugTabEvents::ConstructEvents);
}

// The race arrives as a list, so having none is an empty list and not an error; only the first
// entry is used. With no race this returns before the overrides are made, which is why the other
// entry points test race_ before they touch either.
void DebugTabEvents::ConstructEvents(std::vector<IRaceEventFacade*> raceFacade,
                                     ILocalizationService& localization) {
    race_ = raceFacade.empty() ? nullptr : raceFacade.front();
    localization_ = &localization;
    if (race_ == nullptr) {
        return;
    }
    // Must come before HandleRaceInit, which dereferences the overrides.
    overrides_.emplace(race_->Time(), race_->Progress(), *SaveDataService());
    HandleRaceInit();
    // The direct call above fills the page at once; this subscription repeats the same work
    // whenever the race reports that it is initialised.
    initialized_ = engine::ScopedSubscription(race_->OnInitialized(), [this] { HandleRaceInit(); });
}

// The overrides go in before the services are read, so the sliders show the values as they stand
// after Apply.
void DebugTabEvents::HandleRaceInit() {
    overrides_->Apply();
    ResetSliders();
    SetQuietly(raceEventMaxResourcesSlider, race_->Progress().MaxResources());
}

// Quietly: a reset must not store the values it shows.
void DebugTabEvents::ResetSliders() {
    ResetIterationSlider();
    ResetDurationSliders();
    ResetJoinAvailabilitySliders();
}

void DebugTabEvents::ResetIterationSlider() {
    SetQuietly(raceEventIterationHoursSlider,
               race_->Time().IterationDuration() / RaceEventOverrides::kHour);
}

// Splits one length in seconds over two sliders: 9000 is 2 whole hours, and the remaining 1800
// seconds are 30 minutes. Seconds short of a full minute are not shown.
void DebugTabEvents::ResetDurationSliders() {
    const std::int64_t length = race_->Time().EventDuration();
    SetQuietly(raceEventDurationHoursSlider, length / RaceEventOverrides::kHour);
    SetQuietly(raceEventDurationMinutesSlider, length % RaceEventOverrides::kHour / kMinute);
}

void DebugTabEvents::ResetJoinAvailabilitySliders() {
    const std::int64_t length = race_->Time().JoinAvailabilityDuration();
    SetQuietly(raceEventJoinAvailabilityDurationHoursSlider, length / RaceEventOverrides::kHour);
    SetQuietly(raceEventJoinAvailabilityDurationMinutesSlider,
               length % RaceEventOverrides::kHour / kMinute);
}

void DebugTabEvents::Subscribe() {
    DebugTab::Subscribe();
    if (race_ == nullptr) {
        return;
    }
    // Connects one slider and skips it when unset. The inner lambda copies the handler pointer
    // because it outlives this local helper; the subscription is kept in controls_ until
    // Unsubscribe clears it.
    const auto on = [this](const engine::Ref<engine::Slider>& slider,
                           void (DebugTabEvents::*handler)(float)) {
        if (engine::Slider* control = slider.Get()) {
            controls_.emplace_back(control->OnValueChanged,
                                   [this, handler](float value) { (this->*handler)(value); });
        }
    };
    on(raceEventIterationHoursSlider, &DebugTabEvents::HandleRaceEventIterationSliderValueChanged);
    // The hours and minutes sliders share a handler, as a move of either changes the one combined
    // length.
    on(raceEventDurationHoursSlider, &DebugTabEvents::HandleRaceEventDurationSliderValueChanged);
    on(raceEventDurationMinutesSlider, &DebugTabEvents::HandleRaceEventDurationSliderValueChanged);
    on(raceEventJoinAvailabilityDurationHoursSlider,
       &DebugTabEvents::HandleJoinAvailabilityDurationSliderValueChanged);
    on(raceEventJoinAvailabilityDurationMinutesSlider,
       &DebugTabEvents::HandleJoinAvailabilityDurationSliderValueChanged);
    on(raceEventMaxResourcesSlider, &DebugTabEvents::HandleRaceEventMaxResourcesSliderValueChanged);
    if (Button* reset = resetButton.Get()) {
        controls_.emplace_back(reset->OnClick, [this] { OnReset(); });
    }
}

void DebugTabEvents::Unsubscribe() {
    // Drops the slider and button handlers before anything else is torn down; Subscribe fills the
    // list anew.
    controls_.clear();
    // As the record was when the page closed.
    if (race_ != nullptr) {
        SaveDataService()->SaveData(SaveDataService()->LoadData<DebugSaveData>());
    }
    DebugTab::Unsubscribe();
}

// Stores whole hours, so 5.7 is passed on as 5. The slider is then set from the time service and
// thus shows the duration in force, not the position it was dragged to.
void DebugTabEvents::HandleRaceEventIterationSliderValueChanged(float value) {
    overrides_->SetIteration(static_cast<std::int64_t>(value) * RaceEventOverrides::kHour);
    ResetIterationSlider();
}

// The value passed in is ignored: it belongs to only one of the two sliders, and the length needs
// both.
void DebugTabEvents::HandleRaceEventDurationSliderValueChanged(float) {
    overrides_->SetEventLength(
        HoursAndMinutes(raceEventDurationHoursSlider, raceEventDurationMinutesSlider));
    ResetDurationSliders();
}

void DebugTabEvents::HandleJoinAvailabilityDurationSliderValueChanged(float) {
    overrides_->SetJoinWindow(HoursAndMinutes(raceEventJoinAvailabilityDurationHoursSlider,
                                              raceEventJoinAvailabilityDurationMinutesSlider));
    ResetJoinAvailabilitySliders();
}

// The fraction is dropped, so 49.8 is passed on as 49. The slider is not written back here; the
// label shows the cap that the progress service reports.
void DebugTabEvents::HandleRaceEventMaxResourcesSliderValueChanged(float value) {
    overrides_->SetMaxResources(static_cast<int>(value));
}

// The configured values return and the record holds no override.
void DebugTabEvents::OnReset() {
    overrides_->Reset();
    ResetSliders();
    SetQuietly(raceEventMaxResourcesSlider, race_->Progress().MaxResources());
    // Hides the button at once; later updates set its visibility from IsOverridden.
    if (Button* reset = resetButton.Get()) {
        reset->gameObject()->SetActive(false);
    }
}

// Not the base's Update: that one marks the component as needing no updates.
void DebugTabEvents::Update() {
    if (race_ == nullptr) {
        return;
    }
    UpdateTexts();
    UpdateResetButtonVisibility();
}

// Runs on each update with a race, so the button appears after a slider move creates an override
// without the handlers having to show it.
void DebugTabEvents::UpdateResetButtonVisibility() {
    if (Button* reset = resetButton.Get()) {
        reset->gameObject()->SetActive(overrides_->IsOverridden());
    }
}

void DebugTabEvents::UpdateTexts() {
    IRaceEventTimeService& time = race_->Time();
    const auto timeText = [this](std::int64_t seconds) {
        return "<color=green>" +
               Helper::Time().SecondsToFormattedTime(static_cast<double>(seconds), *localization_,
                                                     false, false) +
               "</color>";
    };
    // Later checks replace earlier ones: a joined, active event wins over an open join window, and
    // the wait for the next chance to join is the fallback.
    std::string state = "CAN JOIN AFTER: " + timeText(time.GetIterationSecondsLeft());
    if (race_->CanJoin()) {
        state = "JOIN AVAILABLE FOR: " + timeText(time.GetJoinAvailabilitySecondsLeft());
    }
    if (race_->IsEventJoinedAndActive()) {
        state = "EVENT ENDS IN: " + timeText(time.GetEventSecondsLeft());
    }
    Write(stateText, state);
    const auto duration = [this](std::int64_t seconds) {
        return Extensions::ToFormattedString(
            engine::TimeSpan::FromSeconds(static_cast<double>(seconds)), *localization_);
    };
    // Prints the relation for the reader to judge: the "<" is fixed text and nothing is compared
    // here. The division is done in doubles to keep part hours, so an iteration of 5400 seconds
    // reads "1.5h".
    Write(valuesCheckText,
          duration(time.EventDuration()) + " + " + duration(time.JoinAvailabilityDuration()) +
              " < " +
              engine::FormatRoundTrip(static_cast<double>(time.IterationDuration()) /
                                      static_cast<double>(RaceEventOverrides::kHour)) +
              "h");
    // This label and the next two read the sliders, while the check line above reads the time
    // service.
    Write(raceEventIterationDurationText,
          "<color=green>" + TwoDigits(SliderValue(raceEventIterationHoursSlider)) + "h</color>");
    Write(raceEventDurationText,
          "<color=green>" + TwoDigits(SliderValue(raceEventDurationHoursSlider)) + "h " +
              TwoDigits(SliderValue(raceEventDurationMinutesSlider)) + "m</color>");
    Write(raceEventJoinAvailabilityDurationText,
          "<color=green>" + TwoDigits(SliderValue(raceEventJoinAvailabilityDurationHoursSlider)) +
              "h " + TwoDigits(SliderValue(raceEventJoinAvailabilityDurationMinutesSlider)) +
              "m</color>");
    Write(raceEventMaxResourcesText, "MAX RESOURCES <color=green>" +
                                         std::to_string(race_->Progress().MaxResources()) +
                                         "</color>");
}

}  // namespace game::debugpanel

#endif
