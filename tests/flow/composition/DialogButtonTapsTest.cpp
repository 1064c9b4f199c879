/*
 * Opens the camp's confirmation dialog twice, taps the middle of a different button each time and
 * checks which callback ran and that the dialog closed. StartInHub has to come first, because it
 * boots the session and fills the dialog pointer the test uses.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/flow/composition/ScreenTaps.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/ConfirmationDialog.h"

// The camp's confirmation dialog answered by a finger on its buttons, through the input and
// the event system as a player's tap goes.
namespace game {
namespace {

class DialogButtonTaps : public session_test::Session {
protected:
    static constexpr float kFrame = 1.0F / 60.0F;

    void StartInHub() {
        StoreHubPlayer();
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        Frames(30);
        dialog = SceneUi().GetDialog<ConfirmationDialog>();
        ASSERT_NE(dialog, nullptr) << "placed in the hub";
    }
    // The condition never holds, so exactly this many frames are stepped and the false result
    // carries no meaning.
    void Frames(int count) {
        session->RunUntil([] { return false; }, count, kFrame);
    }

    ConfirmationDialog* dialog = nullptr;
};

TEST_F(DialogButtonTaps, AFingerOnEitherButtonOfTheConfirmationRunsThatAnswerAndCloses) {
    StartInHub();
    const struct {
        const char* name;
        bool confirm;
    } answers[] = {{"Confirm", true}, {"Cancel", false}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        // Both callbacks append to one string, so a wrong answer, both answers or a repeated one
        // such as "confirmconfirm" fails the comparison.
        std::string ran;
        dialog->Show(
            "Header", "Message", ConfirmationDialog::CONFIRM, ConfirmationDialog::CANCEL,
            [&] { ran += "confirm"; }, [&] { ran += "cancel"; });
        Frames(10);
        ASSERT_TRUE(dialog->IsActive());
        const Button* button =
            answer.confirm ? dialog->confirmButton.Get() : dialog->cancelButton.Get();
        ASSERT_NE(button, nullptr);
        session_test::TapAt(*session, session_test::ScreenMiddle(*button));
        EXPECT_EQ(ran, answer.confirm ? "confirm" : "cancel");
        EXPECT_FALSE(dialog->IsActive()) << "an answer closes the dialog";
        // Half a second for the closing to settle before the dialog is shown again.
        Frames(30);
    }
}

}  // namespace
}  // namespace game
