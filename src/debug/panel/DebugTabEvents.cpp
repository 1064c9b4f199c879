#include "debug/panel/DebugTabEvents.h"

#if ASHCAMP_DEBUG_TOOLS

#include <algorithm>
#include <cmath>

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

float SliderValue(const engine::Ref<engine::Slider>& slider) {
    const engine::Slider* control = slider.Get();
    return control != nullptr ? control->Value() : 0.0F;
}

void SetQuietly(const engine::Ref<engine::Slider>& slider, std::int64_t value) {
    if (engine::Slider* control = slider.Get()) {
        control->SetValueWithoutNotify(static_cast<float>(value));
    }
}

std::string TwoDigits(float value) {
    const int whole = static_cast<int>(value);
    return (whole >= 0 && whole < 10 ? "0" : "") + std::to_string(whole);
}

void Write(const engine::Ref<engine::Text>& target, const std::string& text) {
    if (engine::Text* label = target.Get()) {
        label->SetText(text);
    }
}

std::int64_t HoursAndMinutes(const engine::Ref<engine::Slider>& hours,
                             const engine::Ref<engine::Slider>& minutes) {
    return static_cast<std::int64_t>(SliderValue(hours)) * DebugTabEvents::kHour +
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

std::int64_t DebugTabEvents::CorrectedIteration(std::int64_t iteration, std::int64_t event,
                                                std::int64_t join) {
    if (event + join < iteration) {
        return iteration;
    }
    const std::int64_t hours = (event + join - iteration) / kHour + 1;
    return iteration + hours * kHour;
}

std::int64_t DebugTabEvents::CorrectedLength(std::int64_t length, std::int64_t other,
                                             std::int64_t iteration) {
    if (length + other < iteration) {
        return length;
    }
    const std::int64_t hours = (length + other - iteration) / kHour + 1;
    return std::max<std::int64_t>(length - hours * kHour, 0);
}

void DebugTabEvents::InjectFrom(engine::IInstantiator& instantiator) {
    DebugTab::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugTabEvents::ConstructEvents);
}

void DebugTabEvents::ConstructEvents(std::vector<IRaceEventFacade*> raceFacade,
                                     ILocalizationService& localization) {
    race_ = raceFacade.empty() ? nullptr : raceFacade.front();
    localization_ = &localization;
    if (race_ == nullptr) {
        return;
    }
    HandleRaceInit();
    initialized_ = engine::ScopedSubscription(race_->OnInitialized(), [this] { HandleRaceInit(); });
}

template <typename F>
void DebugTabEvents::Store(F&& change) {
    const auto record = SaveDataService()->LoadData<DebugSaveData>();
    change(*record);
    SaveDataService()->SaveData(record);
}

void DebugTabEvents::HandleRaceInit() {
    LoadDebugData();
    ResetSliders();
    SetQuietly(raceEventMaxResourcesSlider, race_->Progress().MaxResources());
    isValuesCorrect_ = true;
}

// 0 is no override.
void DebugTabEvents::LoadDebugData() {
    const auto record = SaveDataService()->LoadData<DebugSaveData>();
    IRaceEventTimeService& time = race_->Time();
    if (record->raceEventIterationDuration != 0) {
        time.ForceSetEventIterationDuration(record->raceEventIterationDuration);
    }
    if (record->raceEventDuration != 0) {
        time.ForceSetEventDuration(record->raceEventDuration);
    }
    if (record->raceEventJoinAvailabilityDuration != 0) {
        time.ForceSetEventJoinAvailabilityDuration(record->raceEventJoinAvailabilityDuration);
    }
    if (record->raceEventMaxResources != 0) {
        race_->Progress().ForceSetEventMaxResources(record->raceEventMaxResources);
    }
}

// Quietly: a reset must not store the values it shows.
void DebugTabEvents::ResetSliders() {
    ResetIterationSlider();
    ResetDurationSliders();
    ResetJoinAvailabilitySliders();
}

void DebugTabEvents::ResetIterationSlider() {
    SetQuietly(raceEventIterationHoursSlider, race_->Time().IterationDuration() / kHour);
}

void DebugTabEvents::ResetDurationSliders() {
    const std::int64_t length = race_->Time().EventDuration();
    SetQuietly(raceEventDurationHoursSlider, length / kHour);
    SetQuietly(raceEventDurationMinutesSlider, length % kHour / kMinute);
}

void DebugTabEvents::ResetJoinAvailabilitySliders() {
    const std::int64_t length = race_->Time().JoinAvailabilityDuration();
    SetQuietly(raceEventJoinAvailabilityDurationHoursSlider, length / kHour);
    SetQuietly(raceEventJoinAvailabilityDurationMinutesSlider, length % kHour / kMinute);
}

bool DebugTabEvents::UpdateValuesCheckState() {
    const IRaceEventTimeService& time = race_->Time();
    isValuesCorrect_ =
        time.EventDuration() + time.JoinAvailabilityDuration() < time.IterationDuration();
    return isValuesCorrect_;
}

void DebugTabEvents::Subscribe() {
    DebugTab::Subscribe();
    if (race_ == nullptr) {
        return;
    }
    const auto on = [this](const engine::Ref<engine::Slider>& slider,
                           void (DebugTabEvents::*handler)(float)) {
        if (engine::Slider* control = slider.Get()) {
            controls_.emplace_back(control->OnValueChanged,
                                   [this, handler](float value) { (this->*handler)(value); });
        }
    };
    on(raceEventIterationHoursSlider, &DebugTabEvents::HandleRaceEventIterationSliderValueChanged);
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
    controls_.clear();
    if (race_ != nullptr && SaveDataService() != nullptr) {
        Store([](DebugSaveData&) {});
    }
    DebugTab::Unsubscribe();
}

void DebugTabEvents::HandleRaceEventIterationSliderValueChanged(float value) {
    IRaceEventTimeService& time = race_->Time();
    std::int64_t seconds = static_cast<std::int64_t>(value) * kHour;
    time.ForceSetEventIterationDuration(seconds);
    if (!UpdateValuesCheckState()) {
        seconds =
            CorrectedIteration(seconds, time.EventDuration(), time.JoinAvailabilityDuration());
        time.ForceSetEventIterationDuration(seconds);
        ResetIterationSlider();
        UpdateValuesCheckState();
    }
    Store(
        [seconds](DebugSaveData& r) { r.raceEventIterationDuration = static_cast<int>(seconds); });
}

void DebugTabEvents::HandleRaceEventDurationSliderValueChanged(float) {
    IRaceEventTimeService& time = race_->Time();
    std::int64_t seconds =
        HoursAndMinutes(raceEventDurationHoursSlider, raceEventDurationMinutesSlider);
    time.ForceSetEventDuration(seconds);
    if (!UpdateValuesCheckState()) {
        seconds =
            CorrectedLength(seconds, time.JoinAvailabilityDuration(), time.IterationDuration());
        time.ForceSetEventDuration(seconds);
        ResetDurationSliders();
        UpdateValuesCheckState();
    }
    Store([seconds](DebugSaveData& r) { r.raceEventDuration = static_cast<int>(seconds); });
}

void DebugTabEvents::HandleJoinAvailabilityDurationSliderValueChanged(float) {
    IRaceEventTimeService& time = race_->Time();
    std::int64_t seconds = HoursAndMinutes(raceEventJoinAvailabilityDurationHoursSlider,
                                           raceEventJoinAvailabilityDurationMinutesSlider);
    time.ForceSetEventJoinAvailabilityDuration(seconds);
    if (!UpdateValuesCheckState()) {
        seconds = CorrectedLength(seconds, time.EventDuration(), time.IterationDuration());
        time.ForceSetEventJoinAvailabilityDuration(seconds);
        ResetJoinAvailabilitySliders();
        UpdateValuesCheckState();
    }
    Store([seconds](DebugSaveData& r) {
        r.raceEventJoinAvailabilityDuration = static_cast<int>(seconds);
    });
}

void DebugTabEvents::HandleRaceEventMaxResourcesSliderValueChanged(float value) {
    const int maxResources = static_cast<int>(value);
    race_->Progress().ForceSetEventMaxResources(maxResources);
    Store([maxResources](DebugSaveData& r) { r.raceEventMaxResources = maxResources; });
}

bool DebugTabEvents::IsDataOverriddenByDebug() {
    const auto record = SaveDataService()->LoadData<DebugSaveData>();
    return record->raceEventIterationDuration != 0 || record->raceEventDuration != 0 ||
           record->raceEventJoinAvailabilityDuration != 0 || record->raceEventMaxResources != 0;
}

// The configured values return and the record holds no override.
void DebugTabEvents::OnReset() {
    IRaceEventTimeService& time = race_->Time();
    time.ResetEventIterationDuration();
    time.ResetEventDuration();
    time.ResetEventJoinAvailabilityDuration();
    race_->Progress().ResetEventMaxResources();
    ResetSliders();
    SetQuietly(raceEventMaxResourcesSlider, race_->Progress().MaxResources());
    Store([](DebugSaveData& r) {
        r.raceEventIterationDuration = 0;
        r.raceEventDuration = 0;
        r.raceEventJoinAvailabilityDuration = 0;
        r.raceEventMaxResources = 0;
    });
    if (Button* reset = resetButton.Get()) {
        reset->gameObject()->SetActive(false);
    }
}

void DebugTabEvents::Update() {
    DebugTab::Update();
    if (race_ == nullptr) {
        return;
    }
    UpdateTexts();
    UpdateResetButtonVisibility();
}

void DebugTabEvents::UpdateResetButtonVisibility() {
    if (Button* reset = resetButton.Get()) {
        reset->gameObject()->SetActive(IsDataOverriddenByDebug());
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
    Write(valuesCheckText,
          duration(time.EventDuration()) + " + " + duration(time.JoinAvailabilityDuration()) +
              " < " +
              engine::FormatRoundTrip(static_cast<double>(time.IterationDuration()) /
                                      static_cast<double>(kHour)) +
              "h");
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
