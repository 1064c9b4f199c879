/*
 * Drives a snapping carousel with simulated touches, card clicks and step calls, and checks where
 * the content rests, which state is active and which indices were announced. The fixture builds
 * the view, its states and the cards, but a test must still add the cards and call Setup, usually
 * through SetUpCards. From then on Frames steps the scene and notes the active state after each
 * step, so passed holds the route taken, while announced holds the indices from OnIndexChanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/states/IStatesFactory.h"
#include "tests/ui/UiFixture.h"
#include "ui/controls/SnapScrollStates.h"
#include "ui/controls/SnapScrollView.h"

namespace game::testing {
namespace {

// The tap ends when the first touch does, as the game's input service reads it.
class TouchInput final : public FakeInputService {
public:
    bool IsTapReleased() const override { return engine::Input::PointerUp(); }
};

class ContainerStates final : public IStatesFactory {
public:
    // Keeps a reference, so the container must outlive this factory; the fixture ensures that by
    // declaring container before states.
    explicit ContainerStates(engine::DiContainer& container) : container_(container) {}

protected:
    engine::IInstantiator& CurrentInstantiator() override { return container_.Instantiator(); }

private:
    engine::DiContainer& container_;
};

// Five cards of 160 with spacing 40 (a pitch of 200) on a 900 wide carousel; the content is
// one card wide, centred, so card i rests at content x = -200 i.
class SnapScrollViewTest : public ::testing::Test {
protected:
    SnapScrollViewTest() {
        engine::Input::SetTouchSupported(true);
        container.Bind<IInputService>().FromInstance(input);
        container.Build();
        engine::RectTransform& scroll = scene.AddRect("Carousel");
        scroll.SetSizeDelta({900.0F, 200.0F});
        engine::RectTransform& contentRect = scene.AddRect("Content", &scroll);
        contentRect.SetSizeDelta({160.0F, 160.0F});
        // Held until the constructor returns, so the view's fields are assigned and the cards
        // created while it is alive.
        const auto dormant = scene.GetWorld().Dormant();
        auto* layout = contentRect.gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        engine::HorizontalOrVerticalLayoutGroup::Settings settings;
        settings.spacing = 40.0F;
        settings.childForceExpandWidth = false;
        settings.childForceExpandHeight = false;
        layout->SetSettings(settings);
        view = scroll.gameObject()->AddComponent<SnapScrollView>();
        view->scrollRect = scroll.gameObject()->AddComponent<engine::ScrollRect>();
        view->content = &contentRect;
        view->layoutGroup = layout;
        view->autoSnapSpeed = 20.0F;
        view->clickSnapDuration = 0.3F;
        // Sideways movement in the same units as the touches: the swipe of 15 below stays under
        // it, the one of 60 passes it.
        view->scrollingEnterThreshold = 20.0F;
        view->Construct(states);
        view->OnIndexChanged.Subscribe([this](int index) { announced.push_back(index); });
        // The cards start outside the content; a test hands them to the view with Add.
        for (int i = 0; i < 5; ++i) {
            engine::RectTransform& card = scene.AddRect("Card " + std::to_string(i));
            card.SetSizeDelta({160.0F, 160.0F});
            cards.push_back(card.gameObject()->AddComponent<SnapScrollWidget>());
        }
    }
    ~SnapScrollViewTest() override {
        // Input and Time keep static state. Without these resets, touch support and a time scale
        // of 0 would carry over into the next test.
        engine::Input::ResetForTests();
        engine::Time::ResetForTests();
    }

    // Adds the cards before Setup, which needs them to find the start card. The two frames let the
    // set-up settle, and its announcement is then dropped so that tests see later ones only;
    // passed is kept.
    void SetUpCards(int startIndex) {
        for (SnapScrollWidget* card : cards) {
            view->Add(*card);
        }
        view->Setup(startIndex).Forget();
        Frames(2);
        announced.clear();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Step();
            NoteState();
        }
    }
    // Adds a name only when it differs from the last one, so many frames in one state give one
    // entry. A state entered and left within a single step is not noted.
    void NoteState() {
        IState* state = view->ActiveState();
        const std::string name = state != nullptr ? typeid(*state).name() : "none";
        if (passed.empty() || passed.back() != name) {
            passed.push_back(name);
        }
    }
    template <typename TState>
    static std::string Name() {
        return typeid(TState).name();
    }
    template <typename TState>
    bool In() const {
        return dynamic_cast<TState*>(view->ActiveState()) != nullptr;
    }
    float ContentX() const { return view->content->AnchoredPosition().x; }
    void SetContentX(float x) { view->content->SetAnchoredPosition({x, 0.0F}); }
    // A touch away from the carousel, moved sideways by `dx` over a few frames.
    void SwipeElsewhere(float dx) {
        engine::Input::BeginTouch(1, {100.0F, 1000.0F});
        Frames(1);
        for (int step = 1; step <= 4; ++step) {
            engine::Input::MoveTouch(1, {100.0F + dx * static_cast<float>(step) / 4.0F, 1000.0F});
            Frames(1);
        }
    }
    void Release() {
        engine::Input::EndTouch(1);
        // The release is read through PointerUp during this step, so the frame belongs to the
        // gesture.
        Frames(1);
    }

    engine::UiTestScene scene;
    engine::DiContainer container;
    TouchInput input;
    ContainerStates states{container};
    SnapScrollView* view = nullptr;
    std::vector<SnapScrollWidget*> cards;
    std::vector<int> announced;
    std::vector<std::string> passed;
};

TEST_F(SnapScrollViewTest, SetUpRestsOnTheStartCardAndAnnouncesItOnce) {
    for (SnapScrollWidget* card : cards) {
        view->Add(*card);
    }
    view->Setup(3).Forget();
    Frames(3);
    EXPECT_EQ(announced, (std::vector<int>{3}));
    EXPECT_FLOAT_EQ(ContentX(), -600.0F);
    // The element number counts from 1, so the card at index 3 is number 4.
    EXPECT_EQ(view->ClosestElementNumber(), 4);
    EXPECT_TRUE(In<SnappedState>());
}

// Released with the content halfway between cards 1 and 2: halves go to the even index.
TEST_F(SnapScrollViewTest, ASwipeReleasedHalfwayPassesEveryStateAndRestsOnTheEvenCard) {
    SetUpCards(0);
    passed.clear();
    SwipeElsewhere(-60.0F);
    ASSERT_TRUE(In<ScrollingState>());
    // The touch is away from the carousel and does not drag the content, so it is placed by hand:
    // -300 is 1.5 pitches of 200, which rounds to index 2 and rests at -400.
    SetContentX(-300.0F);
    Release();
    Frames(90);
    EXPECT_EQ(passed, (std::vector<std::string>{
                          Name<SnappedState>(), Name<ScrollingState>(), Name<MovingState>(),
                          Name<SnappingInProgressState>(), Name<SnappedState>()}));
    EXPECT_FLOAT_EQ(ContentX(), -400.0F);
    EXPECT_EQ(view->ClosestElementNumber(), 3);
    EXPECT_EQ(announced.back(), 2);
}

TEST_F(SnapScrollViewTest, ASwipeOverARestingCarouselLeavesItWhereItIs) {
    SetUpCards(1);
    SwipeElsewhere(80.0F);
    // The swipe of 80 passes the threshold, but the content has not left card 1, so the carousel
    // settles where it was and announces no index.
    Release();
    Frames(10);
    EXPECT_TRUE(In<SnappedState>());
    EXPECT_FLOAT_EQ(ContentX(), -200.0F);
    EXPECT_TRUE(announced.empty());
}

// A drag within the threshold is no scroll: the carousel still rests and a tap glides, also
// with the game paused.
TEST_F(SnapScrollViewTest, AShortDragStaysSnappedAndATapGlidesOnUnscaledTime) {
    SetUpCards(0);
    SwipeElsewhere(15.0F);
    EXPECT_TRUE(In<SnappedState>());
    Release();
    // Scaled time stands still from here on, so the glide can finish only if it runs on unscaled
    // time.
    engine::Time::SetTimeScale(0.0F);
    cards[3]->OnClick.Raise(*cards[3]);
    EXPECT_TRUE(In<MoveToElementState>());
    Frames(1);
    EXPECT_EQ(announced, (std::vector<int>{3})) << "at the start of the glide";
    Frames(30);
    EXPECT_FLOAT_EQ(ContentX(), -600.0F);
    EXPECT_TRUE(In<SnappedState>());
    // Arriving adds no second announcement to the one made at the start.
    EXPECT_EQ(announced.size(), 1U);
}

TEST_F(SnapScrollViewTest, StepsBeyondEitherEndGlideToThatEndAndAnEmptyCarouselIgnoresThem) {
    SetUpCards(0);
    view->MovePrevious();
    Frames(30);
    EXPECT_EQ(view->ClosestElementNumber(), 1);
    EXPECT_FLOAT_EQ(ContentX(), 0.0F);
    // The content ends where it began, so the noted states are what shows that a glide took place.
    EXPECT_TRUE(std::find(passed.begin(), passed.end(), Name<MoveToElementState>()) !=
                passed.end());
    // No frame passes between the calls, so each step must count from the previous target. Six
    // steps from index 0 exceed the four available and stop at index 4, x = -800.
    for (int step = 0; step < 6; ++step) {
        view->MoveNext();
    }
    Frames(30);
    EXPECT_EQ(view->ClosestElementNumber(), 5);
    EXPECT_FLOAT_EQ(ContentX(), -800.0F);

    // With the cards removed there is no target to glide to, so the content stays at -800.
    view->Cleanup();
    view->MovePrevious();
    view->MoveNext();
    Frames(2);
    EXPECT_TRUE(In<SnappedState>());
    EXPECT_FLOAT_EQ(ContentX(), -800.0F);
}

}  // namespace
}  // namespace game::testing
