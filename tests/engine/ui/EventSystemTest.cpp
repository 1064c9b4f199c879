/*
 * Checks which object a pointer hits and which events reach it, in what order. The scene turns
 * gestures or raw mouse input into pointer events, the event system raycasts to find the topmost
 * image, and the event goes to that object or the nearest ancestor with a handler. Recorder
 * components on two images write what they receive into one shared log, so a single list shows the
 * order across objects. Hit tests ask the raycast directly and leave the log out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "name:event" for every pointer event it receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Keeps a reference, not a copy, so that all recorders append to the same list.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("potential"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    // The number of drag events depends on how many moves a gesture is split into. Merging
    // consecutive ones from the same object keeps the expected lists independent of that.
    void OnDrag(PointerEventData&) override {
        if (log_.empty() || log_.back() != Name() + ":drag") {
            Note("drag");  // one entry per run of drags
        }
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    void Note(const char* what) { log_.push_back(Name() + ":" + what); }
    std::vector<std::string>& log_;
};

// Two overlapping 200 x 100 images on the 1920 x 1080 overlay canvas: "back" centred, "front"
// drawn after it and 100 px to the right, with a "label" child (no handlers) on front.
class EventSystemTest : public ::testing::Test {
protected:
    // On screen back spans x 860 to 1060 and front 960 to 1160, both y 490 to 590. The label sits
    // at front's centre, x 1035 to 1085 and y 530 to 550.
    EventSystemTest() {
        back = &scene.AddImageRect("back", {0, 0}, {200, 100});
        front = &scene.AddImageRect("front", {100, 0}, {200, 100});
        label = &scene.AddImageRect("label", {0, 0}, {50, 20}, front);
        back->gameObject()->AddComponent<Recorder>(log);
        front->gameObject()->AddComponent<Recorder>(log);
    }
    // Relies on hits being ordered topmost first; an empty name stands for no hit.
    std::string TopAt(Vector2 point) {
        const auto hits = scene.Events().RaycastAll(point);
        return hits.empty() ? "" : hits.front().gameObject->Name();
    }

    UiTestScene scene;
    std::vector<std::string> log;
    RectTransform* back;
    RectTransform* front;
    RectTransform* label;
};

TEST_F(EventSystemTest, HitTestFollowsDrawOrderAndFilters) {
    // The overlap point lies in both images but left of the label, so the label cannot hide the
    // result.
    const Vector2 overlap{1010, 540}, backOnly{880, 540}, outside{100, 100};
    EXPECT_EQ(TopAt(overlap), "front");
    EXPECT_EQ(TopAt({1060, 540}), "label");
    EXPECT_EQ(TopAt(backOnly), "back");
    EXPECT_EQ(TopAt(outside), "");

    // Later siblings draw on top, so moving front to the first place uncovers back. Each filter
    // below is undone before the next so that only one acts at a time.
    front->SetAsFirstSibling();
    EXPECT_EQ(TopAt(overlap), "back");
    front->SetAsLastSibling();

    front->gameObject()->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(TopAt(overlap), "back");
    front->gameObject()->GetComponent<Image>()->raycastTarget = true;

    front->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(TopAt(overlap), "back");
    EXPECT_EQ(TopAt({1060, 540}), "back");  // the group covers the label too
    front->gameObject()->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);

    // A second canvas with a higher sorting order draws above the first.
    GameObject* popup = scene.GetWorld().CreateGameObject("Popup");
    popup->AddComponent<RectTransform>();
    popup->AddComponent<Canvas>()->sortingOrder = 5;
    popup->AddComponent<GraphicRaycaster>();
    // The cover is 300 px wide around x 880, so it spans 730 to 1030 and contains both the
    // back-only and the overlap point. The cast works because a RectTransform was added to the
    // popup beforehand.
    scene.AddImageRect("cover", {-80, 0}, {300, 300},
                       dynamic_cast<RectTransform*>(popup->transform()));
    EXPECT_EQ(TopAt(backOnly), "cover");
    // Below the main canvas the cover loses even though it was created later: sorting order
    // decides between canvases before sibling order matters.
    popup->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(TopAt(backOnly), "back");

    scene.RootCanvas().gameObject()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(TopAt(overlap), "cover");  // the main canvas no longer answers
    popup->SetActive(false);
    EXPECT_EQ(TopAt(overlap), "");
}

// A touch pointer exists only while pressed, so the tap ends with an exit and the pointer is over
// nothing afterwards.
TEST_F(EventSystemTest, TapGoesToTheNearestHandlerAndClicks) {
    scene.Gestures().Tap({1060, 540});  // on the label: its parent handles
    EXPECT_THAT(log, ElementsAre("front:enter", "front:down", "front:potential", "front:up",
                                 "front:click", "front:exit"));
    EXPECT_FALSE(scene.Events().IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, DragPastTheThresholdBeginsADrag) {
    // Within the 10 px threshold nothing drags.
    scene.Gestures().Drag({1010, 540}, {1019, 540}, 3);
    EXPECT_THAT(log, ElementsAre("front:enter", "front:down", "front:potential", "front:up",
                                 "front:click", "front:exit"));
    log.clear();
    // The pressed object is its own drag handler, so a release over it still clicks.
    scene.Gestures().Drag({1010, 540}, {1030, 540}, 4);
    EXPECT_THAT(log,
                ElementsAre("front:enter", "front:down", "front:potential", "front:begin",
                            "front:drag", "front:up", "front:click", "front:end", "front:exit"));
}

// The press at x 1150 is on front alone. One 240 px move both leaves the image and passes the
// threshold, and exit is logged before begin. Front still gets the drag, up and end events because
// it was the pressed object, but no click, since the release is not over it.
TEST_F(EventSystemTest, SlidingOffWhilePressedExitsAndDoesNotClick) {
    PointerGestures& pointer = scene.Gestures();
    pointer.Press({1150, 540});
    EXPECT_TRUE(scene.Events().IsPointerOverGameObject(0));
    log.clear();
    pointer.MoveTo({1150, 300});  // leaves every image
    pointer.Release();
    EXPECT_THAT(log,
                ElementsAre("front:exit", "front:begin", "front:drag", "front:up", "front:end"));
}

// With touch off the mouse is tracked in every frame, so hover changes need no button. The old
// object exits before the new one enters.
TEST_F(EventSystemTest, MousePointerHoversWithoutAPress) {
    Input::SetTouchSupported(false);
    Input::SetMousePosition({880, 540});
    scene.Step();
    EXPECT_THAT(log, ElementsAre("back:enter"));
    EXPECT_TRUE(scene.Events().IsPointerOverGameObject(EventSystem::MousePointerId));
    Input::SetMousePosition({1010, 540});
    scene.Step();
    EXPECT_THAT(log, ElementsAre("back:enter", "back:exit", "front:enter"));
    // Press and release each need their own frame to be seen as separate changes. Click stays the
    // last entry because, unlike a touch, the mouse keeps hovering after release.
    Input::SetMouseButton(0, true);
    scene.Step();
    Input::SetMouseButton(0, false);
    scene.Step();
    EXPECT_EQ(log.back(), "front:click");
}

// Execute tries the given object alone and returns false when nothing there handles the event,
// while ExecuteOnAncestors climbs from the label to front.
TEST_F(EventSystemTest, HandlersCanBeSentToOneObjectOrItsAncestors) {
    PointerEventData data;
    EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(
        label->gameObject(), data, &IPointerClickHandler::OnPointerClick));
    EXPECT_THAT(log, IsEmpty());
    ExecuteEvents::ExecuteOnAncestors<IPointerClickHandler>(label->gameObject(), data,
                                                            &IPointerClickHandler::OnPointerClick);
    EXPECT_THAT(log, ElementsAre("front:click"));
    // A disabled component does not count as a handler, and nothing above front has one, so the
    // search ends with null.
    front->gameObject()->GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(label->gameObject()), nullptr);
}

}  // namespace
}  // namespace engine
