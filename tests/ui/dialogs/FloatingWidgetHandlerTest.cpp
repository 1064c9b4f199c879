/*
 * Checks how a FloatingWidgetHandler obtains a widget from its factory when it is enabled, places
 * it on the world-space layer, and shows a shared no-connection dialog while the game is offline.
 * The fixture binds fakes for the factory, the time service and the player in a child container,
 * and prepares the layer and the dialog before a test creates a handler. Tests then steer the
 * handler through the fakes' public fields, stepping the scene when the player or the connection
 * has changed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/scenes/Scene.h"
#include "support/FakeTimeService.h"
#include "tests/ui/UiFixture.h"
#include "ui/dialogs/BaseFloatingExpandingWidget.h"
#include "ui/dialogs/FloatingDialog.h"
#include "ui/dialogs/FloatingWidgetHandler.h"
#include "ui/dialogs/IFloatingWidgetFactory.h"
#include "ui/dialogs/NoConnectionDialogKind.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game::testing {
namespace {

class Widget final : public BaseFloatingExpandingWidget {};

// A type of its own gives this dialog its own DialogTypeId, which the bound kind carries to the
// handler.
class NoConnectionDialog final : public FloatingDialog {};

// Only the player's position is asked for.
class PlayerAt final : public IPlayerGameplayFacade {
public:
    // The services throw, so a handler that starts to use one of them makes the test fail instead
    // of passing on a dummy value.
    IPlayerCombatService& Combat() override { throw std::logic_error("unused"); }
    IPlayerExpeditionService& Expedition() override { throw std::logic_error("unused"); }
    IPlayerSpawnerService& Spawner() override { throw std::logic_error("unused"); }
    IPlayerReviveService& Reviving() override { throw std::logic_error("unused"); }
    IDamageable* GetPlayer() override { return nullptr; }
    engine::Vector3 GetPlayerPosition() override { return position; }

    engine::Vector3 position;
};

// Makes a widget for the mechanic only; any other type has none, and a broken load fails.
class Widgets : public IFloatingWidgetFactory {
public:
    explicit Widgets(engine::UiTestScene& scene) : scene_(scene) {}
    // Each path returns a task that is already completed, so the tests can look at the widget
    // right after creating the handler, without stepping the scene.
    engine::Task<BaseFloatingExpandingWidget*> Create(FloatingWidgetType type) override {
        // Checked before the type, so a failing factory fails even for the mechanic.
        if (failing) {
            return engine::Task<BaseFloatingExpandingWidget*>::FromException(
                std::make_exception_ptr(std::runtime_error("no template")));
        }
        if (type != FloatingWidgetType::Mechanic) {
            return engine::Task<BaseFloatingExpandingWidget*>::FromResult(nullptr);
        }
        engine::RectTransform& rect = scene_.AddRect("MechanicWidget");
        // A scale other than one makes the later check meaningful: the widget reads as one only if
        // the handler resets it.
        rect.SetLocalScale({2.0f, 2.0f, 2.0f});
        made.push_back(rect.gameObject()->AddComponent<Widget>());
        return engine::Task<BaseFloatingExpandingWidget*>::FromResult(made.back());
    }

    bool failing = false;
    // Holds the widgets in creation order, so the last entry belongs to the latest enabling.
    std::vector<BaseFloatingExpandingWidget*> made;

private:
    engine::UiTestScene& scene_;
};

// A ready scene with its world-space layer and a handler at a service point.
class FloatingWidgetHandlerTest : public UiFixture {
protected:
    FloatingWidgetHandlerTest() {
        auto sub = container.CreateSubContainer();
        sub->Bind<IFloatingWidgetFactory>().To<Widgets>().FromInstance(widgets);
        sub->Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(time);
        sub->Bind<IPlayerGameplayFacade>().To<PlayerAt>().FromInstance(player);
        sub->Bind<NoConnectionDialogKind>().FromInstance(kind);
        sub->Build();
        handlerContainer = std::move(sub);
        scene.GetWorld().CreateGameObject("Scene")->AddComponent<Scene>()->Init();
        layer = &MakeDialog<WorldSpaceDialog>("WorldSpaceDialog", false, DialogType::Floating);
        noConnection = &MakeDialog<NoConnectionDialog>("NoConnection", false, DialogType::Floating);
    }
    FloatingWidgetHandler& Handler(FloatingWidgetType type) {
        // The guard lives until the function returns, so the type, the distance and the injected
        // services are in place before it is released. By the time the caller has the handler, the
        // factory has already been asked for a widget.
        auto dormant = scene.GetWorld().Dormant();
        // The log test looks for this object name in the error message, so the two have to change
        // together.
        engine::GameObject* point = scene.GetWorld().CreateGameObject("Mechanic");
        point->transform()->SetPosition({4.0f, 0.0f, 2.0f});
        auto* handler = point->AddComponent<FloatingWidgetHandler>();
        handler->type = type;
        handler->uiExpandDistance = 4.5f;
        handlerContainer->Instantiator().InjectGameObject(*point);
        return *handler;
    }

    // Keeps a reference to the scene of the base fixture, which is constructed before this member
    // and destroyed after it.
    Widgets widgets{scene};
    test_support::FakeTimeService time;
    PlayerAt player;
    std::shared_ptr<NoConnectionDialogKind> kind = std::make_shared<NoConnectionDialogKind>(
        NoConnectionDialogKind{DialogTypeId::Of<NoConnectionDialog>()});
    NoConnectionDialog* noConnection = nullptr;
    std::unique_ptr<engine::DiContainer> handlerContainer;
    WorldSpaceDialog* layer = nullptr;
};

// Each enabling makes a new widget on the world-space layer at scale one, following the
// handler at its distance; the earlier widget stays.
TEST_F(FloatingWidgetHandlerTest, EachEnablingPlacesANewWidgetOverThePoint) {
    FloatingWidgetHandler& handler = Handler(FloatingWidgetType::Mechanic);
    ASSERT_EQ(widgets.made.size(), 1U);
    BaseFloatingExpandingWidget* first = handler.Widget();
    ASSERT_EQ(first, widgets.made[0]);
    EXPECT_EQ(first->transform()->Parent(), layer->transform());
    EXPECT_EQ(first->transform()->LocalScale(), engine::Vector3::one);
    EXPECT_EQ(first->FollowTransform(), handler.transform());
    EXPECT_FLOAT_EQ(first->ExpandDistance(), 4.5f);

    // Switching the object off and on enables the handler a second time, which asks the factory
    // again. Widget() then returns the new widget, while the first one is still active.
    handler.gameObject()->SetActive(false);
    handler.gameObject()->SetActive(true);
    ASSERT_EQ(widgets.made.size(), 2U);
    EXPECT_EQ(handler.Widget(), widgets.made[1]);
    EXPECT_TRUE(first->gameObject()->ActiveSelf()) << "never destroyed";
}

// A type without a widget and a failed load both log naming the handler and place nothing.
TEST_F(FloatingWidgetHandlerTest, NoWidgetLogsNamingTheHandler) {
    struct Case {
        FloatingWidgetType type;
        bool failing;
    };
    // The first row gets a null widget because its type is not Mechanic; the second has the right
    // type but its task carries an exception.
    for (const Case& c : {Case{static_cast<FloatingWidgetType>(9), false},
                          Case{FloatingWidgetType::Mechanic, true}}) {
        widgets.failing = c.failing;
        // The capture starts before the handler is created, because the error is logged during
        // that call. A new one per case keeps the first message from satisfying the second check.
        engine::LogCapture capture;
        FloatingWidgetHandler& handler = Handler(c.type);
        EXPECT_EQ(handler.Widget(), nullptr);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "FloatingWidgetHandler \"Mechanic\""))
            << "failing " << c.failing;
    }
    EXPECT_TRUE(widgets.made.empty());
}

// Offline, the no-connection dialog hangs over the point while the player is within its
// distance (the distance itself included) and closes beyond it or once the game reconnects.
TEST_F(FloatingWidgetHandlerTest, OfflineTheNoConnectionDialogShowsWithinItsDistance) {
    FloatingWidgetHandler& handler = Handler(FloatingWidgetType::Mechanic);
    time.hasConnection = false;
    struct Case {
        float playerX;  // the point stands at (4, 0, 2), its distance 4.5
        bool shown;
    };
    // Player and point share y and z, so the distance is the difference in x: -1 gives 5 (hidden),
    // -0.5 gives exactly 4.5 (shown), 8 gives 4 (shown), 8.6 gives 4.6 (hidden) and 4 gives 0
    // (shown). The cases run on one handler, so the dialog has to open, close and open again. The
    // last must leave it shown for the checks after the loop.
    for (const Case& c : {Case{-1.0f, false}, Case{-0.5f, true}, Case{8.0f, true},
                          Case{8.6f, false}, Case{4.0f, true}}) {
        player.position = {c.playerX, 0.0f, 2.0f};
        scene.Step();
        EXPECT_EQ(noConnection->IsActive(), c.shown) << "player at " << c.playerX;
        // The handler holds the dialog only while it is shown, and gives it up when it closes.
        EXPECT_EQ(handler.NoConnectionDialog() != nullptr, c.shown);
    }
    EXPECT_EQ(noConnection->Target(), &handler);
    // The player still stands on the point, so only the reconnection can close the dialog here.
    time.hasConnection = true;
    scene.Step();
    EXPECT_FALSE(noConnection->IsActive());
    EXPECT_EQ(handler.NoConnectionDialog(), nullptr);
}

}  // namespace
}  // namespace game::testing
