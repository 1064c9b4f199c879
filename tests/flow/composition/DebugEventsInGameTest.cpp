/*
 * Moves the race sliders on a debug page of a booted game and reads the outcome through the race's
 * own time and progress services. The single test runs as one chain: note the race's own values,
 * override them, reboot, check that they hold, reset, check that the noted values are back. Each
 * step rests on the state the step before it left.
 */
#include <gtest/gtest.h>

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <cstdint>

#include "debug/panel/DebugTabEvents.h"
#include "debug/panel/RaceEventOverrides.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "foundation/states/IGameStateMachine.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventProgressService.h"
#include "liveops/race/IRaceEventTimeService.h"
#include "tests/flow/composition/DebugPanelSession.h"

// The panel's race page over the camp's own race: what a tester sets reaches the race, holds
// after a reboot and goes with the reset.
namespace game {
namespace debug_events_in_game {

using debugpanel::DebugTabEvents;
using debugpanel::RaceEventOverrides;

constexpr std::int64_t kHour = RaceEventOverrides::kHour;

class DebugEventsInGame : public panel_test::DebugPanelSession {
protected:
    DebugTabEvents& OpenEvents() {
        OpenPanel();
        auto* page = panel->GetComponentInChildren<DebugTabEvents>(true);
        EXPECT_NE(page, nullptr);
        page->ForceClick();
        Frames(2);
        return *page;
    }
    IRaceEventTimeService& Time() { return Project<IRaceEventFacade>().Time(); }
    IRaceEventProgressService& Progress() { return Project<IRaceEventFacade>().Progress(); }
    bool ResetShown(const DebugTabEvents& page) {
        return page.resetButton->gameObject()->ActiveSelf();
    }
};

TEST_F(DebugEventsInGame, AnOverrideReachesTheRaceHoldsAfterARebootAndLastsUntilReset) {
    ASSERT_NO_FATAL_FAILURE(Boot(1));
    // Both values are read before any slider moves, since the reset is compared with them at the
    // end. A maximum over 1 keeps its half above zero and different from the original: 5 gives 2.
    const std::int64_t iteration = Time().IterationDuration();
    const int maxResources = Progress().MaxResources();
    ASSERT_GT(iteration, 0);
    ASSERT_GT(maxResources, 1);
    DebugTabEvents* page = &OpenEvents();
    EXPECT_FALSE(ResetShown(*page));

    // Whole hours, and more than the race's own length even when the division drops a part hour:
    // 72 hours give 96.
    const std::int64_t longer = iteration / kHour + 24;
    page->raceEventIterationHoursSlider->SetValue(static_cast<float>(longer));
    page->raceEventMaxResourcesSlider->SetValue(static_cast<float>(maxResources / 2));
    EXPECT_EQ(Time().IterationDuration(), longer * kHour);
    EXPECT_EQ(Progress().MaxResources(), maxResources / 2);
    Frames(1);
    EXPECT_TRUE(ResetShown(*page));

    Project<IGameStateMachine>().RebootGame();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    ASSERT_NO_FATAL_FAILURE(Find());
    EXPECT_EQ(Time().IterationDuration(), longer * kHour) << "applied again after the reboot";
    EXPECT_EQ(Progress().MaxResources(), maxResources / 2);
    // The page is fetched anew, so the pointer from before the reboot is not used again.
    page = &OpenEvents();
    EXPECT_EQ(page->raceEventIterationHoursSlider->Value(), static_cast<float>(longer));
    EXPECT_TRUE(ResetShown(*page));

    page->resetButton->ForceClick();
    EXPECT_EQ(Time().IterationDuration(), iteration);
    EXPECT_EQ(Progress().MaxResources(), maxResources);
    // A stored zero goes with the race's own value, as the two checks above show.
    EXPECT_EQ(Stored().raceEventIterationDuration, 0);
    EXPECT_EQ(Stored().raceEventMaxResources, 0);
    Frames(1);
    EXPECT_FALSE(ResetShown(*page));
}

}  // namespace debug_events_in_game
}  // namespace game

#endif
