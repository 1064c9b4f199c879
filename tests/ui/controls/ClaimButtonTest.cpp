/*
 * Checks a button that shows a different child face for each state and raises an event of that
 * state beside its common click. The fixture counts the four events in one array and the common
 * click separately. Tests set a state, force a click and compare the whole array, so an event
 * raised for the wrong state fails just like a missing one.
 */
#include "ui/controls/ClaimButton.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"

namespace game {
namespace {

// A claim button with its four faces, counting the taps each event gets.
class ClaimButtonTest : public ::testing::Test {
protected:
    ClaimButtonTest() {
        engine::RectTransform& rect = scene.AddRect("Claim");
        button = rect.gameObject()->AddComponent<ClaimButton>();
        button->activeState = &scene.AddRect("Active", &rect);
        button->disabledState = &scene.AddRect("Disabled", &rect);
        button->claimState = &scene.AddRect("ClaimFace", &rect);
        button->skipState = &scene.AddRect("Skip", &rect);
        // The slots run active, disabled, claim, skip, and the expected arrays depend on that
        // order: {0, 0, 1, 0} means one claim tap and nothing else.
        button->OnActiveClick.Subscribe([this] { ++taps[0]; });
        button->OnDisableClick.Subscribe([this] { ++taps[1]; });
        button->OnClaimClick.Subscribe([this] { ++taps[2]; });
        button->OnSkipClick.Subscribe([this] { ++taps[3]; });
        button->OnClick.Subscribe([this] { ++clicks; });
    }

    std::vector<std::string> ShownFaces() const {
        std::vector<std::string> shown;
        for (const auto* face : {&button->activeState, &button->disabledState, &button->claimState,
                                 &button->skipState}) {
            // One test clears a face reference, so an empty one has to be skipped before its
            // object is asked for.
            if (face->Get() != nullptr && face->Get()->gameObject()->ActiveSelf()) {
                shown.push_back(face->Get()->gameObject()->Name());
            }
        }
        return shown;
    }

    // Declared before the scene, so it is already capturing while the button is made.
    engine::LogCapture log;
    engine::UiTestScene scene;
    ClaimButton* button = nullptr;
    std::array<int, 4> taps{};
    int clicks = 0;
};

TEST_F(ClaimButtonTest, EachStateShowsItsOneFaceAndATapRaisesOnlyItsEvent) {
    struct Case {
        ClaimState state;
        std::string face;
        std::array<int, 4> taps;
    };
    const std::vector<Case> cases{{ClaimState::Active, "Active", {1, 0, 0, 0}},
                                  {ClaimState::Disabled, "Disabled", {0, 1, 0, 0}},
                                  {ClaimState::Claim, "ClaimFace", {0, 0, 1, 0}},
                                  {ClaimState::Skip, "Skip", {0, 0, 0, 1}}};
    for (const Case& c : cases) {
        // The event counts start again for each case, but clicks does not: four cases with one tap
        // each give the 4 checked at the end.
        taps = {};
        button->SetState(ClaimState::Default);
        button->SetState(c.state);
        // Setting the same state twice must neither hide the face nor make one tap count as 2.
        button->SetState(c.state);
        EXPECT_EQ(ShownFaces(), std::vector<std::string>{c.face}) << c.face;
        button->ForceClick();
        EXPECT_EQ(taps, c.taps) << c.face;
    }
    EXPECT_EQ(clicks, 4) << "the base click comes first every time";
}

TEST_F(ClaimButtonTest, TheDefaultStateShowsNoFaceAndRaisesNothing) {
    // Claim is set first so that there is a face for the default state to hide.
    button->SetState(ClaimState::Claim);
    button->SetState(ClaimState::Default);
    EXPECT_TRUE(ShownFaces().empty());
    button->ForceClick();
    EXPECT_EQ(taps, (std::array<int, 4>{}));
}

TEST_F(ClaimButtonTest, AMissingFaceIsLoggedAndKeepsTheState) {
    button->SetState(ClaimState::Active);
    button->claimState = nullptr;
    button->SetState(ClaimState::Claim);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Claim state is not set"));
    EXPECT_EQ(button->CurrentState(), ClaimState::Active);
    EXPECT_TRUE(ShownFaces().empty()) << "the faces were hidden before the missing one was found";
    // The state stayed Active although its face is now hidden, so the tap still goes to the active
    // event.
    button->ForceClick();
    EXPECT_EQ(taps, (std::array<int, 4>{1, 0, 0, 0}));
}

}  // namespace
}  // namespace game
