/*
 * Drives a booted camp hub by moving the player next to a sign and away again, then reads the
 * state of the sign's popup panel. The tests find the panel through its named display and use the
 * transform of the same name as the place to stand. They compare the panel's visibility, text,
 * icon, clip progress and position after frames have run. The last test also completes the current
 * objective to see the panel go for good.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/hud/ConstrainToScreenSize.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/ModularPopupKinds.h"

namespace game {
namespace {

// The camp's story up to holding the yard.
const std::vector<std::string> kBeforeTheYard = {
    "9a70fb47-9290-4312-b302-65202970b5a4", "3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64",
    "af1a71fd-4bd8-4aab-bad7-3896b37bd1b6", "d142e005-b0a6-4394-a99f-3cc34d3d2d11"};
// The objective that must be current once the ids above are passed to Boot; the yard test checks
// this before completing it.
constexpr const char* kHoldYard = "d2698a0e-77d7-4504-b616-dd8727d606d2";
// Out of reach of the signs: the tests stand here to have a panel hidden, so that the next
// approach shows it anew.
const engine::Vector3 kAway{0.0F, 0.0F, -30.0F};

// The camp's signs: panels that only inform, shown while the player stands by them.
class CampHubSigns : public session_test::HubStage {
protected:
    // Null means either that no display has this name or that its popup is of another kind, so
    // callers assert on the result before using it.
    template <typename Kind>
    Kind* PopupOf(const std::string& name) {
        auto* display = Named<ModularPopupDisplay>(name);
        return display != nullptr ? dynamic_cast<Kind*>(display->ModularPopup()) : nullptr;
    }
    // An image without a sprite reads as "none", so a missing icon fails the comparison instead of
    // dereferencing null.
    std::string ShownIcon(const engine::Image& icon) {
        return icon.GetSprite() != nullptr ? icon.GetSprite()->name : std::string("none");
    }
};

TEST_F(CampHubSigns, TheNoticeBoardTellsHowTheCampIsRebuiltWhileThePlayerStandsByIt) {
    // A fatal failure inside a helper only leaves that helper; this wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    Stand(kAway);
    auto* board = PopupOf<TitleDescriptionImageModularPopup>("NoticeBoard");
    ASSERT_NE(board, nullptr) << Errors();
    EXPECT_FALSE(board->gameObject()->ActiveSelf());

    Stand(Named<engine::Transform>("NoticeBoard")->Position());
    ASSERT_TRUE(board->gameObject()->ActiveSelf());
    EXPECT_EQ(board->titleText->GetText(), "Camp notice board");
    EXPECT_NE(board->descriptionText->GetText().find("Upgrade the truck"), std::string::npos)
        << board->descriptionText->GetText();
    EXPECT_EQ(ShownIcon(*board->primaryIcon), "Icon_NoticeBoard");

    Stand(kAway);
    EXPECT_FALSE(board->gameObject()->ActiveSelf());
    // Checked last, so the log covers both the showing and the hiding.
    EXPECT_FALSE(log.Contains("Popup is not")) << Errors();
}

// Each time a sign's panel shows it pops in with its clip, from the start.
TEST_F(CampHubSigns, ASignsPanelPopsInEachTimeItShows) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    auto* board = PopupOf<TitleDescriptionImageModularPopup>("NoticeBoard");
    ASSERT_NE(board, nullptr) << Errors();
    auto* player = board->GetComponent<engine::AnimationPlayer>();
    ASSERT_NE(player, nullptr);
    const engine::Vector3 at = Named<engine::Transform>("NoticeBoard")->Position();
    // The second visit is the one that proves the restart: a clip left at its end from the first
    // would still read 1.0 and fail the 0.5 bound.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Stand(at);
        ASSERT_TRUE(player->CurrentState() != nullptr);
        EXPECT_EQ(player->CurrentClip()->name, "InformingPopup_Appear");
        EXPECT_LT(player->CurrentState()->NormalizedTime(), 0.5F) << "popping in";
        Frames(30);
        EXPECT_FLOAT_EQ(player->CurrentState()->NormalizedTime(), 1.0F) << "in place";
        Stand(kAway);
    }
}

// The board's text hangs below its title and stays on the screen when the board nears its edge.
TEST_F(CampHubSigns, TheNoticeBoardsTextStaysOnTheScreenWhenTheBoardNearsItsEdge) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    auto* board = PopupOf<TitleDescriptionImageModularPopup>("NoticeBoard");
    ASSERT_NE(board, nullptr) << Errors();
    Stand(Named<engine::Transform>("NoticeBoard")->Position());
    ASSERT_TRUE(board->gameObject()->ActiveSelf());
    engine::Transform* text = board->descriptionText->transform();
    ASSERT_NE(text->GetComponent<ConstrainToScreenSize>(), nullptr);
    const engine::Rect screen = ConstrainToScreenSize::GetCanvasRect(
        *SceneUi().Canvas()->GetComponent<engine::RectTransform>());
    EXPECT_NEAR(text->Position().x, board->transform()->Position().x, 1e-3F)
        << "in the middle of the screen it hangs right below the title";
    EXPECT_LT(text->Position().y, board->transform()->Position().y);

    board->SetFollowTarget(nullptr);  // placed by hand from here on
    auto* root = board->GetComponent<engine::RectTransform>();
    // Tries both edges: the root goes to x = -1200, then to x = 1200.
    for (const float side : {-1.0F, 1.0F}) {
        SCOPED_TRACE(side);
        root->SetAnchoredPosition({side * 1200.0F, 0.0F});
        Frames(3);
        const float rootX = root->Position().x;
        const float x = text->Position().x;
        // If the board were still on the screen, the two checks below would pass without any
        // constraint at work.
        EXPECT_TRUE(rootX < screen.x || rootX > screen.x + screen.width) << "the board is off";
        EXPECT_GT(x, screen.x);
        EXPECT_LT(x, screen.x + screen.width);
    }
}

// The warning sign's panel warns of the yard's zombies until the yard is held; the flag that
// replaces the sign has nothing to say.
TEST_F(CampHubSigns, TheYardsWarningSignWarnsOfZombiesUntilTheYardIsHeld) {
    ASSERT_NO_FATAL_FAILURE(Boot(kBeforeTheYard));
    auto* sign = PopupOf<TitleAndImageModularPopup>("YardWarningSign");
    ASSERT_NE(sign, nullptr) << Errors();
    // Copied before the objective completes, because the sign is replaced then and the last check
    // returns to this same spot.
    const engine::Vector3 at = Named<engine::Transform>("YardWarningSign")->Position();

    Stand(at);
    ASSERT_TRUE(sign->gameObject()->ActiveSelf());
    EXPECT_EQ(sign->titleText->GetText(), "Danger: zombies in the yard");
    EXPECT_EQ(ShownIcon(*sign->primaryIcon), "Icon_ZombieWarning");

    Objective* current = Project<IObjectiveSystem>().GetCurrentObjective();
    ASSERT_TRUE(current != nullptr && current->Id() == kHoldYard);
    current->CompleteObjective();
    // The player has not moved, so the panel must close because of the objective alone.
    Frames(2);
    EXPECT_FALSE(sign->gameObject()->ActiveSelf()) << "the sign is gone, and its panel with it";
    // A fresh approach must not bring the panel back either.
    Stand(kAway);
    Stand(at);
    EXPECT_FALSE(sign->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game
