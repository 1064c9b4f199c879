/*
 * Checks how a trader gets its floating trade widget and when it shows the no-connection notice.
 * The fixture builds the UI layer, the notice, a chunk with its objective and a trader under that
 * chunk, then hands the trader its services through Construct. Each test calls Init with the
 * chunk, and the connection state at that moment decides whether a widget is asked for. After
 * that, the tests change the connection, the objective or the player's position and run world
 * frames so the trader can react.
 */
#include <gtest/gtest.h>

#include "economy/EconomyUiElements.h"
#include "economy/trading/Trader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/contracts/objectives/IObjectiveProgress.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/Scene.h"
#include "persistence/dialogs/NoConnectionFlyingDialog.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/StandingPlayer.h"
#include "support/WorldFrames.h"
#include "tests/ui/UiFixture.h"
#include "tests/ui/manager/UIManagerFixture.h"
#include "ui/world/WorldSpaceDialog.h"
#include "world/map/MapChunk.h"

namespace game {
namespace {

// Makes a trade widget a frame after it is asked.
struct WidgetFactory : testing::FakeUiFactory {
    // The count rises before the wait, so a request whose widget is not ready yet is counted too.
    engine::Task<TraderFloatingExpandingWidget*> CreateTraderFloatingInfoWidget() override {
        ++asked;
        co_await engine::NextFrame();
        co_return scene->AddRect("Trade widget")
            .gameObject()
            ->AddComponent<TraderFloatingExpandingWidget>();
    }
    // Borrowed, and dereferenced without a check: the fixture must set it before a widget is asked
    // for.
    engine::UiTestScene* scene = nullptr;
    int asked = 0;
};

// The objective that unlocks the trader's chunk.
class ChunkObjective final : public engine::Component, public IObjectiveProgress {
public:
    bool Completed() const override { return completed; }
    engine::Event<const std::string&>& OnObjectiveCompleted() override { return done; }
    // Setting this flag raises no event; a test has to raise one itself.
    bool completed = false;
    engine::Event<const std::string&> done;
};

struct WalkingPlayer : test_support::PlayerOnlyGameplay {
    // Reads the field afresh on each call, so a test moves the player by assigning position
    // between frames.
    engine::Vector3 GetPlayerPosition() override { return position; }
    engine::Vector3 position;
};

// A trader 4 units of reach in a chunk of the hub, with the world-space layer and the
// no-connection notice of the scene's UI.
class TraderTest : public testing::UiFixture {
protected:
    TraderTest() {
        scene.GetWorld().CreateGameObject("Scene")->AddComponent<Scene>()->Init();
        factory.scene = &scene;
        uiManagers.UIManager = &ui;
        worldSpace = &MakeDialog<WorldSpaceDialog>("World space", false, DialogType::HUD);
        engine::GameObject& noticeObject = *scene.AddRect("Notice").gameObject();
        noticeObject.AddComponent<engine::CanvasGroup>();
        notice = noticeObject.AddComponent<NoConnectionFlyingDialog>();
        notice->ConstructNoConnection(time, scenes);
        ui.Register(*notice);
        // The notice starts hidden, so a test that finds it active knows it was shown during that
        // test.
        noticeObject.SetActive(false);

        engine::GameObject& chunkObject = *scene.GetWorld().CreateGameObject("Chunk");
        chunk = chunkObject.AddComponent<MapChunk>();
        objective = chunkObject.AddComponent<ChunkObjective>();
        chunk->completeObjectiveToUnlock = objective;
        trader = scene.GetWorld()
                     .CreateGameObject("Trader", *chunkObject.transform())
                     ->AddComponent<Trader>();
        // With a reach of 4, the near edge of the trader's range on the x axis lies at 10 - 4 = 6.
        trader->transform()->SetPosition({10.0F, 0.0F, 0.0F});
        trader->Construct(factory, time, uiManagers, player);
    }
    // The world's objects go first because the trader was constructed with references to fixture
    // members, which are destroyed only after this body.
    ~TraderTest() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    void Frames(int count) { test_support::RunWorldFrames(scene.GetWorld(), count, 0.02F); }

    test_support::FakeTimeService time;
    test_support::FakeSceneService scenes;
    WidgetFactory factory;
    WalkingPlayer player;
    UIManagerProvider uiManagers;
    WorldSpaceDialog* worldSpace = nullptr;
    NoConnectionFlyingDialog* notice = nullptr;
    MapChunk* chunk = nullptr;
    ChunkObjective* objective = nullptr;
    Trader* trader = nullptr;
};

TEST_F(TraderTest, AHubEnteredOfflineLeavesTheTraderWithoutItsWidgetForTheScene) {
    // The connection is missing only during Init and is back before the first frame, so a later
    // retry would show up as a request.
    time.hasConnection = false;
    trader->Init(*chunk);
    time.hasConnection = true;
    Frames(3);
    EXPECT_EQ(factory.asked, 0);
    EXPECT_EQ(trader->Widget(), nullptr);
}

TEST_F(TraderTest, TheWidgetOnTheWorldLayerShowsOnlyOnceTheChunkIsUnlocked) {
    trader->Init(*chunk);
    // The factory takes one frame to make the widget; the second frame leaves the trader room to
    // place it.
    Frames(2);
    TraderFloatingExpandingWidget* widget = trader->Widget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->transform()->Parent(), worldSpace->transform());
    EXPECT_EQ(widget->Followed(), trader);
    EXPECT_EQ(widget->ExpandDistance(), 4.0F);
    EXPECT_FALSE(widget->gameObject()->ActiveSelf());

    // The flag is set before the event, so a listener that asks the objective finds it completed.
    objective->completed = true;
    chunk->OnChunkUnlocked().Raise();
    EXPECT_TRUE(widget->gameObject()->ActiveSelf());
}

TEST_F(TraderTest, OfflineThePlayerSeesTheNoticeFromExactlyTheReachAndLosesItBeyond) {
    trader->Init(*chunk);
    // Init ran online, so going offline afterwards tests the notice apart from the skipped widget.
    time.hasConnection = false;
    player.position = {6.0F, 0.0F, 0.0F};  // exactly 4 from the trader
    Frames(1);
    EXPECT_TRUE(notice->IsActive());
    EXPECT_EQ(trader->HeldNotice(), notice);
    EXPECT_EQ(notice->Target(), trader);

    // The distance is now 10 - 5.9 = 4.1, just past the reach, so the notice must be hidden and
    // the trader must let go of it.
    player.position = {5.9F, 0.0F, 0.0F};
    Frames(1);
    EXPECT_FALSE(notice->IsActive());
    EXPECT_EQ(trader->HeldNotice(), nullptr);
}

}  // namespace
}  // namespace game
