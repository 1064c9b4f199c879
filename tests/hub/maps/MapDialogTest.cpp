#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "hub/maps/MapButton.h"
#include "hub/maps/MapDialog.h"
#include "persistence/records/GameSaveDataV2.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/ReadyScene.h"
#include "tests/ui/UiFixture.h"

namespace map_test {
namespace {

using namespace game;

class PausingClock : public test_support::FakeTimeService {
public:
    void PauseGame(float, std::function<void()>) override { paused = true; }
    void ResumeGame(float, std::function<void()>) override { paused = false; }
    bool paused = false;
};

// The hub map with its slider, zoom pivot and content, in a scene without a screenshot maker,
// and the HUD's map button.
class HubMap : public game::testing::UiFixture {
protected:
    HubMap() {
        uiTexts.untranslatedPrefix = "";
        maps->Bind<ITimeService>().To<PausingClock>().FromInstance(clock);
        maps->Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(saves);
        maps->Bind<MapTypeProvider>().FromInstance(mapType);
        maps->Build();
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect = scene.AddRect("MapDialog");
            rect.gameObject()->AddComponent<engine::CanvasGroup>();
            dialog = rect.gameObject()->AddComponent<MapDialog>();
            dialog->content = &scene.AddRect("Content", &rect);
            dialog->zoomPivot = &scene.AddRect("ZoomPivot", &rect);
            dialog->zoomSlider =
                scene.AddRect("Slider", &rect).gameObject()->AddComponent<engine::Slider>();
            dialog->mapNameText =
                scene.AddRect("Title", &rect).gameObject()->AddComponent<engine::Text>();
            maps->Instantiator().InjectGameObject(*rect.gameObject());
        }
        ui.Register(*dialog);
        dialog->gameObject()->SetActive(false);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Step(1.0F / 60.0F);
        }
    }
    float Slider() const { return dialog->zoomSlider->Value(); }
    float Scale() const { return dialog->zoomPivot->LocalScale().x; }
    // Opened, its opening zoom played out.
    void Open() {
        ui.OpenDialog(*dialog, {});
        Frames(40);
    }
    MapButton& Button() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("MapButton");
        rect.SetAnchoredPosition({-510.0F, 90.0F});
        auto* animation = rect.gameObject()->AddComponent<engine::LegacyAnimation>();
        auto loop = std::make_shared<engine::AnimationClip>();
        loop->name = MapButton::LOOP_ANIMATION;
        loop->length = 1.0F;
        animation->clips.push_back(engine::AssetRef<engine::AnimationClip>(loop->name, loop));
        auto* button = rect.gameObject()->AddComponent<MapButton>();
        maps->Instantiator().InjectGameObject(*rect.gameObject());
        return *button;
    }

    std::unique_ptr<engine::DiContainer> maps = container.CreateSubContainer();
    PausingClock clock;
    test_support::FakeSaveDataService saves;
    test_support::FakeSceneService scenes;
    test_support::ReadyScene ready{scenes};
    MapTypeProvider mapType;
    MapDialog* dialog = nullptr;
};

// Opening pauses game time until the close begins, titles the map and grows it from 0.75 to
// 1.5; a scene without a screenshot maker opens it without a picture, and says so.
TEST_F(HubMap, OpeningPausesTimeAndZoomsFromHalfToTheSmallestZoom) {
    engine::LogCapture log;
    ui.OpenDialog(*dialog, {});
    EXPECT_TRUE(clock.paused);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no screenshot maker"));
    EXPECT_EQ(dialog->mapNameText->GetText(), "MAP");
    Frames(7);  // 0.117 s: the zoom has just left its start
    EXPECT_NEAR(Scale(), 0.75F, 0.05F);
    EXPECT_FLOAT_EQ(Slider(), 0.0F);
    Frames(33);
    EXPECT_FLOAT_EQ(Scale(), 1.5F);
    EXPECT_FLOAT_EQ(dialog->CurrentZoom(), 1.5F);
    dialog->Close();
    EXPECT_FALSE(clock.paused);
}

// A pinch stays within 1.5 .. 3.4; a zoom step lands on the nearest third, from 0 on 1/3, from
// 0.4 on 2/3, and never beyond 1.
TEST_F(HubMap, PinchStaysInItsRangeAndZoomStepsLandOnThirds) {
    Open();
    for (int i = 0; i < 10; ++i) {
        dialog->OnZoomDeltaChanged(600.0F);
    }
    EXPECT_FLOAT_EQ(dialog->CurrentZoom(), 3.4F);
    EXPECT_FLOAT_EQ(Slider(), 1.0F);
    for (int i = 0; i < 10; ++i) {
        dialog->OnZoomDeltaChanged(-600.0F);
    }
    EXPECT_FLOAT_EQ(dialog->CurrentZoom(), 1.5F);
    EXPECT_FLOAT_EQ(Slider(), 0.0F);

    struct Step {
        float from;
        bool in;
        float lands;
    };
    for (const Step& step : {Step{0.0F, true, 1.0F / 3.0F}, Step{0.4F, true, 2.0F / 3.0F},
                             Step{1.0F, true, 1.0F}, Step{0.4F, false, 0.0F}}) {
        dialog->zoomSlider->SetValue(step.from);
        step.in ? dialog->StepIncreaseZoom() : dialog->StepDecreaseZoom();
        Frames(8);
        EXPECT_NEAR(Slider(), step.lands, 1e-5F) << step.from;
        EXPECT_NEAR(dialog->CurrentZoom(), 1.5F + 1.9F * step.lands, 1e-4F) << step.from;
        EXPECT_NEAR(Scale(), dialog->CurrentZoom(), 1e-4F) << step.from;
    }
    // Halves round to even.
    EXPECT_FLOAT_EQ(MapDialog::RoundZoomToStep(0.5F, 1.0F / 3.0F), 2.0F / 3.0F);
}

// The map button shows in the hubs and the tutorial zone only; it calls for attention until its
// first press, which the main record keeps, and opens the map.
TEST_F(HubMap, TheMapButtonShowsInHubsAndItsLoopEndsWithTheFirstPressForGood) {
    struct Case {
        MapType map;
        bool shown;
    };
    for (const Case& c : {Case{MapType::CampHub, true}, Case{MapType::TutorialZone, true},
                          Case{MapType::Expedition, false}, Case{MapType::ZombieNest, false}}) {
        mapType.SetMapType(c.map);
        MapButton& button = Button();
        Frames(1);
        EXPECT_EQ(button.gameObject()->ActiveSelf(), c.shown) << static_cast<int>(c.map);
    }
    mapType.SetMapType(MapType::CampHub);
    MapButton& button = Button();
    Frames(1);
    const auto looping = [](const MapButton& b) {
        return b.GetComponent<engine::LegacyAnimation>()->IsPlaying(MapButton::LOOP_ANIMATION);
    };
    EXPECT_TRUE(looping(button));
    button.ClickPerformed();
    EXPECT_TRUE(saves.LoadData<GameSaveDataV2>()->mapButtonPressed);
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_FALSE(looping(button));
    // A button made again, as after a restart, stays quiet.
    MapButton& again = Button();
    Frames(1);
    EXPECT_FALSE(looping(again));
}

}  // namespace
}  // namespace map_test
