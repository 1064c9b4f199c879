/*
 * Checks that a remote configuration switch decides whether the update button is visible and
 * whether a click opens the store page. Each test gets its button from Button, which sets the
 * switch, builds the objects and constructs the button. The device records the opened addresses in
 * place of opening them.
 */
#include "ui/controls/UpdateAvailableButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/remote/RemoteGameConfig.h"
#include "engine/device/DeviceActions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

// The HUD's update button over the shipped configuration, its remote switch set by each test.
class UpdateAvailableButtonTest : public ::testing::Test {
protected:
    // Loading comes first, because Button then overwrites one field of the loaded configuration.
    UpdateAvailableButtonTest() { configs.service.Load(); }

    UpdateAvailableButton& Button(bool announced) {
        // Set before ConstructUpdate, since the tests check visibility right after it without
        // stepping a frame.
        configs.service.RemoteGameConfig().enableUpdateAvailableNotification = announced;
        engine::RectTransform& rect = scene.AddRect("UpdateAvailableButton");
        auto* button = rect.gameObject()->AddComponent<UpdateAvailableButton>();
        button->parentCanvasGroup = rect.gameObject()->AddComponent<engine::CanvasGroup>();
        engine::RectTransform& visuals = scene.AddRect("Visuals", &rect);
        button->visualsCanvasGroup = visuals.gameObject()->AddComponent<engine::CanvasGroup>();
        button->icon = visuals.gameObject()->AddComponent<engine::Image>();
        button->ConstructUpdate(configs.service, device);
        return *button;
    }

    config_test::ServiceRig configs;
    engine::UiTestScene scene;
    engine::RecordingDeviceActions device;
};

TEST_F(UpdateAvailableButtonTest, WithTheSwitchOnItShowsAndOpensTheStorePage) {
    UpdateAvailableButton& button = Button(true);
    EXPECT_TRUE(button.gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(button.visualsCanvasGroup->Alpha(), 1.0F);
    EXPECT_TRUE(button.icon->raycastTarget);
    int clicks = 0;
    button.OnClick.Subscribe([&] { ++clicks; });

    button.ForceClick();
    EXPECT_EQ(device.OpenedUrls(),
              std::vector<std::string>{std::string(UpdateAvailableButton::StorePage())});
    // Opening the page does not replace the ordinary click event; subscribers still get it once.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UpdateAvailableButtonTest, WithTheSwitchOffItStaysHiddenAndATapOpensNothing) {
    UpdateAvailableButton& button = Button(false);
    EXPECT_FALSE(button.gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(button.visualsCanvasGroup->Alpha(), 0.0F);
    EXPECT_FALSE(button.icon->raycastTarget);
    // Calls the click directly, past the hidden object and the raycast setting, so the button
    // itself must refuse to open the page.
    button.ForceClick();
    EXPECT_TRUE(device.OpenedUrls().empty());
}

}  // namespace
}  // namespace game
