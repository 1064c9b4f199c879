#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "tests/support/FakeTimeService.h"
#include "tests/ui/UiFixture.h"
#include "ui/world/ActionProgressFloatingInfo.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {
namespace {

class PlainDialog : public Dialog {};

class Tool : public IHarvestToolUpgrade {
public:
    int GetToolLevel() override { return level; }
    bool IsMaxLevel() override { return false; }
    int level = 1;
};

// Reports a full-screen dialog open while the given one is.
class LayeredUi : public testing::FakeUiManager {
public:
    using FakeUiManager::FakeUiManager;
    bool AnyFullScreenDialogOpen() const override {
        return fullScreen != nullptr && fullScreen->IsActive();
    }
    Dialog* fullScreen = nullptr;
};

// The world-space layer with a pool of one building-progress element, a full-screen dialog
// and a popup dialog, all registered with one manager.
class WorldSpaceDialogTest : public ::testing::Test {
protected:
    WorldSpaceDialogTest() : ui(scene.RootCanvas()) {
        container.Bind<ISounds>().To<testing::FakeSounds>().FromInstance(sounds);
        container.Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(time);
        container.Bind<IHarvestToolUpgrade>().To<Tool>().FromInstance(tool);
        container.Build();
        auto dormant = scene.GetWorld().Dormant();
        layer = &Make<WorldSpaceDialog>("WorldSpaceDialog", DialogType::Floating);
        layer->canvasGroup = layer->gameObject()->AddComponent<engine::CanvasGroup>();
        engine::RectTransform& pool =
            scene.AddRect("Infos", layer->GetComponent<engine::RectTransform>());
        layer->floatingInfoPool = pool.gameObject()->AddComponent<GameObjectPool>();
        scene.AddRect("Info", &pool).gameObject()->AddComponent<ActionProgressFloatingInfo>();
        fullScreen = &Make<PlainDialog>("Shop", DialogType::Fullscreen);
        popup = &Make<PlainDialog>("Confirm", DialogType::Popup);
        ui.fullScreen = fullScreen;
        for (Dialog* dialog : {static_cast<Dialog*>(layer), fullScreen, popup}) {
            container.Instantiator().InjectGameObject(*dialog->gameObject());
            ui.Register(*dialog);
        }
        building = scene.GetWorld().CreateGameObject("Garage")->AddComponent<BuildingBehaviour>();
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
    test_support::FakeTimeService time;
    Tool tool;
    engine::DiContainer container{scene.GetWorld()};
    WorldSpaceDialog* layer = nullptr;
    Dialog* fullScreen = nullptr;
    Dialog* popup = nullptr;
    BuildingBehaviour* building = nullptr;
};

TEST_F(WorldSpaceDialogTest, AFullScreenDialogMakesTheLayerTransparentAndAPopupDoesNot) {
    popup->Open();
    EXPECT_FLOAT_EQ(layer->LayerAlpha(), 1.0F);
    fullScreen->Open();
    EXPECT_FLOAT_EQ(layer->LayerAlpha(), 0.0F);
    popup->Close();
    EXPECT_FLOAT_EQ(layer->LayerAlpha(), 0.0F) << "the full-screen dialog is still open";
    fullScreen->Close();
    EXPECT_FLOAT_EQ(layer->LayerAlpha(), 1.0F);
}

TEST_F(WorldSpaceDialogTest, OfflineABuildingsProgressShowsOnlyInTheEarlyHub) {
    struct Case {
        bool online;
        int toolLevel;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{false, 2, true}, {false, 3, false}, {true, 5, true}}) {
        SCOPED_TRACE(std::to_string(c.toolLevel) + (c.online ? " online" : " offline"));
        layer->floatingInfoPool->DisableAll(true);
        time.hasConnection = c.online;
        tool.level = c.toolLevel;
        ActionProgressFloatingInfo* info = layer->ShowActionProgressInfo(*building, {0, 3, 0});
        EXPECT_EQ(info != nullptr, c.shown);
        if (info != nullptr) {
            EXPECT_EQ(info->Target(), building);
            EXPECT_TRUE(info->gameObject()->ActiveSelf());
        }
    }
}

}  // namespace
}  // namespace game
