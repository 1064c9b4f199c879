#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/scenes/Scene.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "tests/ui/UiFixture.h"
#include "ui/dialogs/BaseFloatingExpandingWidget.h"

namespace game::testing {
namespace {

class PlainDialog : public Dialog {};

// The scene player as the widget finds it.
class Player final : public engine::Component, public IPlayerCombatState {
public:
    bool InCombat() const override { return false; }
    bool WearsCombatWeapon() const override { return false; }

protected:
    void Awake() override { SceneInstance<IPlayerCombatState>::Set(this); }
    void OnDestroy() override { SceneInstance<IPlayerCombatState>::Clear(this); }
};

// The least derived widget: it counts what the base routes to it.
class Probe final : public BaseFloatingExpandingWidget, public engine::IInjectable {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override {
        instantiator.InjectMethod(*this, &Probe::Construct);
    }
    void Construct(ITimeService& time, ISceneService& scene, IUIManager& ui) {
        ConstructBase(time, scene, ui);
    }
    void OnActionClicked() override { ++clicks; }
    void ProcessTargetTracking(engine::Transform& target) override {
        BaseFloatingExpandingWidget::ProcessTargetTracking(target);
        tracked = &target;
    }
    void KeepCollapsed() { SetCanBeShown(false); }
    engine::RectTransform* Canvas() const { return CanvasRectTransform(); }

    int clicks = 0;
    engine::Transform* tracked = nullptr;
};

std::shared_ptr<engine::AnimationClip> Clip(const char* name) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = 0.2f;
    return clip;
}

// A widget with its button, group and open and close clips over a target at the origin; the
// player stands 5 units away to start with.
class BaseFloatingExpandingWidgetTest : public UiFixture {
protected:
    BaseFloatingExpandingWidgetTest() {
        auto sub = container.CreateSubContainer();
        sub->Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(time);
        sub->Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        sub->Build();
        widgetContainer = std::move(sub);
        scene.GetWorld().CreateGameObject("Scene")->AddComponent<Scene>()->Init();
        target = scene.GetWorld().CreateGameObject("Mechanic")->transform();
        player = scene.GetWorld().CreateGameObject("Player")->AddComponent<Player>();
        player->transform()->SetPosition({5.0f, 0.0f, 0.0f});
        fullScreen = &MakeDialog<PlainDialog>("Shop", false, DialogType::Fullscreen);
        popup = &MakeDialog<PlainDialog>("Confirm", false, DialogType::Popup);

        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("Widget");
        widget = root.gameObject()->AddComponent<Probe>();
        widget->canvasGroup = root.gameObject()->AddComponent<engine::CanvasGroup>();
        widget->animation = root.gameObject()->AddComponent<engine::LegacyAnimation>();
        widget->openClip = engine::AssetRef<engine::AnimationClip>("Open", Clip("Open"));
        widget->closeClip = engine::AssetRef<engine::AnimationClip>("Close", Clip("Close"));
        widget->actionButton = scene.AddRect("Action", &root).gameObject()->AddComponent<Button>();
        widgetContainer->Instantiator().InjectGameObject(*root.gameObject());
    }
    ~BaseFloatingExpandingWidgetTest() override { player->gameObject()->Destroy(); }

    void PlayerAt(float x) {
        player->transform()->SetPosition({x, 0.0f, 0.0f});
        scene.Step();
    }
    bool Playing(const char* clip) const { return widget->animation->IsPlaying(clip); }

    std::unique_ptr<engine::DiContainer> widgetContainer;
    test_support::FakeTimeService time;
    test_support::FakeSceneService scenes;
    engine::Transform* target = nullptr;
    Player* player = nullptr;
    Dialog* fullScreen = nullptr;
    Dialog* popup = nullptr;
    Probe* widget = nullptr;
};

// Created away from the player it closes on its first frame; it opens below the expand
// distance and closes again at exactly that distance; a widget kept collapsed never opens.
TEST_F(BaseFloatingExpandingWidgetTest, ItExpandsOnlyWhileThePlayerIsNearerThanItsDistance) {
    widget->Setup(*target, 3.0f);
    EXPECT_EQ(widget->Canvas(), &scene.CanvasRect());
    EXPECT_TRUE(widget->Opened());
    scene.Step();
    EXPECT_FALSE(widget->Opened());
    EXPECT_TRUE(Playing("Close"));
    EXPECT_FALSE(widget->canvasGroup->BlocksRaycasts());
    EXPECT_EQ(widget->tracked, target);

    struct Case {
        float playerX;
        bool opened;
    };
    for (const Case& step : {Case{3.5f, false}, Case{2.99f, true}, Case{1.0f, true},
                             Case{3.0f, false}, Case{2.0f, true}}) {
        PlayerAt(step.playerX);
        EXPECT_EQ(widget->Opened(), step.opened) << "player at " << step.playerX;
        EXPECT_EQ(widget->canvasGroup->BlocksRaycasts(), step.opened);
        EXPECT_TRUE(Playing(step.opened ? "Open" : "Close")) << "player at " << step.playerX;
    }

    PlayerAt(4.0f);
    widget->KeepCollapsed();
    PlayerAt(1.0f);
    EXPECT_FALSE(widget->Opened());
}

// A full-screen dialog hides it and its closing brings it back; a popup changes nothing, and
// a widget already hidden stays hidden. Its button reaches OnActionClicked.
TEST_F(BaseFloatingExpandingWidgetTest, FullScreenDialogsHideItAndItsButtonActs) {
    widget->Setup(*target, 3.0f);
    popup->Open();
    EXPECT_TRUE(widget->gameObject()->ActiveSelf());
    popup->Close();
    fullScreen->Open();
    EXPECT_FALSE(widget->gameObject()->ActiveSelf());
    fullScreen->Close();
    EXPECT_TRUE(widget->gameObject()->ActiveSelf());

    widget->gameObject()->SetActive(false);
    fullScreen->Open();
    fullScreen->Close();
    EXPECT_FALSE(widget->gameObject()->ActiveSelf()) << "it was not shown before";

    widget->gameObject()->SetActive(true);
    widget->actionButton->ForceClick();
    EXPECT_EQ(widget->clicks, 1);
}

// Following a target it is shown exactly while the game is connected; until it follows one
// the connection leaves it alone, and a scene change ends these subscriptions.
TEST_F(BaseFloatingExpandingWidgetTest, ItIsShownOnlyWhileConnected) {
    time.hasConnection = false;
    time.connectionRefresh.Raise();
    EXPECT_TRUE(widget->gameObject()->ActiveSelf()) << "no follow target yet";

    widget->Setup(*target, 3.0f);
    time.connectionRefresh.Raise();
    EXPECT_FALSE(widget->gameObject()->ActiveSelf());
    time.hasConnection = true;
    time.connectionRefresh.Raise();
    EXPECT_TRUE(widget->gameObject()->ActiveSelf());

    scenes.started.Raise();
    time.hasConnection = false;
    time.connectionRefresh.Raise();
    EXPECT_TRUE(widget->gameObject()->ActiveSelf());
    widget->actionButton->ForceClick();
    EXPECT_EQ(widget->clicks, 0);
}

}  // namespace
}  // namespace game::testing
