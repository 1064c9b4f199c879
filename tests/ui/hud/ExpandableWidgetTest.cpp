/*
 * Checks how the expandable HUD panel sizes, sorts, opens and hides itself, along with its
 * feature, race event and travel variants, its arrow button and the link from an element to its
 * panel. MakePanel builds a panel of the wanted kind with counting elements and injects the fakes;
 * a test then changes the elements or raises an event and reads the result. IsExpanded changes at
 * once, but the height moves over time, so the tests run the scene for 0.2 s before they compare
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/FeatureUnlockConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/objectives/IDisplayedObjectiveEvents.h"
#include "foundation/contracts/objectives/ITutorialEvents.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"
#include "tests/support/FakeStore.h"
#include "ui/UiFixture.h"
#include "ui/hud/ExpandableArrowButton.h"
#include "ui/hud/ExpandableElementButton.h"
#include "ui/hud/ExpandableFeatureWidget.h"
#include "ui/hud/ExpandablePanelLink.h"
#include "ui/hud/ExpandableRaceEventWidget.h"
#include "ui/hud/ExpandableTravelWidget.h"
#include "ui/hud/ExpandableWidget.h"

namespace game {
namespace {

class FakeTutorialEvents : public ITutorialEvents {
public:
    engine::Event<>& OnTutorialCompleted() override { return completed; }
    engine::Event<> completed;
};

using test_support::FakeStore;

// Reports only the nests as unlocked. Changing the flag raises nothing, so a panel notices it when
// it asks again, as in CheckState.
class FakeUnlocks : public IFeatureUnlocks {
public:
    bool IsUnlocked(FeatureTypeId feature) const override {
        return nestsUnlocked && feature == FeatureTypeId::ZombieNests;
    }
    bool nestsUnlocked = true;
};

class FakeObjectives : public IDisplayedObjectiveEvents {
public:
    engine::Event<>& OnDisplayObjectiveChanged() override { return changed; }
    engine::Event<> changed;
};

// Counts the refreshes the panel asks of it, and may ask for attention.
class CountingElement : public ExpandableElementButton, public IExpandableNotification {
public:
    // Replaces the base refresh instead of extending it, so the number of calls is all that
    // changes.
    void UpdateView() override { ++views; }
    // A plain flag without an event: after changing it, a test has to trigger a refresh before the
    // panel's mark can follow.
    bool IsNotificationActive() const override { return notifying; }
    int views = 0;
    bool notifying = false;
};

// Panels of 200 collapsed and at most 600 for their elements, without padding; sizes move
// over 0.1 s.
class ExpandableWidgetTest : public testing::UiFixture {
protected:
    ExpandableWidgetTest() : panels(container.CreateSubContainer()) {
        panels->Bind<ITutorialEvents>().To<FakeTutorialEvents>().FromInstance(tutorial);
        panels->Bind<IStoreFacade>().To<FakeStore>().FromInstance(store);
        panels->Bind<IFeatureUnlocks>().To<FakeUnlocks>().FromInstance(unlocks);
        panels->Bind<IDisplayedObjectiveEvents>().To<FakeObjectives>().FromInstance(objectives);
        panels->Build();
    }

    // A panel of kind P with `count` elements (orders as given, else -1) and one object shown
    // only with several elements.
    template <typename P>
    P& MakePanel(int count, std::vector<int> orders = {}) {
        // Held until the return, so the panel wakes with its fields, elements and services in
        // place. That is why its visibility can be checked straight after the call.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Panel");
        rect.SetSizeDelta({120.0f, 200.0f});
        auto* panel = rect.gameObject()->AddComponent<P>();
        panel->widgetRect = &rect;
        panel->minRectHeight = 200.0f;
        panel->maxRectHeight = 600.0f;
        panel->widgetMoveSpeed = 0.1f;
        panel->alignmentType = AlignmentTypeId::Vertical;
        several = scene.AddRect("Several", &rect).gameObject();
        panel->disableIfSingle = {several};
        // Forgets the elements of an earlier panel, so the indices refer to the latest one.
        elements.clear();
        for (int i = 0; i < count; ++i) {
            engine::RectTransform& child = scene.AddRect("Element" + std::to_string(i), &rect);
            auto* element = child.gameObject()->AddComponent<CountingElement>();
            // The list may be shorter than count; elements past its end keep their default order.
            // The cast avoids comparing a signed with an unsigned number.
            if (static_cast<std::size_t>(i) < orders.size()) {
                element->order = orders[static_cast<std::size_t>(i)];
            }
            elements.push_back(element);
        }
        panels->Instantiator().InjectGameObject(*rect.gameObject());
        return *panel;
    }
    // The panels here are aligned vertically, so opening and closing show in y.
    static float Height(const ExpandableWidget& panel) { return panel.widgetRect->SizeDelta().y; }

    engine::LogCapture log;
    FakeTutorialEvents tutorial;
    FakeStore store;
    FakeUnlocks unlocks;
    FakeObjectives objectives;
    std::unique_ptr<engine::DiContainer> panels;
    engine::GameObject* several = nullptr;
    std::vector<CountingElement*> elements;
};

// One row of expectations for a number of active elements. The open size is also given for zero
// elements, where it is calculated although the panel never opens.
struct SizeCase {
    int active;
    float openSize;
    bool panelShown;
    bool severalShown;
};

class PanelSizes : public ExpandableWidgetTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PanelSizes, TheOpenSizeAndTheShownPartsFollowTheActiveElements) {
    const SizeCase& c = GetParam();
    ExpandableWidget& panel = MakePanel<ExpandableWidget>(c.active);
    EXPECT_FLOAT_EQ(panel.CalculateWidgetSize(), c.openSize);
    EXPECT_EQ(panel.gameObject()->ActiveSelf(), c.panelShown);
    EXPECT_EQ(several->ActiveSelf(), c.severalShown);
    panel.OpenWidget();
    scene.Run(0.2f);
    EXPECT_EQ(panel.IsExpanded(), c.active > 0);
    // Without elements OpenWidget does nothing, so the height stays at the 200 that MakePanel set.
    EXPECT_FLOAT_EQ(Height(panel), c.active > 0 ? c.openSize : 200.0f);
}

// With limits of 200 and 600 the expected sizes end at 210 and 610: none and one element both give
// 210, two give 370, and ten are held at 610.
INSTANTIATE_TEST_SUITE_P(ExpandableWidget, PanelSizes,
                         ::testing::Values(SizeCase{0, 210.0f, false, false},
                                           SizeCase{1, 210.0f, true, false},
                                           SizeCase{2, 370.0f, true, true},
                                           SizeCase{10, 610.0f, true, true}));

// Orders 5, 5, 1, 5 put element 2 first and leave 0, 1 and 3 as they were created. The repeated
// UpdateView calls would reveal a sort that shuffles equal orders.
TEST_F(ExpandableWidgetTest, ElementsSortByOrderAndEqualOrdersKeepTheirPlace) {
    ExpandableWidget& panel = MakePanel<ExpandableWidget>(4, {5, 5, 1, 5});
    const std::vector<IExpandableElement*> sorted{elements[2], elements[0], elements[1],
                                                  elements[3]};
    EXPECT_EQ(panel.Elements(), sorted);
    panel.UpdateView();
    panel.UpdateView();
    EXPECT_EQ(panel.Elements(), sorted);
    EXPECT_LT(elements[2]->transform()->SiblingIndex(), elements[0]->transform()->SiblingIndex());
    EXPECT_LT(elements[1]->transform()->SiblingIndex(), elements[3]->transform()->SiblingIndex());

    // 0 is below the lowest order so far, 1, and the list follows without a call to UpdateView.
    elements[3]->SetOrder(0);
    EXPECT_EQ(panel.Elements().front(), elements[3]);
}

TEST_F(ExpandableWidgetTest, APanelWithoutActiveElementsNeitherOpensNorClosesAnything) {
    ExpandableWidget& panel = MakePanel<ExpandableWidget>(2);
    int events = 0;
    // Both subscriptions feed one counter, so zero means that neither event was raised. They are
    // declared after the counter they capture and so end before it.
    const engine::ScopedSubscription opened(panel.OnOpen, [&] { ++events; });
    const engine::ScopedSubscription closed(panel.OnClose, [&] { ++events; });
    // The panel was never opened, so closing it must not raise OnClose.
    panel.CloseWidget();
    elements[0]->SetIsActive(false);
    elements[1]->SetIsActive(false);
    EXPECT_FALSE(panel.gameObject()->ActiveSelf());
    panel.OpenWidget();
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(panel.IsExpanded());

    elements[1]->SetIsActive(true);
    EXPECT_TRUE(panel.gameObject()->ActiveSelf()) << "an element coming back shows the panel";
}

// Each SetOrder searches for the panel again and logs its own failure, hence two entries. The
// order is stored even though there is no panel to refresh.
TEST_F(ExpandableWidgetTest, AnElementOutsideAPanelLogsAndRefreshesNothing) {
    auto* loose = scene.AddRect("Loose").gameObject()->AddComponent<ExpandableElementButton>();
    loose->SetOrder(3);
    loose->SetOrder(4);
    EXPECT_EQ(log.Count("ExpandableWidget not found in parent"), 2)
        << "a failed lookup is not cached";
    EXPECT_EQ(loose->Order(), 4);
}

// The name becomes part of the test's name; found tells whether a hidden panel is expected to be
// reached.
struct LinkCase {
    const char* name;
    bool includeInactiveParents;
    bool found;
};

class PanelLinks : public ExpandableWidgetTest, public ::testing::WithParamInterface<LinkCase> {};

// The plain element searches inactive parents too; the one that needs the connection does not.
TEST_P(PanelLinks, AnElementUnderAHiddenPanelFindsItOnlyWhenItLooksAtInactiveParents) {
    ExpandableWidget& panel = MakePanel<ExpandableWidget>(1);
    panel.gameObject()->SetActive(false);
    engine::RectTransform& child = *elements[0]->GetComponent<engine::RectTransform>();
    // A fresh link has nothing cached from the time when the panel was still shown.
    ExpandablePanelLink link(GetParam().includeInactiveParents);
    EXPECT_EQ(link.Panel(child), GetParam().found ? &panel : nullptr);
    EXPECT_EQ(log.Count("ExpandableWidget not found in parent"), GetParam().found ? 0 : 1);
}

// GoogleTest requires the generated names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(ExpandablePanelLink, PanelLinks,
                         ::testing::Values(LinkCase{"PlainElement", true, true},
                                           LinkCase{"InternetElement", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Goes through the triggers in turn: the start opens the panel, real movement folds it, a closing
// dialog folds it again, and the end of the tutorial refreshes it.
TEST_F(ExpandableWidgetTest, TheFeaturePanelOpensAtFirstAndFoldsOnceThePlayerActs) {
    ExpandableFeatureWidget& panel = MakePanel<ExpandableFeatureWidget>(3);
    scene.Step();
    EXPECT_TRUE(panel.IsExpanded());

    input.direction.Raise(engine::Vector2::zero);
    EXPECT_TRUE(panel.IsExpanded()) << "a frame without movement leaves it open";
    input.direction.Raise(engine::Vector2(0.2f, 0.0f));
    EXPECT_FALSE(panel.IsExpanded());
    scene.Run(0.2f);
    EXPECT_FLOAT_EQ(Height(panel), 200.0f);

    panel.OpenWidget();
    // Taken after OpenWidget, so refreshes caused by opening do not count towards the check below.
    const int viewsBefore = elements[0]->views;
    Dialog& other = MakeDialog<Dialog>("Other", false, DialogType::Popup);
    other.Open();
    other.Close();
    EXPECT_FALSE(panel.IsExpanded()) << "a dialog closing folds the panel";
    EXPECT_GT(elements[0]->views, viewsBefore);

    // A new starting count, because the dialog may have caused several refreshes while the
    // tutorial must cause exactly one.
    const int viewsAtTutorial = elements[0]->views;
    tutorial.completed.Raise();
    EXPECT_EQ(elements[0]->views, viewsAtTutorial + 1);
}

// Says for a bought product whether the open panel is expected to shrink.
struct PurchaseCase {
    StoreProductTypeId product;
    bool shrinks;
};

class RacePanelPurchases : public ExpandableWidgetTest,
                           public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(RacePanelPurchases, OnlyTheDamageAndLootProductsShrinkThePanelToOneElement) {
    ExpandableRaceEventWidget& panel = MakePanel<ExpandableRaceEventWidget>(2);
    panel.OpenWidget();
    scene.Run(0.2f);
    // Makes sure the panel is fully open first; otherwise the cases that expect no change would
    // prove nothing.
    ASSERT_FLOAT_EQ(Height(panel), 370.0f);
    store.purchased.Raise(GetParam().product);
    scene.Run(0.2f);
    EXPECT_FLOAT_EQ(Height(panel), GetParam().shrinks ? 243.58f : 370.0f);
}

INSTANTIATE_TEST_SUITE_P(ExpandableRaceEventWidget, RacePanelPurchases,
                         ::testing::Values(PurchaseCase{StoreProductTypeId::TripleDamage, true},
                                           PurchaseCase{StoreProductTypeId::IncreasedLoot, true},
                                           PurchaseCase{StoreProductTypeId::PiggyBank_01, false},
                                           PurchaseCase{StoreProductTypeId::Unknown, false}));

TEST_F(ExpandableWidgetTest, TheTravelMarkShowsOnlyWhileThePanelIsCollapsed) {
    engine::GameObject* mark = scene.AddRect("Mark").gameObject();
    engine::GameObject* plain = scene.AddRect("ExpeditionButton").gameObject();
    ExpandableTravelWidget& panel = MakePanel<ExpandableTravelWidget>(2);
    // The two references are set after MakePanel has returned, so they must be in place before the
    // first step runs the panel's start.
    panel.notificationIcon = mark;
    panel.expeditionsButton = plain;
    // One notifying element is enough for the mark, but it stays hidden while the panel is open.
    elements[1]->notifying = true;
    scene.Step();
    EXPECT_TRUE(panel.IsExpanded());
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_FALSE(plain->ActiveSelf()) << "with the nests unlocked the panel replaces the button";

    input.direction.Raise(engine::Vector2(0.0f, 1.0f));
    EXPECT_FALSE(panel.IsExpanded());
    EXPECT_TRUE(mark->ActiveSelf());
    elements[1]->notifying = false;
    // The flag was cleared silently; this event is what makes the panel ask its elements again.
    objectives.changed.Raise();
    EXPECT_FALSE(mark->ActiveSelf());

    // With the nests locked the roles swap: the plain button returns and the panel hides.
    unlocks.nestsUnlocked = false;
    panel.CheckState();
    EXPECT_TRUE(plain->ActiveSelf());
    EXPECT_FALSE(panel.gameObject()->ActiveSelf());
}

TEST_F(ExpandableWidgetTest, TheArrowPointsDownWhileItsPanelIsOpen) {
    ExpandableWidget& panel = MakePanel<ExpandableWidget>(2);
    ExpandableArrowButton* arrow = nullptr;
    // The callback fills in the arrow's references while the object is being made, and also sets
    // the arrow pointer used below.
    engine::GameObject& object = Make("Arrow", [&](engine::GameObject& o) {
        arrow = o.AddComponent<ExpandableArrowButton>();
        arrow->arrowTransform = o.GetComponent<engine::RectTransform>();
        arrow->expandableWidget = &panel;
    });
    arrow->ForceClick();
    EXPECT_TRUE(panel.IsExpanded());
    EXPECT_NEAR(object.transform()->LocalEulerAngles().z, 180.0f, 0.01f);
    // Closes the panel directly instead of through the arrow, which shows that the arrow follows
    // the panel's state and not its own clicks. The angle is right without a scene step.
    panel.CloseWidget();
    EXPECT_NEAR(object.transform()->LocalEulerAngles().z, 0.0f, 0.01f);
}

}  // namespace
}  // namespace game
