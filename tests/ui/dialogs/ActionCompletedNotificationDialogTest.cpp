#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/FakeLocalization.h"
#include "ui/UiFixture.h"
#include "ui/dialogs/ActionCompletedNotificationDialog.h"

namespace game::testing {
namespace {

class NotificationsTest : public UiFixture {
protected:
    NotificationsTest() {
        texts.texts = {{"TRUCK_UPGRADE", "Truck upgraded"},
                       {"COMPLETED", "Completed"},
                       {"FUEL_PUMPING", "Fuel pumped"}};
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Notifications");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        dialog = rect.gameObject()->AddComponent<ActionCompletedNotificationDialog>();
        engine::RectTransform& toast = scene.AddRect("Toast", &rect);
        dialog->toast = toast.gameObject();
        dialog->titleText =
            scene.AddRect("Title", &toast).gameObject()->AddComponent<engine::Text>();
        dialog->bodyText = scene.AddRect("Body", &toast).gameObject()->AddComponent<engine::Text>();
        dialog->displaySeconds = 2.0F;
        dialog->ConstructNotifications(texts);
        ui.Register(*dialog);
    }
    ~NotificationsTest() override { engine::Time::ResetForTests(); }

    // The UI manager ticks open dialogs each frame.
    void Run(float seconds) {
        for (float passed = 0.0F; passed < seconds - 1e-4F; passed += 0.1F) {
            scene.Step(0.1F);
            dialog->Process(0.1F);
        }
    }
    std::string Shown() const {
        if (!dialog->toast->ActiveSelf()) {
            return "none";
        }
        return dialog->titleText->GetText() + " / " + dialog->bodyText->GetText();
    }

    test_support::FakeLocalization texts;
    ActionCompletedNotificationDialog* dialog = nullptr;
};

// Two toasts queued at once show one after the other, each for its time, localized; the game's
// pause does not hold them.
TEST_F(NotificationsTest, QueuedToastsShowOneAtATimeLocalizedOnRealTime) {
    dialog->Open();
    EXPECT_EQ(Shown(), "none");
    dialog->EnqueueNotification({"", "TRUCK_UPGRADE", "COMPLETED"});
    dialog->EnqueueNotification({"", "FUEL_PUMPING", "COMPLETED"});
    engine::Time::SetTimeScale(0.0F);

    std::vector<std::string> seen;
    for (int step = 0; step < 6; ++step) {
        Run(1.0F);
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Truck upgraded / Completed", "Truck upgraded / Completed",
                        "Fuel pumped / Completed", "Fuel pumped / Completed", "none", "none"}));
    EXPECT_EQ(dialog->Received().size(), 2U) << "what it was given stays readable";
    EXPECT_EQ(dialog->Showing(), nullptr);
}

}  // namespace
}  // namespace game::testing
