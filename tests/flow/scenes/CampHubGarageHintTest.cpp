#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "hub/dialogs/SmallWidgetsDialog.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/triggers/ConditionalAreaTrigger.h"

namespace game {
namespace {

constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";

// The shipped camp's hint before the garage, which waits for the garage door to be open.
class CampHubGarageHint : public session_test::HubStage {
protected:
    engine::Vector3 AreaCentre() {
        auto* area = Named<ConditionalAreaTrigger>("GarageArea");
        EXPECT_NE(area, nullptr) << "the camp has an area before the garage";
        return area != nullptr ? area->transform()->Position() : engine::Vector3{};
    }
    // The garage's widget of the small-widgets dialog is what the player sees.
    bool GarageHintShows() {
        auto* widget = Named<engine::Transform>("WidgetGarage");
        return widget != nullptr && widget->gameObject()->ActiveInHierarchy();
    }
    std::string GarageHintText() {
        auto* widget = Named<engine::Transform>("WidgetGarage");
        const auto* text = widget != nullptr
                               ? widget->gameObject()->GetComponentInChildren<engine::Text>(true)
                               : nullptr;
        return text != nullptr ? text->GetText() : std::string();
    }
    void Away() { Stand(AreaCentre() + engine::Vector3{0.0F, 0.0F, 8.0F}); }
};

// Before the door is repaired the area shows nothing; repairing it with the player standing
// there shows the garage's hint at once, and it goes and comes back as the player leaves and
// returns.
TEST_F(CampHubGarageHint, TheHintShowsTheMomentTheDoorOpensWithThePlayerBeforeIt) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    Stand(AreaCentre());
    Frames(10);
    EXPECT_FALSE(GarageHintShows()) << "the door is still broken";

    Objective* current = Project<IObjectiveSystem>().GetCurrentObjective();
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(current->Id(), kDoorObjective);
    current->CompleteObjective();
    Frames(2);
    ASSERT_TRUE(GarageHintShows()) << "shown without stepping out and in";
    EXPECT_EQ(GarageHintText(), "The mechanic works on your truck here");
    EXPECT_EQ(Named<SmallWidgetsDialog>("SmallWidgetsDialog")->ShownType(), WidgetType::Garage);

    Away();
    EXPECT_FALSE(GarageHintShows()) << "closed once the player left";
    Stand(AreaCentre());
    EXPECT_TRUE(GarageHintShows()) << "back on the next visit";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "SmallWidgets"));
}

// A camp whose door was opened in an earlier run shows the hint as soon as the player steps in.
TEST_F(CampHubGarageHint, ALaterVisitShowsTheHintOnEntering) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    Away();
    EXPECT_FALSE(GarageHintShows());
    Stand(AreaCentre());
    ASSERT_TRUE(GarageHintShows());
    EXPECT_EQ(GarageHintText(), "The mechanic works on your truck here");
}

}  // namespace
}  // namespace game
