#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "debug/panel/DebugTab.h"
#include "debug/panel/RaceEventOverrides.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {
class ILocalizationService;
class IRaceEventFacade;
}  // namespace game

namespace game::debugpanel {

// The panel's race page: the race's state and its lengths, which a tester may override. The
// overrides are stored and pushed into the race again at every initialisation of it, until the
// reset clears them. Lengths out of order are corrected at once, by whole hours.
class DebugTabEvents final : public DebugTab {
public:
    static constexpr std::int64_t kMinute = 60;
    static constexpr const char* MAX_RESOURCES_FORMAT = "MAX RESOURCES {0}";

    engine::Ref<engine::Text> stateText;  // set in the template
    engine::Ref<engine::Text> valuesCheckText;
    engine::Ref<engine::Text> raceEventIterationDurationText;
    engine::Ref<engine::Slider> raceEventIterationHoursSlider;
    engine::Ref<engine::Text> raceEventDurationText;
    engine::Ref<engine::Slider> raceEventDurationHoursSlider;
    engine::Ref<engine::Slider> raceEventDurationMinutesSlider;
    engine::Ref<engine::Text> raceEventJoinAvailabilityDurationText;
    engine::Ref<engine::Slider> raceEventJoinAvailabilityDurationHoursSlider;
    engine::Ref<engine::Slider> raceEventJoinAvailabilityDurationMinutesSlider;
    engine::Ref<engine::Text> raceEventMaxResourcesText;
    engine::Ref<engine::Slider> raceEventMaxResourcesSlider;
    engine::Ref<Button> resetButton;

    static void Describe(engine::Schema<DebugTabEvents>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Without a race (a scene or build that has none) the page shows and changes nothing.
    void ConstructEvents(std::vector<IRaceEventFacade*> raceFacade,
                         ILocalizationService& localization);

    void HandleRaceInit();
    void ResetSliders();
    void UpdateTexts();
    void UpdateResetButtonVisibility();
    void OnReset();
    void HandleRaceEventIterationSliderValueChanged(float value);
    void HandleRaceEventDurationSliderValueChanged(float value);
    void HandleJoinAvailabilityDurationSliderValueChanged(float value);
    void HandleRaceEventMaxResourcesSliderValueChanged(float value);

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    void ResetIterationSlider();
    void ResetDurationSliders();
    void ResetJoinAvailabilitySliders();

    IRaceEventFacade* race_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    std::optional<RaceEventOverrides> overrides_;
    engine::ScopedSubscription initialized_;
    std::vector<engine::ScopedSubscription> controls_;
};

}  // namespace game::debugpanel

#endif
