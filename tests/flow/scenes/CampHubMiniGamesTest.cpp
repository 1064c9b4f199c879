/*
 * Plays the camp's wire, water pipe and circuit games with simulated touches and checks what a win
 * changes: popups, story steps, the navigation grid and the valve's animations. `Reach` stands the
 * player at a spot, the popup's primary button opens the game's dialog, and the touch helpers aim
 * at screen points worked out from the widgets. The first four tests check each game in detail,
 * while the last two use the `Win...` helpers to move the story on. Touch 0, the time scale and
 * the tickables' pause are shared state, so whatever a step presses, stops or pauses it has to
 * release before the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"
#include "foundation/frame/IBootstrapTickableManager.h"
#include "minigames/games/ModularPopupStartMiniGames.h"
#include "minigames/games/circuit/CircuitMiniGameDialog.h"
#include "minigames/games/circuit/CircuitWidget.h"
#include "minigames/games/circuit/PieceRotatingMinigameWidget.h"
#include "minigames/games/pipe/PressurePointerHandler.h"
#include "minigames/games/pipe/PressureWidget.h"
#include "minigames/games/pipe/WaterPipeMiniGameDialog.h"
#include "minigames/games/pipe/WaterPipeMiniGameService.h"
#include "minigames/games/wire/WireConnector.h"
#include "minigames/games/wire/WireMiniGameDialog.h"
#include "minigames/games/wire/WireWidget.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/support/CampStoryEnd.h"
#include "ui/core/Button.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/ModularPopupKinds.h"

namespace game {
namespace {

using camp_story_end::kCircuitPanelObjective;
using camp_story_end::kFuseBoxObjective;
using camp_story_end::kWaterValveObjective;

// The camp's three mini-game spots, played with the finger as a player plays them.
class CampHubMiniGames : public session_test::HubStage {
protected:
    // The spot's popup once the player stands at it.
    DefaultBaseModularPopup* Reach(const std::string& spot) {
        // `ASSERT_NE` cannot be used in a function that returns a value, so the failure is
        // recorded with `EXPECT_NE` and null is returned. `Shown` takes null as not shown, which
        // stops the callers that assert it.
        auto* display = Named<ModularPopupDisplay>(spot);
        EXPECT_NE(display, nullptr) << spot << " is placed in the camp";
        if (display == nullptr) {
            return nullptr;
        }
        // The frames give the popup time to appear. The cast yields null if the spot shows another
        // kind of popup.
        Stand(display->transform()->Position());
        Frames(5);
        return dynamic_cast<DefaultBaseModularPopup*>(display->ModularPopup());
    }
    static bool Shown(const DefaultBaseModularPopup* popup) {
        return popup != nullptr && popup->gameObject()->ActiveInHierarchy();
    }
    // The middle of a UI rectangle on the screen.
    static engine::Vector2 Middle(const engine::Component& part) {
        // Without a rectangle the failure is recorded and the screen's origin returned, so the
        // test runs on but cannot pass.
        const auto* rect = part.GetComponent<engine::RectTransform>();
        if (rect == nullptr) {
            ADD_FAILURE() << part.gameObject()->Name() << " has no rectangle";
            return {};
        }
        const engine::Canvas* canvas = engine::Canvas::NearestCanvas(*rect);
        // Corners 0 and 2 lie opposite each other, so half their sum is the centre even when the
        // rectangle is turned or scaled.
        const auto corners = rect->GetWorldCorners();
        return engine::RectTransformUtility::WorldToScreenPoint(
            canvas != nullptr ? canvas->EventCamera() : nullptr, (corners[0] + corners[2]) * 0.5F);
    }
    // Presses, moves in six equal steps of one frame each, rests a frame on the target and lets
    // go. A drag from x = 0 to x = 60 touches 10, 20 and so on up to 60, so the widgets see the
    // finger travel instead of jump. The touch is ended here, which frees finger 0 for the next
    // gesture.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::BeginTouch(0, from);
        Frames(2);
        for (int step = 1; step <= 6; ++step) {
            engine::Input::MoveTouch(0, from + (to - from) * (static_cast<float>(step) / 6.0F));
            Frames(1);
        }
        Frames(1);
        engine::Input::EndTouch(0);
        Frames(2);
    }
    // A drag that goes nowhere: the widgets get the same press, moves and release as in a real
    // drag, which is why a tap on a wire counts as a drop.
    void TapAt(engine::Vector2 point) { Drag(point, point); }
    // Adding 0.5 rounds to the nearest whole frame. Without it a quotient of 29.999 would be cut
    // to 29 frames instead of 30.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5F)); }

    // The component that starts a spot's game sits on the same object as its popup display. Null
    // means that either of them is missing.
    template <typename T>
    T* Starter(const std::string& spot) {
        auto* display = Named<ModularPopupDisplay>(spot);
        return display != nullptr ? display->gameObject()->GetComponent<T>() : nullptr;
    }

    // The fuse box's three wires linked and its game closed.
    void WinTheFuseBox() {
        DefaultBaseModularPopup* popup = Reach("FuseBox");
        ASSERT_TRUE(Shown(popup));
        popup->PrimaryButton()->ForceClick();
        // Gives the dialog time to open before the wires' positions are read.
        Seconds(0.5F);
        auto* dialog = SceneUi().GetDialog<WireMiniGameDialog>();
        ASSERT_TRUE(dialog != nullptr && dialog->IsActive());
        // Ends are paired by colour, not by place, so the order in which the wires are laid out
        // does not matter.
        for (WireType colour : {WireType::Red, WireType::Blue, WireType::Yellow}) {
            Drag(Middle(*dialog->GetWireByType(WireAlignment::Left, colour)),
                 Middle(*dialog->GetWireByType(WireAlignment::Right, colour)));
        }
        // Covers the completed window and the close clip, which the fuse box's own test finds done
        // after 0.9 + 0.7 = 1.6 seconds.
        Seconds(2.0F);
        EXPECT_FALSE(dialog->IsActive());
    }
    // A point of a gauge's dial, `angle` degrees round from its right.
    static engine::Vector2 DialPoint(engine::Vector2 centre, float angle) {
        // 0 degrees is right of the centre and 90 is straight above it, so a falling angle runs
        // clockwise: from 90 to 84 the finger moves from (0, 60) to about (6.3, 59.7).
        const float radians = angle * 3.14159265F / 180.0F;
        return centre + engine::Vector2(std::cos(radians), std::sin(radians)) * 60.0F;
    }
    // The finger on a gauge's dial turned clockwise until the pressure would coast into the
    // middle of its band, then lifted and the pressure left to rest there.
    void TurnOntoItsMark(Pressure& pressure, engine::Vector2 centre, float& angle) {
        // A gauge that never rises ends the loop after 600 steps, ten full turns, and fails the
        // checks below instead of hanging the test.
        for (int step = 0; step < 600; ++step) {
            const float v = pressure.Velocity();
            // v * v / (2 * deceleration) is the distance the pressure still coasts once nothing
            // drives it. At a speed of 20 and a deceleration of 10, for example, that is 400 / 20
            // = 20, so the finger stops turning 20 short of the mark.
            if (pressure.CurrentValue.Value() + v * v / (2.0F * Pressure::DECELERATION) >=
                pressure.Angle()) {
                break;
            }
            angle -= 6.0F;
            engine::Input::MoveTouch(0, DialPoint(centre, angle));
            Frames(1);
        }
        EXPECT_GT(pressure.CurrentValue.Value(), 0.0F) << "clockwise raises the pressure";
        // The finger must lift before the wait, since the loop counted on the pressure coasting
        // freely from this point.
        engine::Input::EndTouch(0);
        session->RunUntil([&] { return pressure.Completed(); }, 300, kFrame);
        EXPECT_TRUE(pressure.Completed())
            << "rests at " << pressure.CurrentValue.Value() << " on " << pressure.Angle();
    }
    // Every gauge of the water valve turned onto its mark, to the frame its game closes.
    void WinTheWaterValve() {
        DefaultBaseModularPopup* popup = Reach("WaterValve");
        ASSERT_TRUE(Shown(popup));
        popup->PrimaryButton()->ForceClick();
        Frames(2);
        auto* dialog = SceneUi().GetDialog<WaterPipeMiniGameDialog>();
        ASSERT_TRUE(dialog != nullptr && dialog->IsActive());
        // The facade hands out the game by its interface. The cast reaches the service's
        // pressures, whose speed and mark the turning needs.
        auto* game = dynamic_cast<WaterPipeMiniGameService*>(
            &Project<IMiniGamesFacade>().WaterPipeMiniGame());
        ASSERT_NE(game, nullptr);
        // Gauge and pressure go together by index: widget i shows pressure i. `TurnOntoItsMark`
        // lifts the finger, so the next gauge can be pressed with touch 0 again.
        for (std::size_t i = 0; i < game->Pressures().size(); ++i) {
            const engine::Vector2 centre =
                Middle(*dialog->pressureWidgets[i]->pressurePointerHandler.Get());
            float angle = 90.0F;
            engine::Input::BeginTouch(0, DialPoint(centre, angle));
            Frames(2);
            TurnOntoItsMark(*game->Pressures()[i], centre, angle);
        }
        // The game is won as its dialog closes.
        EXPECT_TRUE(session->RunUntil([&] { return !dialog->IsActive(); }, 300, kFrame));
    }
    // The circuit panel's pieces turned onto their marks and its game closed.
    void WinTheCircuitPanel() {
        DefaultBaseModularPopup* popup = Reach("CircuitPanel");
        ASSERT_TRUE(Shown(popup));
        popup->PrimaryButton()->ForceClick();
        Frames(7);
        auto* dialog = SceneUi().GetDialog<CircuitMiniGameDialog>();
        ASSERT_TRUE(dialog != nullptr && dialog->IsActive());
        // Each piece is tapped until it faces its target, at most three times, so a piece that
        // does not turn cannot hold the test up.
        for (CircuitWidget* piece : dialog->Board()->Pieces()) {
            for (int tap = 0; tap < 3 && piece->Direction() != piece->targetDirection; ++tap) {
                TapAt(Middle(*piece->button.Get()));
            }
            // Lets the piece lock before the next one is tapped.
            Seconds(0.6F);
        }
        // The last lock is followed by the completed window and the close, and both need their
        // time.
        Seconds(1.4F);
        EXPECT_FALSE(dialog->IsActive());
    }
    // The valve's wheel turned shut and its gauge settled: played in view, or held at their end.
    void ExpectTheValveShut(bool held) {
        // Each part of the valve is paired with the clip it must be playing. The trace names the
        // part, since the checks are the same for both.
        for (const auto& [part, clip] : {std::pair{"ValveWheel", "WaterValve_Close"},
                                         std::pair{"ValveGauge", "WaterValve_GaugeSettle"}}) {
            SCOPED_TRACE(part);
            auto* player = Named<engine::AnimationPlayer>(part);
            ASSERT_NE(player, nullptr);
            ASSERT_NE(player->CurrentState(), nullptr);
            EXPECT_EQ(player->CurrentClip()->name, clip);
            if (held) {
                EXPECT_FLOAT_EQ(player->CurrentState()->NormalizedTime(), 1.0F);
                EXPECT_TRUE(player->IsPaused()) << "holds its last pose";
            } else {
                // Still in its first half, the clip has only just started and was not set straight
                // to its end.
                EXPECT_LT(player->CurrentState()->NormalizedTime(), 0.5F) << "turned in view";
            }
        }
    }
    // Null when no step is being asked for, so the waits below test for null before reading the
    // id.
    Objective* CurrentStep() { return Project<IObjectiveSystem>().GetCurrentObjective(); }
    bool StepDone(const char* id) { return Project<IObjectiveSystem>().IsObjectiveCompleted(id); }
};

TEST_F(CampHubMiniGames, TheFuseBoxsWiresAreLinkedByDragsAndItsWinHidesThePopupForGood) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    auto* starter = Starter<ModularPopupStartWireMiniGame>("FuseBox");
    ASSERT_NE(starter, nullptr);
    int completions = 0;
    // The counter is declared first so that it outlives the subscription, which writes to it and
    // ends with the test.
    const engine::ScopedSubscription heard(starter->OnComplete(), [&] { ++completions; });
    DefaultBaseModularPopup* popup = Reach("FuseBox");
    ASSERT_TRUE(Shown(popup)) << "the popup shows by the fuse box";
    popup->PrimaryButton()->ForceClick();
    Frames(2);
    auto* dialog = SceneUi().GetDialog<WireMiniGameDialog>();
    ASSERT_NE(dialog, nullptr);
    Seconds(0.5F);
    ASSERT_TRUE(dialog->IsActive());
    // The popup gives way while its game is open.
    EXPECT_FALSE(Shown(popup));
    // Three colours with an end on either side: 3 x 2 = 6.
    ASSERT_EQ(dialog->Wires().size(), 6U);

    // A tap on a free end is a failed drop; its floating text lets the next drag reach it.
    const int failsBefore = Played("Sound wireFailConnect");
    // The sounds are counted as differences, so whatever played before the tap does not matter.
    const int releasesBefore = Played("Sound wireRelease");
    WireWidget* first = dialog->Wires().front();
    TapAt(Middle(*first));
    EXPECT_EQ(Played("Sound wireFailConnect") - failsBefore, 2);
    EXPECT_EQ(Played("Sound wireRelease") - releasesBefore, 1);
    EXPECT_FALSE(first->Connector()->IsConnected());

    for (WireType colour : {WireType::Red, WireType::Blue, WireType::Yellow}) {
        SCOPED_TRACE(EnumText(colour));
        WireWidget* left = dialog->GetWireByType(WireAlignment::Left, colour);
        WireWidget* right = dialog->GetWireByType(WireAlignment::Right, colour);
        ASSERT_TRUE(left != nullptr && right != nullptr);
        // Checked before each link: neither the first nor the second may already count as a win.
        EXPECT_EQ(completions, 0);
        Drag(Middle(*left), Middle(*right));
        EXPECT_TRUE(left->Connector()->IsConnected());
        // The link is read from the left end and must lead to the right end of the same colour,
        // not just to any wire.
        EXPECT_EQ(left->Connector()->ConnectedWire(), right->Connector());
    }
    EXPECT_EQ(completions, 1) << "told in the linking release";
    EXPECT_TRUE(dialog->IsActive()) << "the completed window shows first";
    // The time scale is global. It goes back to 1 below, or the completion would stand still and
    // the dialog would never close.
    engine::Time::SetTimeScale(0.0F);
    Seconds(3.0F);
    EXPECT_TRUE(dialog->IsActive()) << "the completion runs on game time";
    engine::Time::SetTimeScale(1.0F);
    // The close has to fall between 0.9 and 1.6 seconds of game time; the three frozen seconds
    // above do not count.
    Seconds(0.9F);
    EXPECT_TRUE(dialog->IsActive()) << "the window shows its clip less half a second";
    Seconds(0.7F);
    EXPECT_FALSE(dialog->IsActive()) << "then the close clip, then closed";
    EXPECT_FALSE(Shown(popup)) << "a won game's popup stays hidden";
    // Walking away and coming back would bring the popup up again if the game had not been won.
    Stand({0.0F, 0.0F, 0.0F});
    Frames(5);
    Reach("FuseBox");
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(completions, 1);

    // Nothing is saved: a new run offers the game again.
    ASSERT_NO_FATAL_FAILURE(StorePlayerPastTheLessons());
    ASSERT_NO_FATAL_FAILURE(Reboot());
    // Reached anew because the popup and the dialog from before the reboot belong to the earlier
    // scene.
    EXPECT_TRUE(Shown(Reach("FuseBox")));
}

TEST_F(CampHubMiniGames, AFuseBoxLeftUnfinishedComesBackWithANewLayoutOfOnlyNewEnds) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    DefaultBaseModularPopup* popup = Reach("FuseBox");
    ASSERT_TRUE(Shown(popup));
    // Fetched before the first opening and used for both, as the same dialog serves each game.
    auto* dialog = SceneUi().GetDialog<WireMiniGameDialog>();
    ASSERT_NE(dialog, nullptr);
    popup->PrimaryButton()->ForceClick();
    Seconds(0.5F);
    ASSERT_EQ(dialog->Wires().size(), 6U);
    const std::vector<WireWidget*> first = dialog->Wires();
    WireWidget* red = dialog->GetWireByType(WireAlignment::Left, WireType::Red);
    ASSERT_NE(red, nullptr);
    // Only one of the three wires is linked, so the game is left unfinished but with a link the
    // next layout could wrongly keep.
    Drag(Middle(*red), Middle(*dialog->GetWireByType(WireAlignment::Right, WireType::Red)));
    ASSERT_TRUE(red->Connector()->IsConnected());
    // Closed with a tap on its real button, then given a second to go.
    TapAt(Middle(*dialog->closeButton.Get()));
    Seconds(1.0F);
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_TRUE(Shown(popup)) << "back for another try";

    popup->PrimaryButton()->ForceClick();
    Seconds(0.5F);
    ASSERT_EQ(dialog->Wires().size(), 6U);
    int shown = 0;
    // Looks under the holders themselves and not in `Wires()`: widgets left over from the first
    // game would push the count past 6 although the dialog's own list held just the new ones.
    for (const engine::Ref<engine::Transform>& holder : {dialog->leftHolder, dialog->rightHolder}) {
        for (WireWidget* widget :
             holder->gameObject()->GetComponentsInChildren<WireWidget>(false)) {
            ++shown;
            EXPECT_FALSE(widget->Connector()->IsConnected()) << "a new layout, nothing linked";
        }
    }
    EXPECT_EQ(shown, 6) << "the earlier game's widgets went back to the pool";
}

TEST_F(CampHubMiniGames, TheWaterValvesAreTurnedUntilEveryGaugeRestsOnItsMark) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    auto* starter = Starter<ModularPopupStartPipeMiniGame>("WaterValve");
    ASSERT_NE(starter, nullptr);
    int completions = 0;
    const engine::ScopedSubscription heard(starter->OnComplete(), [&] { ++completions; });
    // The game's own signal is counted apart from the starter's; each must come exactly once.
    int adjusted = 0;
    const engine::ScopedSubscription settled(
        Project<IMiniGamesFacade>().WaterPipeMiniGame().OnPipesAdjusted(), [&] { ++adjusted; });
    DefaultBaseModularPopup* popup = Reach("WaterValve");
    ASSERT_TRUE(Shown(popup));
    popup->PrimaryButton()->ForceClick();
    Frames(2);
    auto* dialog = SceneUi().GetDialog<WaterPipeMiniGameDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsActive());
    auto* game =
        dynamic_cast<WaterPipeMiniGameService*>(&Project<IMiniGamesFacade>().WaterPipeMiniGame());
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->Pressures().size(), 3U);

    // Held still, the gauges stay at 0; with the project's tickables paused a turn does nothing.
    IBootstrapTickableManager& tickables = Project<IBootstrapTickableManager>();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Pressure& pressure = *game->Pressures()[i];
        PressureWidget* gauge = dialog->pressureWidgets[i].Get();
        ASSERT_NE(gauge, nullptr);
        const engine::Vector2 centre = Middle(*gauge->pressurePointerHandler.Get());
        // The finger starts at the top of the dial.
        float angle = 90.0F;
        engine::Input::BeginTouch(0, DialPoint(centre, angle));
        Frames(2);
        if (i == 0) {
            // Half a turn, 30 steps of 6 degrees, takes the finger from the top to the bottom of
            // the dial while the pressure must stay at 0.
            tickables.SetIsPaused(true);
            for (int step = 0; step < 30; ++step) {
                angle -= 6.0F;
                engine::Input::MoveTouch(0, DialPoint(centre, angle));
                Frames(1);
            }
            EXPECT_FLOAT_EQ(pressure.CurrentValue.Value(), 0.0F) << "frozen while paused";
            // Has to be lifted before the gauge is turned onto its mark, as the pressure does not
            // move while paused. The finger stays down and `angle` keeps its place, so the turning
            // simply goes on.
            tickables.SetIsPaused(false);
        }
        EXPECT_TRUE(gauge->IsFocused()) << "the pressed gauge is enlarged";
        if (i == 0) {
            // The enlarging takes time, so the scale is read only after it has settled. One gauge
            // is enough to check the size.
            Seconds(0.4F);
            EXPECT_NEAR(gauge->transform()->LocalScale().x, 1.23F, 0.01F);
        } else {
            // Pressing a gauge takes the focus from the one before it, so only one is enlarged at
            // a time.
            EXPECT_FALSE(dialog->pressureWidgets[i - 1]->IsFocused()) << "the earlier one shrinks";
        }
        TurnOntoItsMark(pressure, centre, angle);
    }
    // All three gauges rest on their marks here, yet nobody has been told.
    EXPECT_EQ(completions, 0) << "told only after the window and the close";
    EXPECT_TRUE(dialog->IsActive());
    Seconds(3.0F);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(adjusted, 1);
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_FALSE(Shown(popup));
}

TEST_F(CampHubMiniGames, TheCircuitPanelsPiecesAreTurnedByTapsAndTheWayPastItOpens) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    auto* starter = Starter<ModularPopupStartCircuitMiniGame>("CircuitPanel");
    ASSERT_NE(starter, nullptr);
    int completions = 0;
    const engine::ScopedSubscription heard(starter->OnComplete(), [&] { ++completions; });
    auto* barrier = Named<engine::Transform>("Barrier");
    ASSERT_NE(barrier, nullptr);
    // Copied before the game, because the barrier is gone by the time the spot is checked again.
    const engine::Vector3 blocked = barrier->Position();
    engine::NavigationSystem* navigation = engine::NavigationSystem::Active();
    ASSERT_NE(navigation, nullptr);
    // The spot counts as walkable when a node lies within 0.75 of it. A nearest node one unit away
    // means that the spot itself is blocked, and no node at all gives false.
    const auto walkableAt = [&] {
        const auto node = navigation->NearestNode(blocked);
        return node && (node->position - blocked).Magnitude() < 0.75F;
    };
    // The starting point for the check at the end: without it a grid that never saw the barrier
    // would pass.
    EXPECT_FALSE(walkableAt()) << "the barrier blocks the way";

    DefaultBaseModularPopup* popup = Reach("CircuitPanel");
    ASSERT_TRUE(Shown(popup));
    popup->PrimaryButton()->ForceClick();
    Frames(2);
    Frames(5);
    auto* dialog = SceneUi().GetDialog<CircuitMiniGameDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsActive());
    PieceRotatingMinigameWidget* board = dialog->Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->MinigameType(), PieceRotatingMinigameType::Wires);
    ASSERT_EQ(board->Pieces().size(), 3U);
    for (CircuitWidget* piece : board->Pieces()) {
        // Every piece needs at least one tap, so the win below is the player's doing.
        EXPECT_NE(piece->Direction(), piece->targetDirection) << "no piece starts on its target";
        for (int tap = 0; tap < 3 && piece->Direction() != piece->targetDirection; ++tap) {
            TapAt(Middle(*piece->button.Get()));
        }
        EXPECT_EQ(piece->Direction(), piece->targetDirection);
        Seconds(0.6F);
        EXPECT_TRUE(piece->IsLocked());
    }
    // Played once per lock, for three pieces. The dialog is still showing its completed window at
    // this point.
    EXPECT_EQ(Played("Sound wireSuccessConnect"), 3) << "every lock, the last one too";
    Seconds(1.4F);
    EXPECT_EQ(completions, 1) << "after the window and the close";
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_FALSE(Shown(popup));
    // Must come before the next wait: the grid is rescanned about a second after the win, and 1.1
    // seconds goes just past that.
    EXPECT_FALSE(walkableAt()) << "the rescan waits its second";
    Seconds(1.1F);
    EXPECT_TRUE(walkableAt()) << "rescanned once the barrier is gone";

    // Opened directly, without the starter, and asked for pipes. `Forget` drops the returned task,
    // so the frames below give the opening time to run.
    dialog->Open(PieceRotatingMinigameType::Pipes).Forget();
    Frames(5);
    ASSERT_NE(dialog->Board(), nullptr);
    EXPECT_EQ(dialog->Board()->MinigameType(), PieceRotatingMinigameType::Wires)
        << "the board the starter gave stays remembered";
    // The solved board had all its pieces done; a count of 0 shows that it was not handed out
    // again.
    EXPECT_EQ(dialog->Board()->CompletedCount(), 0) << "a new copy";
}

// Past the zombie nests the story asks for the fuse box and then the circuit panel, each done by
// its game won while it is the step asked for: the panel won while the fuse box is asked for
// counts for nothing, and the camp offers the panel again at its next load. The water valve
// comes next.
TEST_F(CampHubMiniGames, PastTheNestsTheStoryAsksForTheFuseBoxThenTheCircuitPanel) {
    ASSERT_NO_FATAL_FAILURE(Boot(camp_story_end::kStoryToTheNests));
    // The story needs some frames after the load to arrive at this step, so it is waited for
    // within a limit.
    ASSERT_TRUE(session->RunUntil(
        [&] { return CurrentStep() != nullptr && CurrentStep()->Id() == kFuseBoxObjective; }, 300,
        kFrame));
    EXPECT_EQ(CurrentStep()->Name(), "Repair the fuse box");
    ASSERT_NE(CurrentStep()->FollowTarget(), nullptr) << "the camera pans to the fuse box";
    // The camera's target is a child of the spot and not the spot itself, hence the look at its
    // parent.
    EXPECT_EQ(CurrentStep()->FollowTarget()->Parent(), Named<engine::Transform>("FuseBox"));

    ASSERT_NO_FATAL_FAILURE(WinTheCircuitPanel());
    // Time for the story to take in the win, so that the check below does not pass merely by
    // coming too early.
    Frames(30);
    EXPECT_FALSE(StepDone(kCircuitPanelObjective)) << "won before it was asked for";
    ASSERT_NO_FATAL_FAILURE(WinTheFuseBox());
    ASSERT_TRUE(session->RunUntil([&] { return StepDone(kFuseBoxObjective); }, 120, kFrame));
    ASSERT_TRUE(session->RunUntil(
        [&] { return CurrentStep() != nullptr && CurrentStep()->Id() == kCircuitPanelObjective; },
        300, kFrame));
    EXPECT_EQ(CurrentStep()->Name(), "Repair the circuit panel");
    // The early win has used up the panel for this run: its step is now asked for, but its popup
    // no longer comes. Only the reboot below makes it playable again.
    EXPECT_FALSE(Shown(Reach("CircuitPanel"))) << "a won game's popup stays hidden";

    ASSERT_NO_FATAL_FAILURE(Reboot());
    ASSERT_NO_FATAL_FAILURE(WinTheCircuitPanel());
    EXPECT_TRUE(session->RunUntil([&] { return StepDone(kCircuitPanelObjective); }, 120, kFrame));
    // The fuse box's step was done before the reboot, so this shows that it was kept in the save.
    EXPECT_TRUE(StepDone(kFuseBoxObjective));
    EXPECT_TRUE(session->RunUntil(
        [&] { return CurrentStep() != nullptr && CurrentStep()->Id() == kWaterValveObjective; },
        300, kFrame));
}

// After the circuit panel the story asks for the water valve, whose won game while it is asked
// for turns the valve's wheel shut, settles its gauge and stops the burst pipe's spray across
// the way to the valves: the enemies' grid learns the way is open a second after, and again as
// the camp loads with the step done.
TEST_F(CampHubMiniGames, TheWaterValvesStepStopsTheBurstPipeAndTheGridLearnsTheWayIsOpen) {
    // A copy of the shared list, extended by the two repairs, so that the story starts right at
    // the water valve.
    std::vector<std::string> done = camp_story_end::kStoryToTheNests;
    done.insert(done.end(), {kFuseBoxObjective, kCircuitPanelObjective});
    ASSERT_NO_FATAL_FAILURE(Boot(done));
    ASSERT_TRUE(session->RunUntil(
        [&] { return CurrentStep() != nullptr && CurrentStep()->Id() == kWaterValveObjective; },
        300, kFrame));
    EXPECT_EQ(CurrentStep()->Name(), "Adjust the water valve");
    ASSERT_NE(CurrentStep()->FollowTarget(), nullptr) << "the camera pans to the valve";
    EXPECT_EQ(CurrentStep()->FollowTarget()->Parent(), Named<engine::Transform>("WaterValve"));

    auto* spray = Named<engine::Transform>("Spray");
    ASSERT_NE(spray, nullptr);
    const engine::Vector3 blocked = spray->Position();
    // The navigation system is looked up on each call because this check also runs after the
    // reboot, when another one may be active. With none active the spot counts as blocked.
    const auto walkableAt = [&] {
        engine::NavigationSystem* navigation = engine::NavigationSystem::Active();
        const auto node = navigation != nullptr ? navigation->NearestNode(blocked) : std::nullopt;
        return node && (node->position - blocked).Magnitude() < 0.75F;
    };
    EXPECT_FALSE(walkableAt()) << "the spray blocks the way";

    ASSERT_NO_FATAL_FAILURE(WinTheWaterValve());
    // The win reaches the story a little after the dialog closes, so the step is waited for. The
    // wait ends as soon as it is done, which keeps the checks below ahead of the rescan.
    ASSERT_TRUE(session->RunUntil([&] { return StepDone(kWaterValveObjective); }, 120, kFrame));
    EXPECT_FALSE(spray->gameObject()->ActiveSelf()) << "the spray stops with the step";
    ExpectTheValveShut(false);
    // Read before the wait below, while the grid still holds the spray.
    EXPECT_FALSE(walkableAt()) << "the rescan waits its second";
    Seconds(1.1F);
    EXPECT_TRUE(walkableAt()) << "rescanned once the spray is gone";
    EXPECT_TRUE(session->RunUntil(
        [&] {
            return CurrentStep() != nullptr &&
                   CurrentStep()->Id() == camp_story_end::kMetalTradeObjective;
        },
        300, kFrame));

    ASSERT_NO_FATAL_FAILURE(Reboot());
    // Looked up again, as the pointer from before the reboot belongs to the earlier scene. The
    // spray is found although it is switched off.
    spray = Named<engine::Transform>("Spray");
    ASSERT_NE(spray, nullptr);
    EXPECT_FALSE(spray->gameObject()->ActiveSelf()) << "stopped for good";
    // A load with the step done plays the valve's clips again in full.
    Frames(2);
    ExpectTheValveShut(false);
    Seconds(1.5F);
    // By now both clips have run out and must be held at their end, not started over.
    ExpectTheValveShut(true);
    // Gives the rescan that follows the load time to run, so the open way is read from the new
    // scene's grid.
    Seconds(4.1F);
    EXPECT_TRUE(walkableAt()) << "the way stays open after the load's rescan";
}

}  // namespace
}  // namespace game
