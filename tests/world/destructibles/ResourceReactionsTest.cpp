/*
 * Checks the behaviours that react when a list of resources is destroyed: switching objects on or
 * off, playing a clip, panning the camera and bursting effects. Each test makes crates, attaches a
 * reaction to them through Reaction, then breaks crates or seeds the camp's save as if they had
 * been broken earlier. The order of map initialisation, scene readiness and single frames is part
 * of what is tested, so the events are raised by hand. Pans and effects end up as strings in
 * recorders, while gates, barriers and doors are read from the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/records/CameraFollowTargetConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "foundation/contracts/audiofx/IPooledEffects.h"
#include "foundation/contracts/objectives/ICameraPans.h"
#include "tests/support/FakeGameCamera.h"
#include "tests/support/FakeSceneService.h"
#include "tests/support/QuietMap.h"
#include "tests/support/ReadyScene.h"
#include "tests/world/destructibles/ResourceFixture.h"
#include "world/destructibles/DisableOnResourcesDestroyed.h"
#include "world/destructibles/EnableOnResourcesDestroyed.h"
#include "world/destructibles/PanCameraOnResourcesDestroyed.h"
#include "world/destructibles/PlayAnimationOnResourcesDestroyed.h"
#include "world/destructibles/PlayVfxOnResourcesDestroyed.h"

namespace game::health_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each pan as "x z".
class RecordingPans : public ICameraPans {
public:
    bool IsCameraPanning() const override { return false; }
    void PlayCameraPan(ICameraBehaviour*, const engine::Vector3& position,
                       const CameraFollowTargetConfig&, std::function<void()>,
                       bool isInputActive) override {
        // Cuts the space that At puts in front, so (30, 0, 0) becomes "30 0". The callback
        // argument is dropped uncalled and IsCameraPanning stays false, so one pan never holds
        // back the next.
        pans.push_back(RecordingResourceVfx::At(position).substr(1) +
                       (isInputActive ? " input" : ""));
    }
    std::vector<std::string> pans;
};

// Each effect as "<address> x z".
class RecordingEffects : public IPooledEffects {
public:
    std::shared_ptr<IPlayingEffect> PlayPooled(std::string address, engine::Vector3 position,
                                               engine::Transform*) override {
        played.push_back(address + RecordingResourceVfx::At(position));
        return nullptr;
    }
    std::vector<std::string> played;
};

class ResourceReactionsTest : public ResourceFixture {
protected:
    ResourceReactionsTest()
        : ResourceFixture([this](engine::DiContainer& c) {
              c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
              c.Bind<IMap>().To<test_support::QuietMap>().FromInstance(map);
              c.Bind<ICameraPans>().To<RecordingPans>().FromInstance(cameraPans);
              c.Bind<IPooledEffects>().To<RecordingEffects>().FromInstance(effects);
          }) {
        runner->Construct();  // the runner of the shortcuts the reactions wait on
    }

    ResourceBehaviour& Crate(const std::string& id, engine::Vector3 at = {4, 0, 6}) {
        return MakeResource({.id = id, .health = 10}, at);
    }
    // Broken and past its death clip.
    void Break(ResourceBehaviour& resource) {
        // The damage equals the health Crate gives, so one hit kills, and the 0.8 s that follow
        // outlast the 0.5 s death clip.
        Harvest(resource, 10);
        Frames(40, 0.02F);
        // A failed ASSERT leaves only this helper, so the calling test still runs on to its own
        // checks.
        ASSERT_TRUE(resource.IsDead());
    }
    engine::GameObject* Object(const std::string& name, engine::Vector3 at = {}) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        object->transform()->SetPosition(at);
        return object;
    }
    // An object with the reaction T, whose lists `setUp` fills before it is injected and woken.
    template <typename T, typename SetUp>
    T& Reaction(const std::string& name, SetUp setUp, engine::Vector3 at = {}) {
        engine::GameObject* object = Object(name, at);
        T* reaction = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            reaction = object->AddComponent<T>();
            setUp(*reaction);
            container.Instantiator().InjectGameObject(*object);
        }
        return *reaction;
    }

    // A gate that `DisableOnResourcesDestroyed` switches off over these resources.
    engine::GameObject* Gate(WatchedResourceList resources,
                             std::vector<engine::Ref<engine::GameObject>> extraObjects = {}) {
        engine::GameObject* gate = Object("Gate");
        // The gate goes behind the extra entries. When an unset entry precedes it, the gate going
        // off shows that the unset one was skipped and did not end the pass.
        extraObjects.emplace_back(gate);
        // The reaction sits on an object of its own, so switching the gate off does not switch off
        // the reaction with it. The name is the one the log test expects in the error message.
        Reaction<DisableOnResourcesDestroyed>("SideGateCrates", [&](auto& reaction) {
            reaction.objectsToDisable = std::move(extraObjects);
            reaction.resources = std::move(resources);
        });
        return gate;
    }

    // A door that plays its 2 s clip over the resource; its animation player.
    engine::AnimationPlayer* Door(ResourceBehaviour& resource) {
        engine::AnimationPlayer* player = nullptr;
        Reaction<PlayAnimationOnResourcesDestroyed>("Door", [&](auto& reaction) {
            // Added during set-up, so the player is on the object before the reaction wakes. The
            // `template` keyword is needed because the type of `reaction` is dependent in this
            // generic lambda.
            player = reaction.gameObject()->template AddComponent<engine::AnimationPlayer>();
            reaction.clipTransition.clip =
                engine::AssetRef<engine::AnimationClip>("DoorOpen", doorClip);
            reaction.resources = {&resource};
        });
        return player;
    }

    test_support::FakeSceneService scenes;
    test_support::QuietMap map;
    RecordingPans cameraPans;
    RecordingEffects effects;
    std::shared_ptr<engine::AnimationClip> doorClip = [] {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->length = 2.0F;
        return clip;
    }();
};

TEST_F(ResourceReactionsTest, AGateOverTwoCratesGoesOffAFrameAfterTheSecondBreaks) {
    ResourceBehaviour& left = Crate("left");
    ResourceBehaviour& right = Crate("right");
    engine::GameObject* gate = Gate({&left, &right});
    // Raised after the gate exists, as the gate takes its first look at the crates on this event.
    // With both standing it must change nothing.
    map.initialized.Raise();
    Frames(2);
    EXPECT_TRUE(gate->ActiveSelf()) << "crates standing at map init";

    Break(left);
    EXPECT_TRUE(gate->ActiveSelf()) << "one crate left";

    // Break is not used here, since its 40 frames would run past the one that matters. Single
    // steps stop in the very frame IsDead turns true, and the limit of 100 ends the loop if the
    // crate never dies.
    Harvest(right, 10);
    for (int frame = 0; frame < 100 && !right.IsDead(); ++frame) {
        Frames(1, 0.02F);
    }
    ASSERT_TRUE(right.IsDead());
    EXPECT_TRUE(gate->ActiveSelf()) << "not in the frame of the death";
    Frames(1);
    EXPECT_FALSE(gate->ActiveSelf());
}

TEST_F(ResourceReactionsTest, CratesBrokenOnAnEarlierVisitOpenTheGateAFrameAfterMapInit) {
    // Has to be filled before the crates are made, because they take their saved state when they
    // wake.
    Camp().destroyedObjects = {"left", "right"};
    ResourceBehaviour& left = Crate("left");
    ResourceBehaviour& right = Crate("right");
    engine::GameObject* gate = Gate({&left, &right});
    Frames(2);
    EXPECT_TRUE(gate->ActiveSelf()) << "nothing looks before the map has initialised";
    map.initialized.Raise();
    EXPECT_TRUE(gate->ActiveSelf());
    // The event alone leaves the gate on; as with a death seen live, it goes off one frame later.
    Frames(1);
    EXPECT_FALSE(gate->ActiveSelf());
}

TEST_F(ResourceReactionsTest, AGateNoLongerHearsItsCratesOnceTheSceneChangeStarts) {
    ResourceBehaviour& crate = Crate("crate");
    engine::GameObject* gate = Gate({&crate});
    // Comes before the break: the crate still dies, but the gate has stopped listening by then and
    // stays on.
    scenes.started.Raise();
    Break(crate);
    Frames(2);
    EXPECT_TRUE(gate->ActiveSelf());
}

TEST_F(ResourceReactionsTest, UnsetEntriesAreLoggedNamingTheObjectAndSkipped) {
    ResourceBehaviour& crate = Crate("crate");
    // The unset reference is first in the list, hence "resource 0" in the message. It must not
    // count as a crate still standing, or the gate could never open.
    engine::GameObject* gate =
        Gate({engine::Ref<ResourceBehaviour>(), &crate}, {engine::Ref<engine::GameObject>()});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SideGateCrates: resource 0 is not set"));
    Break(crate);
    Frames(1);
    EXPECT_FALSE(gate->ActiveSelf()) << "the one set crate decides";
}

TEST_F(ResourceReactionsTest, AClipOverResourcesGoneBeforeShowsItsLastPoseWhenTheSceneIsReady) {
    Camp().destroyedObjects = {"gone"};
    ResourceBehaviour& gone = Crate("gone");
    engine::AnimationPlayer* player = Door(gone);
    EXPECT_EQ(player->CurrentState(), nullptr) << "the scene is not ready yet";
    // Constructing `ready` is what reports the scene as ready, so the check for no state has to
    // come before it.
    test_support::ReadyScene ready(scenes);
    ASSERT_NE(player->CurrentState(), nullptr);
    // 1.0 is the end of the clip: the door is shown open at once and does not replay its opening.
    EXPECT_FLOAT_EQ(player->CurrentState()->NormalizedTime(), 1.0F);
}

TEST_F(ResourceReactionsTest, AClipPlaysFromItsStartWhenTheLastResourceDies) {
    test_support::ReadyScene ready(scenes);
    ResourceBehaviour& crate = Crate("crate");
    engine::AnimationPlayer* player = Door(crate);
    EXPECT_EQ(player->CurrentState(), nullptr) << "a standing crate shows nothing at ready";
    Break(crate);
    ASSERT_NE(player->CurrentState(), nullptr);
    EXPECT_TRUE(player->IsPlayingClip(doorClip.get()));
    // Break runs 0.8 s in all, so the 2 s clip can have reached 0.8 / 2 = 0.4 at most. A door that
    // jumped to its last pose would read 1.0.
    EXPECT_LT(player->CurrentState()->NormalizedTime(), 0.5F);
}

TEST_F(ResourceReactionsTest,
       EnableListsShowWhetherAllAreGoneBeforeTheFirstFrameAndAfterEachDeath) {
    ResourceBehaviour& crate = Crate("crate");
    engine::GameObject* opened = Object("Opened");
    engine::GameObject* closed = Object("Closed");
    // Both objects start in the state opposite to the one expected for a standing crate, so the
    // checks after the first frame show that the reaction set them.
    closed->SetActive(false);
    Reaction<EnableOnResourcesDestroyed>("Barrier", [&](auto& reaction) {
        reaction.objectsToEnable = {opened};
        reaction.objectsToDisable = {closed};
        reaction.resources = {&crate};
    });
    Frames(1);
    EXPECT_FALSE(opened->ActiveSelf());
    EXPECT_TRUE(closed->ActiveSelf());
    Break(crate);
    EXPECT_TRUE(opened->ActiveSelf());
    EXPECT_FALSE(closed->ActiveSelf());
}

// The map restores a crate broken on an earlier visit only when it initialises, after the
// reactions' first frame and after the scene is ready: the barrier still opens and the door
// still shows its last pose.
TEST_F(ResourceReactionsTest, CratesTheMapRestoresAsBrokenLateStillOpenTheBarrierAndTheDoor) {
    ResourceBehaviour& crate = Crate("crate");
    engine::GameObject* opened = Object("Opened");
    engine::GameObject* closed = Object("Closed");
    Reaction<EnableOnResourcesDestroyed>("Barrier", [&](auto& reaction) {
        reaction.objectsToEnable = {opened};
        reaction.objectsToDisable = {closed};
        reaction.resources = {&crate};
    });
    engine::AnimationPlayer* door = Door(crate);
    Frames(1);
    test_support::ReadyScene ready(scenes);
    ASSERT_TRUE(closed->ActiveSelf());
    ASSERT_EQ(door->CurrentState(), nullptr);

    // Written only after the crate has woken, which is why Init is called by hand: it makes the
    // crate read the record again and turn up destroyed.
    Camp().destroyedObjects = {"crate"};
    crate.Init();
    // No frame runs between Init and these checks, so the reactions must have followed within the
    // call itself.
    EXPECT_TRUE(opened->ActiveSelf());
    EXPECT_FALSE(closed->ActiveSelf());
    ASSERT_NE(door->CurrentState(), nullptr);
    EXPECT_FLOAT_EQ(door->CurrentState()->NormalizedTime(), 1.0F) << "not played through";
}

// Setups A (gone at load), B and C; the camera stands at the origin.
class PanSetupsTest : public ResourceReactionsTest {
protected:
    PanSetupsTest() {
        engine::GameObject* camera = Object("Camera");
        camera->AddComponent<test_support::FakeGameCamera>();
        // Filled in the constructor, so Crate("a") in each test starts out destroyed. The tests
        // must use the ids "a", "b" and "c".
        Camp().destroyedObjects = {"a"};
    }
    PanCameraOnResourcesDestroyed& Pans(float minDistance, ResourceBehaviour& a,
                                        ResourceBehaviour& b, ResourceBehaviour& c) {
        return Reaction<PanCameraOnResourcesDestroyed>("Pans", [&](auto& reaction) {
            reaction.minDistanceToPan = minDistance;
            reaction.followTargetConfig = engine::AssetRef<CameraFollowTargetConfig>(
                "Pan", std::make_shared<CameraFollowTargetConfig>());
            // The order matters: tests reach B as PanSetups()[1], and setups completed by the same
            // death are handled in this order. From the camera at the origin the places lie 3, 20
            // and 30 away.
            reaction.panSetups = {{Object("A", {3, 0, 0}), {&a}},
                                  {Object("B", {0, 0, 20}), {&b}},
                                  {Object("C", {30, 0, 0}), {&c}}};
        });
    }
};

TEST_F(PanSetupsTest, CompletingBPansTowardCAndCompletingCPansNowhere) {
    ResourceBehaviour& a = Crate("a");
    ResourceBehaviour& b = Crate("b");
    ResourceBehaviour& c = Crate("c");
    Pans(10.0F, a, b, c);
    Frames(1);
    // A is already complete, which leaves C as the next place. Its distance of 30 is above the
    // minimum of 10, so the camera pans there.
    Break(b);
    EXPECT_THAT(cameraPans.pans, ElementsAre("30 0")) << "A was gone at load: never a pan target";
    // With C complete no setup is left, so the list of pans stays at one entry.
    Break(c);
    EXPECT_THAT(cameraPans.pans, ElementsAre("30 0"));
}

TEST_F(PanSetupsTest, ANextPlaceWithinTheMinimumDistanceIsNotPannedTo) {
    ResourceBehaviour& a = Crate("a");
    ResourceBehaviour& b = Crate("b");
    ResourceBehaviour& c = Crate("c");
    // The minimum equals C's distance. A place must lie farther away than the minimum, not just
    // reach it, so 30 against 30 gives no pan.
    Pans(30.0F, a, b, c);
    Frames(1);
    Break(b);
    EXPECT_THAT(cameraPans.pans, IsEmpty()) << "C is exactly 30 away";
}

TEST_F(PanSetupsTest, ASetupWhoseTargetIsOffIsLookedAtAgainAtALaterDeath) {
    ResourceBehaviour& a = Crate("a");
    ResourceBehaviour& b = Crate("b");
    ResourceBehaviour& c = Crate("c");
    PanCameraOnResourcesDestroyed& pans = Pans(10.0F, a, b, c);
    Frames(1);
    // Switched off before B breaks, so B's setup is passed over at that death and stays open
    // instead of being marked complete.
    pans.PanSetups()[1].panTarget->SetActive(false);
    Break(b);
    EXPECT_THAT(cameraPans.pans, IsEmpty());
    pans.PanSetups()[1].panTarget->SetActive(true);
    // This death looks at B's setup again, now with its target on. B comes before C in the list,
    // so C is still open as a pan target at that moment, and the result is one pan, not two.
    Break(c);
    EXPECT_THAT(cameraPans.pans, ElementsAre("30 0"))
        << "B, completed now, pans toward C, which the same death completes after it";
}

TEST_F(ResourceReactionsTest, EachWatchedDeathBurstsEveryEffectAtTheReaction) {
    ResourceBehaviour& first = Crate("first");
    ResourceBehaviour& second = Crate("second");
    Reaction<PlayVfxOnResourcesDestroyed>(
        "Bursts",
        [&](auto& reaction) {
            reaction.resources = {&first, &second};
            reaction.vfxPrefabs = {"Effects/Dust", "Effects/Sparks"};
        },
        {7, 0, 2});
    // Each death plays the whole effect list once, so two deaths with two effects give 2 x 2 = 4
    // entries. The position is the reaction's (7, 0, 2), not the crate's default (4, 0, 6).
    Break(first);
    EXPECT_THAT(effects.played, ElementsAre("Effects/Dust 7 2", "Effects/Sparks 7 2"));
    Break(second);
    EXPECT_EQ(effects.played.size(), 4U);
}

}  // namespace
}  // namespace game::health_test
