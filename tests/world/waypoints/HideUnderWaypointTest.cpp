/*
 * Tests an interface element that dims while a visible waypoint marker covers it and returns to
 * full alpha afterwards. The fixture places a button at a known marker position and gives the
 * component the config service and the waypoint provider from the base fixture. Tests add, move or
 * remove markers or the button, run the world long enough for the fade, and read the button's
 * alpha.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/world/waypoints/WaypointsFixture.h"
#include "world/waypoints/HideUnderWaypoint.h"

namespace game::waypoints_test {
namespace {

// The inventory button sits where a marker of a target straight behind lands (70, 380).
class HideUnderWaypointTest : public WaypointsFixture {
protected:
    HideUnderWaypointTest() {
        auto dormant = world.Dormant();
        engine::GameObject* object = world.CreateGameObject("InventoryButton");
        auto* rect = object->AddComponent<engine::RectTransform>();
        // The marker at (70, 380) is 30 and 20 units away from the button's position, within half
        // its size of 50 on both axes.
        rect->SetSizeDelta({100.0F, 100.0F});
        rect->SetPosition({100.0F, 400.0F, 0.0F});
        button = object->AddComponent<engine::CanvasGroup>();
        auto* hide = object->AddComponent<HideUnderWaypoint>();
        hide->canvasGroup = button;
        hide->transformToCheck = rect;
        // Called last, once the group to dim and the rectangle to check are set, and while the
        // dormant guard still holds.
        hide->Construct(configs.service, provider);
        buttonRect = rect;
    }

    engine::CanvasGroup* button = nullptr;
    engine::RectTransform* buttonRect = nullptr;
};

TEST_F(HideUnderWaypointTest, AnElementUnderAVisibleMarkerDimsAndComesBack) {
    for (const bool disabledRemotely : {false, true}) {
        SCOPED_TRACE(disabledRemotely);
        // The switch is set before the marker appears. With the fade disabled remotely the covered
        // button has to stay at 1.
        configs.service.RemoteGameConfig().disableUiFadeByWaypoints = disabledRemotely;
        manager->AddWaypoint("door", &TargetBehind(), WaypointType::Objective, nullptr, false);
        Run(0.2F);
        EXPECT_NEAR(button->Alpha(), disabledRemotely ? 1.0F : HideUnderWaypoint::FADE_VALUE, 1e-4F)
            << "within 0.15 s and a step";
        manager->RemoveWaypoint("door", false);
        // Lets the button come back fully, so the second pass starts from alpha 1.
        Run(0.2F);
        EXPECT_NEAR(button->Alpha(), 1.0F, 1e-4F);
    }
}

TEST_F(HideUnderWaypointTest, AMarkerElsewhereOrFadedOutLeavesTheElementAlone) {
    manager->AddWaypoint("east", &TargetAt({100.0F, 0.0F, 10.0F}), WaypointType::Simple, nullptr,
                         false);
    manager->AddWaypoint("ahead", &TargetAt({0.0F, 0.0F, 10.0F}), WaypointType::Simple, nullptr,
                         false);
    // Longer than the other runs, to let the marker of the target ahead fade out before it is
    // moved over the button.
    Run(0.6F);
    EXPECT_NEAR(button->Alpha(), 1.0F, 1e-4F);
    // Over the button, but faded out: its target is on screen.
    TrackerOf("ahead")->transform()->SetPosition({100.0F, 400.0F, 0.0F});
    // A dimming would have ended within this time, so an alpha of 1 shows that the faded marker
    // was ignored.
    Run(0.2F);
    EXPECT_NEAR(button->Alpha(), 1.0F, 1e-4F);
}

// The element's rectangle is worked out once per look over all the markers, and again for
// the next look.
TEST_F(HideUnderWaypointTest, AnyOfSeveralMarkersCoversTheElementUntilItMovesAway) {
    // The east marker is present in all three cases; what changes is whether a covering one joins
    // it and which is added first. The result must not depend on that order.
    const struct {
        const char* markers;
        bool eastFirst;
        bool behind;
        bool dimmed;
    } cases[] = {
        {"the covering one first", false, true, true},
        {"the covering one after another", true, true, true},
        {"none covering", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markers);
        // Undoes the move made at the end of the case before.
        buttonRect->SetPosition({100.0F, 400.0F, 0.0F});
        if (c.eastFirst) {
            manager->AddWaypoint("east", &TargetAt({100.0F, 0.0F, 10.0F}), WaypointType::Simple,
                                 nullptr, false);
        }
        if (c.behind) {
            manager->AddWaypoint("behind", &TargetBehind(), WaypointType::Simple, nullptr, false);
        }
        if (!c.eastFirst) {
            manager->AddWaypoint("east", &TargetAt({100.0F, 0.0F, 10.0F}), WaypointType::Simple,
                                 nullptr, false);
        }
        Run(0.2F);
        EXPECT_NEAR(button->Alpha(), c.dimmed ? HideUnderWaypoint::FADE_VALUE : 1.0F, 1e-4F);
        // The markers stay where they are and the button moves, so its rectangle must be worked
        // out afresh for the alpha to return.
        buttonRect->SetPosition({960.0F, 540.0F, 0.0F});
        Run(0.2F);
        EXPECT_NEAR(button->Alpha(), 1.0F, 1e-4F) << "moved away from every marker";
        manager->RemoveWaypoint("east", false);
        // Also called in the last case, where no such waypoint was added.
        manager->RemoveWaypoint("behind", false);
        Run(0.2F);
    }
}

}  // namespace
}  // namespace game::waypoints_test
