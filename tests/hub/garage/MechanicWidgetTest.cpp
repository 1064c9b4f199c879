/*
 * Checks when the mechanic's floating widget may be seen, where it sits and how it shrinks to an
 * edge pointer. The fixture binds its own objectives and clock into a sub-container, so a test
 * steers the widget by inserting into completed, raising the mechanic's arrival event or setting
 * ui.worldToUi. Each test builds a widget with Widget(), calls Setup on it with the mechanic's
 * transform and then advances frames before reading alpha and position. Scale changes are read
 * after Tweens, which gives them time to play out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/utils/Constants.h"
#include "hub/garage/GarageDialog.h"
#include "hub/garage/MechanicFloatingExpandingWidget.h"
#include "hub/npcs/NpcMechanicAnimations.h"
#include "support/FakeTimeService.h"
#include "tests/hub/garage/GarageSceneFixture.h"

namespace garage_test {
namespace {

// Objectives count as completed exactly when their guid is in done, so a test can unlock something
// midway by inserting it.
class Completed : public ICompletedObjectives {
public:
    bool IsObjectiveCompleted(const std::string& guid) override { return done.count(guid) > 0; }
    std::set<std::string> done;
};

// The mechanic's widget as its template lays it out, over a mechanic placed in the scene.
class MechanicWidget : public GarageScene {
protected:
    MechanicWidget() {
        // Bound by instance: the widget asks the very object the test goes on changing.
        widgetContainer->Bind<ICompletedObjectives>().To<Completed>().FromInstance(completed);
        widgetContainer->Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(
            rig.clock);
        widgetContainer->Build();
        // Held until the constructor returns, so it spans creating, injecting and registering both
        // objects.
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject* body = scene.GetWorld().CreateGameObject("Mechanic");
        mechanic = body->AddComponent<NpcMechanicAnimations>();
        widgetContainer->Instantiator().InjectGameObject(*body);
        engine::RectTransform& garageRect = scene.AddRect("GarageDialog");
        garage = garageRect.gameObject()->AddComponent<GarageDialog>();
        // The dialog starts inactive, so finding it active later proves that the button opened it.
        garageRect.gameObject()->SetActive(false);
        ui.Register(*garage);
    }
    // Builds a new widget on every call, with its fields filled in before injection. It does not
    // call Setup; the caller has to. Calling it twice leaves two widgets over the same mechanic.
    MechanicFloatingExpandingWidget& Widget() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("MechanicFloatingExpandingWidget");
        auto* widget = root.gameObject()->AddComponent<MechanicFloatingExpandingWidget>();
        widget->rectTransform = &root;
        widget->canvasGroup = root.gameObject()->AddComponent<engine::CanvasGroup>();
        widget->yOffset = 2.0F;
        widget->notification = &scene.AddRect("Notification", &root);
        widget->completedMechanicIcon = scene.AddRect("Completed", &root).gameObject();
        widget->arrowRectTransform = &scene.AddRect("Arrow", &root);
        widget->actionButton = scene.AddRect("Action", &root).gameObject()->AddComponent<Button>();
        widgetContainer->Instantiator().InjectGameObject(*root.gameObject());
        return *widget;
    }
    float Alpha(const MechanicFloatingExpandingWidget& widget) const {
        return widget.canvasGroup->Alpha();
    }

    std::unique_ptr<engine::DiContainer> widgetContainer = container.CreateSubContainer();
    Completed completed;
    NpcMechanicAnimations* mechanic = nullptr;
    GarageDialog* garage = nullptr;
};

// On screen it stays transparent until the garage is unlocked or the mechanic has reached his
// place; its button opens the garage and its opening is heard by the garage truck.
TEST_F(MechanicWidget, ShowsOverTheMechanicOnlyOnceHeMayAndOpensTheGarage) {
    // Both points are the same here, so this test does not tell them apart; the off-screen test
    // gives them different values.
    ui.worldToUi = {{1.0F, 2.0F, 0.0F}, {1.0F, 2.0F, 0.0F}, true};
    MechanicFloatingExpandingWidget& widget = Widget();
    widget.Setup(*mechanic->transform(), 3.0F);
    Frames(2);
    EXPECT_FALSE(widget.CanBeShown());
    EXPECT_FLOAT_EQ(Alpha(widget), 0.0F);

    // Nothing else changes between the two alpha checks, so the arrival alone makes the widget
    // visible, within one frame.
    mechanic->OnNpcReachedDestination().Raise();
    Frames(1);
    EXPECT_FLOAT_EQ(Alpha(widget), 1.0F);
    EXPECT_EQ(widget.rectTransform->Position(), engine::Vector3(1.0F, 2.0F, 0.0F));

    // Another scene start with the garage unlocked shows it at once.
    completed.done.insert(std::string(Constants::GARAGE_UNLOCK_OBJECTIVE_GUID));
    MechanicFloatingExpandingWidget& unlocked = Widget();
    unlocked.Setup(*mechanic->transform(), 3.0F);
    // No frame runs after Setup, so the answer has to be ready without one.
    EXPECT_TRUE(unlocked.CanBeShown());

    int interactions = 0;
    // The event belongs to the class, not to one widget, so no instance is needed to subscribe.
    // The counter is declared first because locals are destroyed in reverse order: the
    // subscription ends before the variable its lambda refers to.
    const engine::ScopedSubscription heard(MechanicFloatingExpandingWidget::OnInteract(),
                                           [&] { ++interactions; });
    unlocked.PlayOpenAnimation();
    EXPECT_EQ(interactions, 1);
    unlocked.actionButton->OnClick.Raise();
    EXPECT_TRUE(garage->IsActive());
}

// Off screen with deliveries waiting it glides to the clamped edge point as a small pointer
// with its notification; once they are claimed it turns transparent.
TEST_F(MechanicWidget, WithDeliveriesWaitingOffScreenItPointsFromTheEdge) {
    // With the garage unlocked from the start, the widget turning transparent later can only come
    // from the claimed delivery, not from a missing unlock.
    completed.done.insert(std::string(Constants::GARAGE_UNLOCK_OBJECTIVE_GUID));
    // The two points differ so that the test shows which one is followed off screen: the widget
    // heads for x = -10, not -50.
    ui.worldToUi = {{-50.0F, 0.0F, 0.0F}, {-10.0F, 0.0F, 0.0F}, false};
    rig.StartedAgo(0, 0, 100);
    MechanicFloatingExpandingWidget& widget = Widget();
    widget.Setup(*mechanic->transform(), 3.0F);
    // Read before any frame runs, because the first step is measured from here. From a start of
    // 10, a quarter of the way to -10 would be 5.
    const float start = widget.rectTransform->Position().x;
    Frames(1);
    EXPECT_NEAR(widget.rectTransform->Position().x, start + (-10.0F - start) * 0.25F, 0.01F)
        << "a quarter of the way in a 60th of a second";
    // If each frame covers a quarter of what is left, 41 frames leave 0.75^41, under a
    // hundred-thousandth of the distance, well inside the tolerance.
    Frames(40);
    EXPECT_NEAR(widget.rectTransform->Position().x, -10.0F, 0.01F);
    EXPECT_FLOAT_EQ(Alpha(widget), 1.0F);
    EXPECT_TRUE(widget.Minimized());
    EXPECT_TRUE(widget.notification->gameObject()->ActiveSelf());
    EXPECT_TRUE(widget.completedMechanicIcon->ActiveSelf());
    // The minimized state is checked before this and the scales after it, since they need the
    // tween time to reach 0.8 and to hide the arrow.
    Tweens(0.3F);
    EXPECT_FLOAT_EQ(widget.rectTransform->LocalScale().x, 0.8F);
    EXPECT_FLOAT_EQ(widget.arrowRectTransform->LocalScale().x, 0.0F);

    // The same 0, 0 pair that was started above. A failed claim stops the test, as the checks
    // below rely on it.
    ASSERT_TRUE(rig.objectives.TryClaimObjective(0, 0));
    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(widget), 0.0F);
    EXPECT_FALSE(widget.notification->gameObject()->ActiveSelf());

    // Back on screen it grows over the mechanic again.
    ui.worldToUi.onScreen = true;
    // The state flips within a frame although no delivery waits any more; the scales then need
    // their tween to go from 0.8 to 1.2 and the arrow's from 0 to 1.
    Frames(1);
    EXPECT_FALSE(widget.Minimized());
    Tweens(0.3F);
    EXPECT_FLOAT_EQ(widget.rectTransform->LocalScale().x, 1.2F);
    EXPECT_FLOAT_EQ(widget.arrowRectTransform->LocalScale().x, 1.0F);
}

}  // namespace
}  // namespace garage_test
