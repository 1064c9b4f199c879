#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/ui/UiFixture.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {
namespace {

class PlainDialog : public Dialog {};

// Reports a full-screen dialog open while the given one is.
class LayeredUi : public testing::FakeUiManager {
public:
    using FakeUiManager::FakeUiManager;
    bool AnyFullScreenDialogOpen() const override {
        return fullScreen != nullptr && fullScreen->IsActive();
    }
    Dialog* fullScreen = nullptr;
};

class WorldSpaceDialogTest : public testing::UiFixture {};

TEST_F(WorldSpaceDialogTest, AFullScreenDialogMakesTheLayerTransparentAndAPopupDoesNot) {
    LayeredUi layered(scene.RootCanvas());
    auto& layer = MakeDialog<WorldSpaceDialog>("WorldSpaceDialog", false, DialogType::Floating);
    layer.canvasGroup = layer.gameObject()->GetComponent<engine::CanvasGroup>();
    auto& fullScreen = MakeDialog<PlainDialog>("Shop", false, DialogType::Fullscreen);
    auto& popup = MakeDialog<PlainDialog>("Confirm", false, DialogType::Popup);
    layered.fullScreen = &fullScreen;
    for (Dialog* dialog : {static_cast<Dialog*>(&layer), static_cast<Dialog*>(&fullScreen),
                           static_cast<Dialog*>(&popup)}) {
        layered.Register(*dialog);
    }

    popup.Open();
    EXPECT_FLOAT_EQ(layer.LayerAlpha(), 1.0F);
    fullScreen.Open();
    EXPECT_FLOAT_EQ(layer.LayerAlpha(), 0.0F);
    popup.Close();
    EXPECT_FLOAT_EQ(layer.LayerAlpha(), 0.0F) << "the full-screen dialog is still open";
    fullScreen.Close();
    EXPECT_FLOAT_EQ(layer.LayerAlpha(), 1.0F);
}

}  // namespace
}  // namespace game
