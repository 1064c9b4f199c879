#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "economy/trading/ITradeService.h"
#include "economy/trading/Trader.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/render/RenderTexture.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/hub/StaticNpc.h"
#include "foundation/contracts/minigames/Gates.h"
#include "foundation/contracts/objectives/IObjectiveProgress.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "hub/MapMarkers.h"
#include "hub/MapStaticNpcInfo.h"
#include "hub/MapTraderInfo.h"
#include "hub/maps/MapButton.h"
#include "hub/maps/MapDialog.h"
#include "hub/maps/MapInterestPointGates.h"
#include "hub/maps/MapResourceConverter.h"
#include "persistence/records/GameSaveDataV2.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/QuietMap.h"
#include "support/ReadyScene.h"
#include "support/StandingPlayer.h"
#include "tests/ui/UiFixture.h"
#include "tests/ui/manager/UIManagerFixture.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/map/MapChunk.h"
#include "world/services/IScreenshotMaker.h"

namespace map_test {
namespace {

using namespace game;

class PausingClock : public test_support::FakeTimeService {
public:
    void PauseGame(float, std::function<void()>) override { paused = true; }
    void ResumeGame(float, std::function<void()>) override { paused = false; }
    bool paused = false;
};

// Only whether a trader trade waits to be claimed is asked.
class ClaimableTrades : public ITradeService {
public:
    engine::Event<const TradeData&>& OnTradeStateChanged() override { return changed; }
    engine::Event<const TradeOffer&>& OnTradeClaimed() override { return claimed; }
    void StartTrade(TradeData&) override {}
    void ForceFinishTrade(TradeData&) override {}
    void SetTradeStartTime(TradeData&, const std::string&) override {}
    std::optional<std::vector<ResourcePack>> ClaimTrade(const TradeData&) override {
        return std::nullopt;
    }
    bool IsTradeCompleted(const TradeData&) override { return false; }
    bool IsTradeInProgress(const TradeData&) override { return false; }
    bool CanStartTrade(const TradeData&) override { return false; }
    std::optional<TradeData> TryGetTradeWithResourceReward(const std::string&) override {
        return std::nullopt;
    }
    bool TryGetTradesWithResourceReward(const std::string&, std::vector<TradeData>&) override {
        return false;
    }
    std::vector<TradeData> GetTrades(TradeType) override { return {}; }
    bool CompletedTradesExist(TradeType type) override {
        return claimable && type == TradeType::Trader;
    }
    engine::Event<const TradeData&>& OnTradeStarted() override { return changed; }
    engine::Event<const TradeData&>& OnTradeCompleted() override { return changed; }

    bool claimable = false;
    engine::Event<const TradeData&> changed;
    engine::Event<const TradeOffer&> claimed;
};

// Makes static NPC and trader markers once the gate opens, at the asked place, set up as the
// real factory does (a trader's with its claim dot); every other request fails.
class HeldMarkers : public game::testing::FakeUiFactory {
public:
    engine::Task<MapStaticNpcInfo*> CreateMapStaticNpcInfo(StaticNpc& npc, Parent parent,
                                                           engine::Vector2 position) override {
        return Make<MapStaticNpcInfo>(engine::Ref<StaticNpc>(&npc), parent, position,
                                      gate.GetTask());
    }
    engine::Task<MapTraderInfo*> CreateMapTraderInfo(Trader& trader, Parent parent,
                                                     engine::Vector3 position) override {
        return Make<MapTraderInfo>(engine::Ref<StaticNpc>(&trader), parent,
                                   {position.x, position.y}, gate.GetTask());
    }

    engine::Task<MapInterestPointGates*> CreateMapInterestPointGates(
        Parent parent, engine::Vector3 position) override {
        return Make<MapInterestPointGates>({}, parent, {position.x, position.y}, gate.GetTask());
    }
    engine::Task<MapPlayerIcon*> CreateMapPlayerIcon(Parent parent,
                                                     engine::Vector3 position) override {
        ++arrowsMade;
        return Make<MapPlayerIcon>({}, parent, {position.x, position.y}, gate.GetTask());
    }

    engine::TaskCompletionSource<void> gate;
    int arrowsMade = 0;

private:
    template <typename W>
    static engine::Task<W*> Make(engine::Ref<StaticNpc> npc, engine::Transform* parent,
                                 engine::Vector2 position, engine::Task<void> opened) {
        co_await opened;
        engine::World& world = parent->gameObject()->GetWorld();
        auto* object = world.CreateGameObject("Marker", *parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(position);
        auto* marker = object->AddComponent<W>();
        marker->rectTransform = rect;
        if constexpr (std::is_same_v<W, MapTraderInfo>) {
            marker->notification = world.CreateGameObject("Dot", *object->transform());
            marker->notification->SetActive(false);
        }
        if constexpr (std::is_same_v<W, MapInterestPointGates>) {
            marker->infoText =
                world.CreateGameObject("Info", *object->transform())->AddComponent<engine::Text>();
        } else if constexpr (!std::is_same_v<W, MapPlayerIcon>) {
            marker->Setup(*npc.Get());
        }
        co_return marker;
    }
};

class Screenshots : public IScreenshotMaker {
public:
    std::shared_ptr<engine::RenderTexture> TakeScreenshot() override { return picture; }
    engine::Camera* GetCamera() override { return camera; }
    engine::Bounds GetMapBounds() const override { return {}; }
    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::RenderTexture> picture;
};

class Objective : public engine::Component, public IObjectiveProgress {
public:
    bool Completed() const override { return false; }
    engine::Event<const std::string&>& OnObjectiveCompleted() override { return done; }
    engine::Event<const std::string&> done;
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
        maps->Bind<IUiFactory>().To<HeldMarkers>().FromInstance(markers);
        maps->Bind<ITradeService>().To<ClaimableTrades>().FromInstance(trades);
        maps->Bind<IMap>().To<test_support::QuietMap>().FromInstance(map);
        maps->Bind<IPlayerGameplayFacade>().To<test_support::PlayerOnlyGameplay>().FromInstance(
            gameplay);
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
    HeldMarkers markers;
    ClaimableTrades trades;
    test_support::QuietMap map;
    test_support::PlayerOnlyGameplay gameplay;
    MapDialog* dialog = nullptr;
};

// The map over two chunks, the second locked, with a camera looking along z from the origin.
class HubMapPoints : public HubMap {
protected:
    HubMapPoints() {
        auto dormant = scene.GetWorld().Dormant();
        dialog->mapImage = scene.AddRect("Image", dialog->content.Get())
                               .gameObject()
                               ->AddComponent<engine::RawImage>();
        camera = scene.GetWorld().CreateGameObject("MapCamera")->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0F;
        screenshots.camera = camera;
        dialog->Construct({&screenshots}, markers, clock, trades, uiTexts, map, gameplay);
        open = AddChunk("Open");
        locked = AddChunk("Locked");
        locked->completeObjectiveToUnlock =
            scene.GetWorld().CreateGameObject("Objective")->AddComponent<Objective>();
    }
    MapChunk* AddChunk(const std::string& name) {
        auto* chunk = scene.GetWorld().CreateGameObject(name)->AddComponent<MapChunk>();
        map.chunks.push_back(chunk);
        return chunk;
    }
    StaticNpc& AddNpc(MapChunk& chunk, engine::Vector3 at) {
        auto* npc = scene.GetWorld().CreateGameObject("Npc", *chunk.transform());
        npc->transform()->SetPosition(at);
        return *npc->AddComponent<StaticNpc>();
    }
    std::vector<engine::Vector2> Placed() const {
        std::vector<engine::Vector2> places;
        for (const auto& widget : dialog->StaticNpcInfoWidgets()) {
            places.push_back(widget ? widget->rectTransform->AnchoredPosition()
                                    : engine::Vector2{-1.0F, -1.0F});
        }
        return places;
    }

    Screenshots screenshots;
    engine::Camera* camera = nullptr;
    MapChunk* open = nullptr;
    MapChunk* locked = nullptr;
};

// Every open places a marker for each NPC of the unlocked chunks, in order, where the camera
// sees it; the locked chunk's NPC gets none; game time stops only once all are placed, and the
// next open replaces the markers.
TEST_F(HubMapPoints, OpeningPlacesTheUnlockedChunksPointsThenPauses) {
    AddNpc(*open, {0.0F, 5.0F, 5.0F});
    AddNpc(*locked, {0.0F, 0.0F, 5.0F});
    AddNpc(*open, {0.0F, -10.0F, 5.0F});
    ui.OpenDialog(*dialog, {});
    Frames(2);
    EXPECT_FALSE(clock.paused);
    EXPECT_TRUE(dialog->StaticNpcInfoWidgets().empty());

    markers.gate.TrySetResult();
    Frames(2);
    EXPECT_TRUE(clock.paused);
    // A quarter of the view up is a quarter of the canvas up from its centre.
    const float height = scene.RootCanvas().GetComponent<engine::RectTransform>()->Size().y;
    const std::vector<engine::Vector2> expected{{0.0F, 0.25F * height}, {0.0F, -0.5F * height}};
    EXPECT_EQ(Placed(), expected);
    const engine::Ref<MapStaticNpcInfo> first = dialog->StaticNpcInfoWidgets().front();
    EXPECT_EQ(first->transform()->Parent(), dialog->mapImage->transform());

    dialog->Close();
    Frames(40);
    ui.OpenDialog(*dialog, {});
    Frames(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(Placed(), expected);
}

// The arrow is made on the first open only, at the player and turned against its yaw, and later
// opens move it; the opening zoom ends with the player in the middle of the view.
TEST_F(HubMapPoints, TheArrowIsMadeOnceAndTheMapOpensCentredOnThePlayer) {
    markers.gate.TrySetResult();
    engine::GameObject* body = scene.GetWorld().CreateGameObject("Player");
    test_support::StandingPlayer player(*body);
    gameplay.player = &player;
    const float height = scene.RootCanvas().GetComponent<engine::RectTransform>()->Size().y;
    struct Open {
        engine::Vector3 at;
        float yaw;
    };
    const std::vector<Open> opens{{{0.0F, 5.0F, 5.0F}, 90.0F}, {{0.0F, -5.0F, 5.0F}, 30.0F}};
    for (const Open& o : opens) {
        body->transform()->SetPosition(o.at);
        body->transform()->SetRotation(engine::Quaternion::Euler(0.0F, o.yaw, 0.0F));
        ui.OpenDialog(*dialog, {});
        Frames(40);
        ASSERT_NE(dialog->PlayerIcon(), nullptr);
        const float up = o.at.y / 20.0F * height;
        EXPECT_EQ(dialog->PlayerIcon()->rectTransform->AnchoredPosition(),
                  (engine::Vector2{0.0F, up}));
        EXPECT_NEAR(dialog->PlayerIcon()->transform()->LocalRotation().EulerAngles().z,
                    360.0F - o.yaw, 1e-3F);
        EXPECT_EQ(dialog->content->AnchoredPosition(), (engine::Vector2{0.0F, -up * 1.5F}));
        dialog->Close();
        Frames(40);
    }
    EXPECT_EQ(markers.arrowsMade, 1);
}

// A trader's marker shows its claim dot only while a trader trade waits to be claimed.
TEST_F(HubMapPoints, ATradersDotShowsOnlyWithATradeToClaim) {
    markers.gate.TrySetResult();
    scene.GetWorld().CreateGameObject("Trader", *open->transform())->AddComponent<Trader>();
    for (const bool claimable : {false, true, false}) {
        trades.claimable = claimable;
        ui.OpenDialog(*dialog, {});
        Frames(2);
        ASSERT_EQ(dialog->StaticNpcInfoWidgets().size(), 1U);
        const auto* marker =
            dynamic_cast<const MapTraderInfo*>(dialog->StaticNpcInfoWidgets().front().Get());
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->notification->ActiveSelf(), claimable);
        dialog->Close();
        Frames(40);
    }
}

// The camera sees 20 m across an 800 x 600 picture of 400 x 300 pixels. The content covers the
// location's own box whenever the map has one; without it, the whole picture, worked out on the
// first open only.
TEST_F(HubMapPoints, TheContentCoversTheLocationsBoxOrOnceTheWholePicture) {
    markers.gate.TrySetResult();
    screenshots.picture = std::make_shared<engine::RenderTexture>("Map", 400, 300);
    dialog->mapImage->GetComponent<engine::RectTransform>()->SetSizeDelta({800.0F, 600.0F});
    engine::RectTransform& content = *dialog->content;
    Open();
    EXPECT_EQ(content.SizeDelta(), engine::Vector2(800.0F, 600.0F));

    content.SetSizeDelta({1.0F, 1.0F});
    dialog->Close();
    Frames(40);
    Open();
    EXPECT_EQ(content.SizeDelta(), engine::Vector2(1.0F, 1.0F)) << "sized once without a box";

    map.locationBounds = engine::Bounds({3.0F, 0.0F, 3.0F}, {10.0F, 4.0F, 5.0F});
    dialog->Close();
    Frames(40);
    Open();
    EXPECT_EQ(content.SizeDelta(), engine::Vector2(400.0F, 150.0F));
}

// Every resource of an unlocked chunk that is marked as gates gets a point with its level where
// the camera sees it; unmarked resources and the locked chunk's gates get none.
TEST_F(HubMapPoints, GatesOfTheUnlockedChunksShowTheirLevel) {
    uiTexts.texts["LEVEL"] = "Level";
    const auto addResource = [this](MapChunk& chunk, engine::Vector3 at, int level, bool gates) {
        auto dormant = scene.GetWorld().Dormant();
        auto* object = scene.GetWorld().CreateGameObject("Resource", *chunk.transform());
        object->transform()->SetPosition(at);
        object->AddComponent<ResourceBehaviour>()->level = level;
        if (gates) {
            object->AddComponent<Gates>();
        }
    };
    addResource(*open, {0.0F, 5.0F, 5.0F}, 4, true);
    addResource(*open, {0.0F, 0.0F, 5.0F}, 2, false);
    addResource(*locked, {0.0F, 0.0F, 5.0F}, 3, true);
    markers.gate.TrySetResult();
    Open();
    ASSERT_EQ(dialog->GatesWidgets().size(), 1U);
    const MapInterestPointGates& shown = *dialog->GatesWidgets().front();
    EXPECT_EQ(shown.InfoText(), "Level 4");
    const float height = scene.RootCanvas().GetComponent<engine::RectTransform>()->Size().y;
    EXPECT_EQ(shown.rectTransform->AnchoredPosition(), engine::Vector2(0.0F, 0.25F * height));
    EXPECT_EQ(shown.transform()->Parent(), dialog->mapImage->transform());
}

// Markers whose template does not load are logged and left out; the map still opens paused.
TEST_F(HubMapPoints, MarkersThatDoNotLoadAreLoggedAndLeftOut) {
    engine::LogCapture log;
    AddNpc(*open, {0.0F, 0.0F, 5.0F});
    engine::GameObject* body = scene.GetWorld().CreateGameObject("Player");
    test_support::StandingPlayer player(*body);
    gameplay.player = &player;
    markers.gate.TrySetException(
        std::make_exception_ptr(std::runtime_error("\"Prefabs/UI/MiniMap/X\" holds no template")));
    ui.OpenDialog(*dialog, {});
    Frames(2);
    EXPECT_TRUE(clock.paused);
    EXPECT_TRUE(dialog->StaticNpcInfoWidgets().empty());
    EXPECT_EQ(dialog->PlayerIcon(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefabs/UI/MiniMap/X"));
}

// A dialog closed before its markers arrive neither keeps them nor pauses the game.
TEST_F(HubMapPoints, MarkersArrivingAfterTheCloseAreDroppedAndTimeRuns) {
    markers.gate = {};
    AddNpc(*open, {0.0F, 0.0F, 5.0F});
    ui.OpenDialog(*dialog, {});
    Frames(1);
    dialog->Close();
    markers.gate.TrySetResult();
    Frames(40);
    EXPECT_FALSE(clock.paused);
    EXPECT_TRUE(dialog->StaticNpcInfoWidgets().empty());
}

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
