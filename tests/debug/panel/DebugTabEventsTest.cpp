/*
 * Drives the race page through its sliders and reset button in a UI scene, with doubles for the
 * race, the saves and the texts. A slider change passes through the page into the race and the
 * stored record, and a corrected length comes back to the slider. The reset button appears only on
 * a later frame, while the race's initialised event puts stored overrides back. Sliders work in
 * hours and minutes, the race and the record in seconds.
 */
#include <gtest/gtest.h>

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <vector>

#include "debug/panel/DebugTabEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/WorldFrames.h"
#include "tests/debug/panel/FakeRace.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"

namespace game::debugpanel {
namespace {

constexpr std::int64_t kHours = 3600;

// The race page over a race of 24 h iterations, 20 h races and a 3 h join window.
class DebugTabEventsTest : public testing::UiFixture {
protected:
    DebugTabEventsTest() {
        page = scene.AddRect("EventsTab").gameObject()->AddComponent<DebugTabEvents>();
        engine::GameObject& object = *page->gameObject();
        // Each slider is a child of the page and moves in whole steps from 0 to the given top.
        const auto slider = [&](const char* name, float top) {
            auto* made = scene.AddRect(name, object.GetComponent<engine::RectTransform>())
                             .gameObject()
                             ->AddComponent<engine::Slider>();
            made->wholeNumbers = true;
            made->SetRange(0.0F, top);
            return engine::Ref<engine::Slider>(made);
        };
        page->raceEventIterationHoursSlider = slider("Iteration", 336);
        page->raceEventDurationHoursSlider = slider("DurationHours", 336);
        page->raceEventDurationMinutesSlider = slider("DurationMinutes", 59);
        page->raceEventJoinAvailabilityDurationHoursSlider = slider("JoinHours", 336);
        page->raceEventJoinAvailabilityDurationMinutesSlider = slider("JoinMinutes", 59);
        page->raceEventMaxResourcesSlider = slider("MaxResources", 10000);
        page->raceEventMaxResourcesText = engine::Ref<engine::Text>(
            scene.AddRect("MaxText", object.GetComponent<engine::RectTransform>())
                .gameObject()
                ->AddComponent<engine::Text>());
        page->resetButton =
            engine::Ref<Button>(scene.AddRect("Reset", object.GetComponent<engine::RectTransform>())
                                    .gameObject()
                                    ->AddComponent<Button>());
        // The page is inactive while it receives its services and is activated afterwards, so it
        // opens with its sliders, button and services all in place.
        object.SetActive(false);
        page->Construct(saves, ui, sounds);
        page->ConstructEvents({&race}, texts);
        object.SetActive(true);
    }
    // The page saves its record as it closes: before the doubles go.
    ~DebugTabEventsTest() override { page->gameObject()->SetActive(false); }
    DebugSaveData& Stored() { return *saves.LoadData<DebugSaveData>(); }
    void Frame() { test_support::StepWorld(scene.GetWorld(), 1.0F / 60.0F); }
    bool ResetShown() const { return page->resetButton->gameObject()->ActiveSelf(); }

    test_support::FakeRaceFacade race;
    test_support::FakeSaveDataService saves;
    test_support::FakeLocalization texts;
    DebugTabEvents* page = nullptr;
};

TEST_F(DebugTabEventsTest, SlidersOutOfOrderReturnAtOnceToLengthsThatFit) {
    // Nothing has been set yet: opening the page already moved the slider to the race's own
    // length.
    EXPECT_EQ(page->raceEventIterationHoursSlider->Value(), 24.0F);
    // 23 h only equals the 20 h race plus the 3 h join window, so it goes back to 24 h. No frame
    // runs in between; the correction happens within the call.
    page->raceEventIterationHoursSlider->SetValue(23.0F);
    EXPECT_EQ(page->raceEventIterationHoursSlider->Value(), 24.0F);
    EXPECT_EQ(race.time.iteration, 24 * kHours);

    // 22 h and 21 h do not fit with the 3 h window below 24 h, so the slider ends at 20.
    page->raceEventDurationHoursSlider->SetValue(22.0F);
    EXPECT_EQ(page->raceEventDurationHoursSlider->Value(), 20.0F);
    EXPECT_EQ(race.time.event, 20 * kHours);
    EXPECT_EQ(Stored().raceEventDuration, 20 * kHours);
}

// No override: no reset; a change shows it at the next frame; the reset stores no override and
// leaves exactly the configured values.
TEST_F(DebugTabEventsTest, TheResetShowsOnlyWhileAnOverrideIsStored) {
    Frame();
    EXPECT_FALSE(ResetShown());
    page->raceEventMaxResourcesSlider->SetValue(800.0F);
    EXPECT_EQ(race.progress.max, 800);
    EXPECT_EQ(Stored().raceEventMaxResources, 800);
    // The race and the record held 800 before this frame. They are checked again after it because
    // the page's own update must not change them; only the button waits for it.
    Frame();
    EXPECT_EQ(race.progress.max, 800);
    EXPECT_EQ(Stored().raceEventMaxResources, 800);
    EXPECT_TRUE(ResetShown());
    EXPECT_EQ(page->raceEventMaxResourcesText->GetText(), "MAX RESOURCES <color=green>800</color>");

    // The configured length gets 30 minutes so that the reset has to restore both duration
    // sliders, not just the hours.
    race.time.configuredEvent = 20 * kHours + 30 * 60;
    page->raceEventDurationHoursSlider->SetValue(10.0F);
    page->resetButton->ForceClick();
    // Hidden by the click itself, with no frame in between.
    EXPECT_FALSE(ResetShown());
    EXPECT_EQ(race.time.event, 20 * kHours + 30 * 60);
    EXPECT_EQ(race.progress.max, 500);
    // Moving the sliders back must not count as a new choice: a stored 20 h 30 min would be an
    // override and bring the button back.
    EXPECT_EQ(page->raceEventDurationMinutesSlider->Value(), 30.0F);
    EXPECT_EQ(Stored().raceEventDuration, 0) << "the reset's sliders store nothing";
    EXPECT_EQ(Stored().raceEventMaxResources, 0);
    Frame();
    EXPECT_FALSE(ResetShown());
}

// Stored overrides go into the race again each time it initialises.
TEST_F(DebugTabEventsTest, StoredOverridesApplyAgainWhenTheRaceInitialises) {
    page->raceEventJoinAvailabilityDurationHoursSlider->SetValue(2.0F);
    // Puts the race back to its configured 3 h, as after a fresh start, so the 2 h checked below
    // can only come from the stored override.
    race.time.join = race.time.configuredJoin;
    race.initialized.Raise();
    EXPECT_EQ(race.time.join, 2 * kHours);
    EXPECT_EQ(page->raceEventJoinAvailabilityDurationHoursSlider->Value(), 2.0F);
}

}  // namespace
}  // namespace game::debugpanel

#endif
