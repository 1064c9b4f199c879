/*
 * Checks that the floating world-space layer turns transparent while a full-screen dialog is open
 * and ignores popups. The fixture registers three dialogs with one fake manager, whose full-screen
 * answer follows the live state of one of them. Opening or closing a dialog is then all a test
 * does before it reads the layer's alpha.
 */
#include <gtest/gtest.h>

#include "engine/di/DiContainer.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/UiFixture.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {
namespace {

// Adds nothing to Dialog; the type set in Make is what tells the shop from the popup.
class PlainDialog : public Dialog {};

// Reports a full-screen dialog open while the given one is.
class LayeredUi : public testing::FakeUiManager {
public:
    using FakeUiManager::FakeUiManager;
    // The pointer is null until the fixture's constructor sets it, so a question asked before that
    // is answered with false.
    bool AnyFullScreenDialogOpen() const override {
        return fullScreen != nullptr && fullScreen->IsActive();
    }
    Dialog* fullScreen = nullptr;
};

// The world-space layer, a full-screen dialog and a popup dialog, all registered with one
// manager.
class WorldSpaceDialogTest : public ::testing::Test {
protected:
    WorldSpaceDialogTest() : ui(scene.RootCanvas()) {
        container.Bind<ISounds>().To<testing::FakeSounds>().FromInstance(sounds);
        container.Build();
        // Held until the constructor ends, so the dialogs are created, wired, injected and
        // registered under it.
        auto dormant = scene.GetWorld().Dormant();
        layer = &Make<WorldSpaceDialog>("WorldSpaceDialog", DialogType::Floating);
        layer->canvasGroup = layer->gameObject()->AddComponent<engine::CanvasGroup>();
        fullScreen = &Make<PlainDialog>("Shop", DialogType::Fullscreen);
        popup = &Make<PlainDialog>("Confirm", DialogType::Popup);
        ui.fullScreen = fullScreen;
        // The cast gives the list one element type, since layer is a WorldSpaceDialog pointer and
        // the others are Dialog pointers. Each dialog is injected before the manager gets to know
        // it.
        for (Dialog* dialog : {static_cast<Dialog*>(layer), fullScreen, popup}) {
            container.Instantiator().InjectGameObject(*dialog->gameObject());
            ui.Register(*dialog);
        }
    }

    template <typename D>
    D& Make(const char* name, DialogType type) {
        auto* dialog = scene.AddRect(name).gameObject()->AddComponent<D>();
        dialog->dialogType = type;
        return *dialog;
    }

    engine::UiTestScene scene;
    LayeredUi ui;
    testing::FakeSounds sounds;
    engine::DiContainer container{scene.GetWorld()};
    WorldSpaceDialog* layer = nullptr;
    Dialog* fullScreen = nullptr;
    Dialog* popup = nullptr;
};

TEST_F(WorldSpaceDialogTest, AFullScreenDialogMakesTheLayerTransparentAndAPopupDoesNot) {
    popup->Open();
    EXPECT_FLOAT_EQ(layer->LayerAlpha(), 1.0F);
    fullScreen->Open();
    EXPECT_FLOAT_EQ(layer->LayerAlpha(), 0.0F);
    // Closing the popup must not bring the layer back by itself: the alpha depends on whether a
    // full-screen dialog is still open, not on the last dialog closed.
    popup->Close();
    EXPECT_FLOAT_EQ(layer->LayerAlpha(), 0.0F) << "the full-screen dialog is still open";
    fullScreen->Close();
    EXPECT_FLOAT_EQ(layer->LayerAlpha(), 1.0F);
}

}  // namespace
}  // namespace game
