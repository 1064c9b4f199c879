/*
 * Checks how widgets attach to a dialog and follow it, how the spinner turns, and how a provider
 * is pointed at the manager of each new scene. Dialogs and widgets write into one log, so an
 * expected list shows their order relative to each other. The widgets are created beneath the
 * dialog before it is registered, because registering runs the Init that reaches them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RecordingDialog.h"
#include "UiFixture.h"
#include "engine/time/Time.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "ui/core/ProcessingWidget.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

class WidgetTest : public UiFixture {
protected:
    std::vector<std::string> log;
};

TEST_F(WidgetTest, WidgetsFollowTheirDialogWhetherActiveOrNot) {
    RecordingWidget* shown = nullptr;
    RecordingWidget* hidden = nullptr;
    DialogOf<1>* dialog = nullptr;
    // Made without MakeDialog, which would register the dialog before it had any widgets.
    engine::GameObject& object =
        Make("D", [&](engine::GameObject& o) { dialog = o.AddComponent<DialogOf<1>>(log); });
    auto* parent = dynamic_cast<engine::RectTransform*>(object.transform());
    Make(
        "Shown", [&](engine::GameObject& o) { shown = o.AddComponent<RecordingWidget>(log); },
        parent);
    Make(
        "Hidden", [&](engine::GameObject& o) { hidden = o.AddComponent<RecordingWidget>(log); },
        parent);
    // Switched off before Init, yet it must still be initialised and hear of opening and closing;
    // only its processing stops.
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(shown->OwnerDialog(), dialog);  // before any Init: the nearest parent dialog

    ui.Register(*dialog);
    EXPECT_THAT(log, ElementsAre("D:OnInit", "Shown:OnInit", "Hidden:OnInit"));
    // Both widgets have this class, and the first one is returned.
    EXPECT_EQ(dialog->GetWidget<RecordingWidget>(), shown);
    log.clear();
    dialog->Open();
    dialog->Close();
    // The dialog subscribed to its own events in its constructor, so its entry comes before those
    // of the widgets, and the overridable step follows them all.
    EXPECT_THAT(log, ElementsAre("D:OnBeforeOpen", "Shown:OnDialogOpen", "Hidden:OnDialogOpen",
                                 "D:BeforeOpen", "D:OnOpened", "D:OpenOver", "D:OnBeforeClose",
                                 "Shown:OnDialogClose", "Hidden:OnDialogClose", "D:BeforeClose",
                                 "D:OnClosed", "D:CloseOver"));

    // A second Init for another owner moves the subscriptions instead of adding to them.
    auto& other = MakeDialog<DialogOf<2>>("Other", false, DialogType::Popup, log);
    shown->Init(&other, ui);
    shown->Init(&other, ui);
    log.clear();
    other.Open();
    dialog->Open();
    // Shown now follows Other while Hidden still follows D, so opening both gives one entry each.
    // A subscription left on D would make it 2 for Shown.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Shown:OnDialogOpen"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Hidden:OnDialogOpen"), 1);

    const int before = shown->processed;
    scene.Run(0.05f);
    // Three calls in 0.05 seconds, which is one for each frame of about 0.017 seconds.
    EXPECT_EQ(shown->processed, before + 3);
    EXPECT_EQ(hidden->processed, 0);

    engine::LogCapture capture;
    // No widget of this class was added, so the result is null and the error names both the class
    // and the dialog.
    EXPECT_EQ(dialog->GetWidget<ProcessingWidget>(), nullptr);
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Error, "Widget game::ProcessingWidget not found in D"));
}

TEST_F(WidgetTest, ProcessingWidgetSpinsWhileTheGameIsPaused) {
    ProcessingWidget* widget = nullptr;
    engine::GameObject& object = Make(
        "Spinner", [&](engine::GameObject& o) { widget = o.AddComponent<ProcessingWidget>(); });
    widget->loadingRect = dynamic_cast<engine::RectTransform*>(object.transform());
    engine::Time::SetTimeScale(0.0f);
    // A widget may be initialised without an owner, in which case there is no dialog for it to
    // follow.
    widget->Init(nullptr, ui);
    widget->Init(nullptr, ui);  // restarts rather than doubling the speed
    scene.Run(0.5f);
    // 50 degrees in 0.5 seconds is a speed of 100 a second; two spins at once would end near 100
    // degrees.
    EXPECT_NEAR(object.transform()->LocalEulerAngles().z, 50.0f, 0.5f);
}

TEST(UIManagerSetter, PointsTheProviderAtEachNewScenesManager) {
    engine::UiTestScene scene;
    FakeUiManager first(scene.RootCanvas());
    FakeUiManager second(scene.RootCanvas());
    engine::DiContainer project;
    // A single instance in the project container, so the setter of each scene's container reaches
    // the same provider.
    project.Bind<UIManagerProvider>().AsSingle();
    project.Build();
    auto& provider = project.Resolve<UIManagerProvider>();
    for (FakeUiManager* manager : {&first, &second}) {
        auto sceneContainer = project.CreateSubContainer();
        sceneContainer->Bind<IUIManager>().To<FakeUiManager>().FromInstance(*manager);
        // Nothing resolves the setter here, so NonLazy is what makes Build create it; created on
        // demand, it would never set the provider.
        sceneContainer->BindInterfacesTo<UIManagerSetter>().AsSingle().NonLazy();
        sceneContainer->Build();
        EXPECT_EQ(provider.UIManager, manager);
    }
    EXPECT_EQ(provider.UIManager, &second);  // nothing clears it after the scene
}

}  // namespace
}  // namespace game::testing
