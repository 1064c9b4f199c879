#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hub/dialogs/SmallWidgetsDialog.h"
#include "tests/hub/buildings/BuildingFixture.h"

namespace game {
namespace {

// The hint dialog with a bunker and a truck widget, over a door.
class SmallWidgetsDialogTest : public buildings_test::BuildingScene {
protected:
    SmallWidgetsDialogTest() : dialog(MakeDialog<SmallWidgetsDialog>("SmallWidgetsDialog")) {
        for (WidgetType type : {WidgetType::BunkerEntrance, WidgetType::Car}) {
            engine::GameObject* widget =
                scene.GetWorld().CreateGameObject("Widget", *dialog.transform());
            widget->SetActive(false);
            dialog.widgets.push_back({type, widget});
        }
        door = scene.GetWorld().CreateGameObject("Door")->transform();
    }
    bool Shown(std::size_t widget) const { return dialog.widgets[widget].widget->ActiveSelf(); }

    SmallWidgetsDialog& dialog;
    engine::Transform* door = nullptr;
};

// The asked kind's widget shows over the target, alone; a kind without a widget shows nothing
// and says so.
TEST_F(SmallWidgetsDialogTest, OnlyTheAskedKindsWidgetShowsAndAnUnknownKindShowsNothing) {
    dialog.Open(*door, {0.0F, 2.0F, 0.0F}, WidgetType::Car);
    EXPECT_TRUE(dialog.IsActive());
    EXPECT_EQ(dialog.Target(), door);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    dialog.Open(*door, {}, WidgetType::BunkerEntrance);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    dialog.Close();
    EXPECT_FALSE(dialog.IsActive());

    engine::LogCapture log;
    dialog.Open(*door, {}, WidgetType::TrainGates);
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no widget for type 8"));
}

// A number outside the kinds is refused with its own message and hides every widget shown.
TEST_F(SmallWidgetsDialogTest, AnUndefinedKindIsNotSupportedAndHidesEveryWidget) {
    dialog.Open(*door, {}, WidgetType::Car);
    engine::LogCapture log;
    dialog.Open(*door, {}, static_cast<WidgetType>(12));
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "widgetType type not supported in SmallWidgetsDialog"));
}

}  // namespace
}  // namespace game
