/*
 * Covers the debug button that hides itself once injected and, when clicked, puts the gathered
 * errors on the clipboard. The fixture injects the sounds first, then the error store and
 * clipboard, which the tests read directly.
 */
#include <gtest/gtest.h>

#include "debug/tools/DebugErrorHandler.h"
#include "engine/core/Log.h"
#include "engine/device/Clipboard.h"
#include "foundation/logging/ErrorLogs.h"
#include "tests/ui/UiFixture.h"

#if ASHCAMP_DEBUG_TOOLS

namespace game {
namespace {

class ErrorButton : public testing::UiFixture {
protected:
    ErrorButton() {
        engine::GameObject& object = *scene.AddRect("ErrorButton").gameObject();
        button = object.AddComponent<DebugErrorHandler>();
        button->Construct(sounds);
        button->ConstructErrorHandler(errors, clipboard);
    }

    ErrorLogs errors;
    engine::SystemClipboard clipboard;
    DebugErrorHandler* button = nullptr;
};

TEST_F(ErrorButton, HidesItselfOnceInjected) {
    EXPECT_FALSE(button->gameObject()->ActiveSelf());
    EXPECT_FALSE(button->Interactable());
}

TEST_F(ErrorButton, CopiesTheGatheredErrorsOrNoErrors) {
    // The button is already inactive and not interactable, yet ForceClick still runs its handler.
    button->ForceClick();
    EXPECT_EQ(clipboard.GetText(), "No errors");
    // Catches the deliberate error below; the error store must gather it all the same.
    const engine::LogCapture quiet;
    engine::log::Error("[Test] the gate did not open");
    button->ForceClick();
    EXPECT_NE(clipboard.GetText().find("the gate did not open"), std::string::npos);
    EXPECT_EQ(clipboard.GetText(), errors.GetErrors());
}

}  // namespace
}  // namespace game

#endif
