/*
 * Tests the camp preview: which additions are visible at a level, the camera pan that presents a
 * new one, and the zoom when the dialog opens. The fixture wires the widget by hand to a camera, a
 * dialog and a lantern, and a test calls Construct to inject it once its fields are as wanted.
 * From then on the widget is driven by the level event, the dialog's opened event or a direct
 * refresh. Camera moves are checked by running the scene to points in time just before and after
 * each expected step.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/frame/CoroutineRunner.h"
#include "hub/scavengers/ui/ScavengersDialog.h"
#include "hub/scavengers/ui/TentPreviewWidget.h"
#include "persistence/records/ScavengersSaveData.h"
#include "support/WorldFrames.h"
#include "tests/hub/scavengers/ScavengersRig.h"

namespace scavengers_test {
namespace {

const engine::Vector3 kHome{0.0F, 5.0F, -10.0F};
const engine::Vector3 kZoom{4.0F, 2.0F, -3.0F};
const engine::Vector3 kOpenPose{0.0F, 9.0F, -20.0F};

// A preview camera at its home pose, two camp additions from level 2 (one hidden again at
// 4), a lantern that leaves with the pair, and a real routine runner on the frame loop.
class TentPreview : public ::testing::Test {
protected:
    TentPreview() {
        container.Bind<IScavengersFacade>().To<ScavengersFacade>().FromInstance(rig.facade);
        container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(
            rig.scenes);
        auto* runner =
            scene.GetWorld().CreateGameObject("Runner")->AddComponent<game::CoroutineRunner>();
        container.Bind<game::ICoroutineRunner>().To<game::CoroutineRunner>().FromInstance(*runner);
        container.Build();
        // The runner is created before the container is built, because it is bound as an instance,
        // so its own injection has to come after Build.
        container.Instantiator().InjectGameObject(*runner->gameObject());

        dialog = scene.GetWorld().CreateGameObject("Dialog")->AddComponent<ScavengersDialog>();
        camera = scene.GetWorld().CreateGameObject("TentCamera")->AddComponent<engine::Camera>();
        camera->transform()->SetLocalPosition(kHome);
        camera->fieldOfView = 30.0F;
        engine::GameObject* host = scene.GetWorld().CreateGameObject("TentPreview");
        {
            // The widget is added inside the dormant scope and gets its fields below, while
            // injection waits for Construct. A test can therefore still change a field, as the one
            // without a camera does.
            auto dormant = scene.GetWorld().Dormant();
            preview = host->AddComponent<TentPreviewWidget>();
        }
        preview->dialog = dialog;
        preview->tentCamera = camera;
        preview->cameraOpenPosition = kOpenPose;
        lantern = scene.GetWorld().CreateGameObject("Lantern");
        preview->visualsToDisableOnScavenge.emplace_back(lantern);
        // The value -1 stands for no hiding level, so entry 0 stays visible from level 2 on, while
        // entry 1 disappears again at level 4.
        for (const int hidden : {-1, 4}) {
            TentAnimationData entry;
            entry.visuals = scene.GetWorld().CreateGameObject("Addition");
            entry.visibleOnLevelIndex = 2;
            entry.hiddenOnLevelIndex = hidden;
            entry.zoomPosition = kZoom;
            preview->animationData.push_back(entry);
        }
    }
    ~TentPreview() override {
        // Scene start is announced while the preview and the runner still exist; their objects are
        // destroyed after it.
        rig.scenes.started.Raise();
        test_support::DestroyAllObjects(scene.GetWorld());
    }
    void Construct() { container.Instantiator().InjectGameObject(*preview->gameObject()); }
    void SetLevel(int level) { rig.Record()->currentLevelIndex = level; }
    bool Shown(int entry) const {
        return preview->animationData[static_cast<std::size_t>(entry)].visuals->ActiveSelf();
    }
    // Runs frames until `seconds` since the last mark have passed.
    void RunTo(float seconds) {
        // Takes a time on the test's own scale and runs just the difference: RunTo(0.45F) and then
        // RunTo(0.8F) runs 0.35 seconds more. Times must therefore rise within a test.
        scene.Run(seconds - elapsed);
        elapsed = seconds;
    }
    float DistanceFrom(const engine::Vector3& point) const {
        return (camera->transform()->LocalPosition() - point).Magnitude();
    }

    ScavengersRig rig;
    engine::UiTestScene scene;
    engine::DiContainer container{scene.GetWorld()};
    ScavengersDialog* dialog = nullptr;
    engine::Camera* camera = nullptr;
    TentPreviewWidget* preview = nullptr;
    engine::GameObject* lantern = nullptr;
    float elapsed = 0.0F;
};

TEST_F(TentPreview, AdditionsShowFromTheirLevelAndHideAgainWhereSet) {
    struct Case {
        int level;
        bool alwaysAfter;
        bool untilFour;
    };
    // The hiding level itself is already hidden: entry 1 shows at levels 2 and 3 and is gone at 4.
    const Case cases[] = {{0, false, false}, {1, false, false}, {2, true, true},
                          {3, true, true},   {4, true, false},  {5, true, false}};
    Construct();
    for (const Case& c : cases) {
        SetLevel(c.level);
        preview->RefreshVisuals();
        EXPECT_EQ(Shown(0), c.alwaysAfter) << "level " << c.level;
        EXPECT_EQ(Shown(1), c.untilFour) << "level " << c.level;
    }
}

TEST_F(TentPreview, ReachingTheLevelPansRevealsHoldsAndPansBack) {
    Construct();
    EXPECT_FALSE(Shown(0));
    // The event is raised by hand, without a claim that would update the record, so the record is
    // set first to agree with it.
    SetLevel(2);
    rig.upgrades.OnNewLevel().Raise(2);

    // With the event at 0, the pan starts at 0.5, the reveal comes at 1.5, the hold ends at 4.5
    // and the camera is home by 5.7. The checks sit slightly beside these moments to leave room
    // for frame steps.
    RunTo(0.45F);
    EXPECT_LT(DistanceFrom(kHome), 1e-3F) << "the pan waits half a second";
    RunTo(0.8F);
    EXPECT_GT(DistanceFrom(kHome), 0.5F) << "then it starts";
    RunTo(1.45F);
    EXPECT_FALSE(Shown(0)) << "the reveal comes a second after the pan starts";
    RunTo(1.6F);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_LT(DistanceFrom(kZoom), 1e-3F);
    RunTo(4.45F);
    EXPECT_LT(DistanceFrom(kZoom), 1e-3F) << "held for the duration plus two seconds";
    RunTo(4.8F);
    EXPECT_GT(DistanceFrom(kZoom), 0.5F) << "then back";
    RunTo(5.7F);
    EXPECT_LT(DistanceFrom(kHome), 1e-3F);
    EXPECT_TRUE(Shown(0));
}

TEST_F(TentPreview, OpeningZoomsInAndHidesWhatLeavesOnARunningScavenge) {
    Construct();
    rig.loot.StartScavenge("Wood");
    ASSERT_EQ(rig.state.GetScavengeState(), ScavengeState::InProgress);
    // The camera jumps to the opening pose with a field of view of 1 as soon as the event is
    // raised, before a frame has run, and is back at its home pose and 30 half a second later.
    dialog->OnOpened.Raise();
    EXPECT_LT(DistanceFrom(kOpenPose), 1e-3F);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 1.0F);
    EXPECT_FALSE(lantern->ActiveSelf());
    RunTo(0.5F);
    EXPECT_LT(DistanceFrom(kHome), 1e-3F);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0F);

    // Long enough for the run to end, so the lantern may return, but the state change alone does
    // not bring it back.
    rig.Pass(100000);
    ASSERT_NE(rig.state.GetScavengeState(), ScavengeState::InProgress);
    EXPECT_FALSE(lantern->ActiveSelf()) << "only an opening refreshes it";
    dialog->OnOpened.Raise();
    EXPECT_TRUE(lantern->ActiveSelf());
}

TEST_F(TentPreview, AMissingCameraIsLoggedAndHidesThePreview) {
    // Cleared before Construct, because the camera and dialog are checked during injection.
    preview->tentCamera = nullptr;
    Construct();
    EXPECT_TRUE(rig.log.Contains("TentPreview misses its camera or dialog"));
    EXPECT_FALSE(preview->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace scavengers_test
