#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/destructibles/DeflateVfx.h"
#include "world/destructibles/HarvestingHitInfo.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/destructibles/VfxOnHealthPercentage.h"
#include "world/props/BirdsInTrees.h"
#include "world/props/FlyingBird.h"

namespace game {
namespace {

constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr const char* kToolObjective = "3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64";
constexpr const char* kGatherWood = "af1a71fd-4bd8-4aab-bad7-3896b37bd1b6";
constexpr const char* kBreakScrapCar = "d142e005-b0a6-4394-a99f-3cc34d3d2d11";
constexpr const char* kHoldYard = "d2698a0e-77d7-4504-b616-dd8727d606d2";

// The camp's scene reactions to what the player breaks, on the real composition.
class CampHubReactions : public session_test::HubStage {
protected:
    void Hit(ResourceBehaviour& resource) {
        resource.GetHarvestingHit(*Project<IPlayerGameplayFacade>().GetPlayer(),
                                  HarvestingHitInfo{1, 15});
    }
    // Hit until broken and past its death clip.
    void Break(const char* name) {
        auto* resource = Named<ResourceBehaviour>(name);
        ASSERT_NE(resource, nullptr) << name;
        for (int i = 0; i < 6 && resource->Alive(); ++i) {
            Hit(*resource);
            Frames(20);
        }
        ASSERT_FALSE(resource->Alive()) << name;
        ASSERT_TRUE(session->RunUntil([&] { return resource->IsDead(); }, 120, kFrame)) << name;
    }
    bool GateStands() {
        auto* gate = Named<engine::Transform>("SideGate");
        return gate != nullptr && gate->gameObject()->ActiveSelf();
    }
    bool Shows(const char* name) {
        auto* part = Named<engine::Transform>(name);
        return part != nullptr && part->gameObject()->ActiveInHierarchy();
    }
    // Effects playing right at that object.
    int BurstsAt(const char* name) {
        const engine::Vector3 at = Named<engine::Transform>(name)->Position();
        int bursts = 0;
        for (engine::ParticleSystem* particles :
             session->World().FindObjectsOfType<engine::ParticleSystem>()) {
            if (particles->IsPlaying() &&
                engine::Vector3::Distance(particles->transform()->Position(), at) < 1e-3F) {
                ++bursts;
            }
        }
        return bursts;
    }
    std::vector<FlyingBird*> FlyingBirds() {
        std::vector<FlyingBird*> flying;
        for (FlyingBird* bird : session->World().FindObjectsOfType<FlyingBird>()) {
            flying.push_back(bird);
        }
        return flying;
    }
};

// The side gate stands over its two crates until the second breaks, then opens and the camera
// pans on to the stash it kept; after a save pass and a reboot the crates are still broken and
// the gate open.
TEST_F(CampHubReactions, TheSideGateOpensAfterItsTwoCratesAndStaysOpenAfterAReboot) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    ASSERT_TRUE(GateStands());
    ICinematicsService& cinematics = Project<ICinematicsService>();
    std::vector<engine::Vector3> panned;
    const engine::ScopedSubscription focused(
        cinematics.OnCameraFocusObjectiveStart(),
        [&](engine::Transform& target) { panned.push_back(target.Position()); });

    ASSERT_NO_FATAL_FAILURE(Break("SideGateCrate A"));
    Frames(30);
    EXPECT_TRUE(GateStands()) << "one crate left";
    EXPECT_TRUE(panned.empty());

    ASSERT_NO_FATAL_FAILURE(Break("SideGateCrate B"));
    Frames(30);
    EXPECT_FALSE(GateStands());
    ASSERT_EQ(panned.size(), 1U) << "on to the stash behind the gate";
    EXPECT_LT(engine::Vector3::Distance(
                  panned[0], Named<ResourceBehaviour>("SideGateStash")->transform()->Position()),
              1e-3F);
    ASSERT_TRUE(session->RunUntil([&] { return !cinematics.IsCameraPanning(); }, 900, kFrame));

    ASSERT_NO_FATAL_FAILURE(Reboot());
    for (const char* crate : {"SideGateCrate A", "SideGateCrate B"}) {
        auto* again = Named<ResourceBehaviour>(crate);
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(again->gameObject()->ActiveSelf()) << crate;
    }
    Frames(2);
    EXPECT_FALSE(GateStands()) << "open from the save";
    EXPECT_TRUE(Named<ResourceBehaviour>("SideGateStash")->gameObject()->ActiveSelf());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "OnResourcesDestroyed"));
}

// The camp tree's two pigeons idle on their branches; a hit on the unharmed tree that wins its
// roll sends three to five pigeons flying, each flapping its flight clip, back to their pool
// when the flight is over. The inflatable crate deflates once a hit takes it to 60 %.
TEST_F(CampHubReactions, TheTreeReleasesBirdsAndTheInflatableCrateDeflates) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    auto* tree = Named<ResourceBehaviour>("CampTree");
    ASSERT_NE(tree, nullptr);
    for (const char* perched : {"PerchedPigeon A", "PerchedPigeon B"}) {
        auto* animator = Named<engine::AnimationPlayer>(perched);
        ASSERT_NE(animator, nullptr) << perched;
        ASSERT_NE(animator->CurrentClip(), nullptr) << perched;
    }
    ASSERT_TRUE(FlyingBirds().empty());

    std::uint32_t seed = 0;  // one whose first draw wins the tree's 0.3 roll
    for (;; ++seed) {
        engine::RandomStateScope probe(seed);
        if (engine::Random::Value() <= 0.3F) {
            break;
        }
    }
    {
        engine::RandomStateScope seeded(seed);
        Hit(*tree);
    }
    ASSERT_TRUE(session->RunUntil([&] { return FlyingBirds().size() >= 3; }, 60, kFrame));
    Frames(10);
    const std::vector<FlyingBird*> flock = FlyingBirds();
    EXPECT_GE(flock.size(), 3U);
    EXPECT_LE(flock.size(), 5U);
    for (FlyingBird* bird : flock) {
        EXPECT_EQ(bird->gameObject()->Name(), "Flying_Pigeon");
        ASSERT_NE(bird->animancerComponent.Get(), nullptr);
        EXPECT_TRUE(bird->animancerComponent->IsPlayingClip(bird->flyingAnimation.clip.Get()));
        EXPECT_GT(bird->transform()->Position().y, tree->transform()->Position().y);
    }
    Hit(*tree);
    Frames(60 * 5);
    EXPECT_TRUE(FlyingBirds().empty()) << "flown off and back in the pool; a hurt tree sends none";

    auto* crate = Named<DeflateVfx>("InflatableCrate");
    ASSERT_NE(crate, nullptr);
    auto* inflatable = crate->gameObject()->GetComponent<ResourceBehaviour>();
    const int deflates = Played("Sound deflate");
    Hit(*inflatable);
    EXPECT_TRUE(crate->IsObjectDeflated()) << "15 of 30 left: past 60 %";
    Frames(2);
    EXPECT_EQ(Played("Sound deflate"), deflates + 1);
}

// The store room's two crates bar it: each crate's death bursts dust at the room, the second
// swaps the barricade for the open room and swings its shutter open; after a reboot the room is
// open at once and the shutter shows its open pose without swinging again.
TEST_F(CampHubReactions, TheStoreRoomOpensOnceBothItsCratesAreBrokenAndStaysOpen) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    auto* shutter = Named<engine::AnimationPlayer>("StoreRoomShutter");
    ASSERT_NE(shutter, nullptr);
    EXPECT_TRUE(Shows("StoreRoomBarricade"));
    EXPECT_FALSE(Shows("StoreRoomOpen"));
    EXPECT_EQ(BurstsAt("StoreRoom"), 0);
    Stand(Named<engine::Transform>("StoreRoom")->Position());

    ASSERT_NO_FATAL_FAILURE(Break("StoreRoomCrate A"));
    EXPECT_TRUE(session->RunUntil([&] { return BurstsAt("StoreRoom") > 0; }, 30, kFrame))
        << "one crate's death bursts too";
    EXPECT_TRUE(Shows("StoreRoomBarricade"));
    EXPECT_EQ(shutter->CurrentClip(), nullptr);
    ASSERT_TRUE(session->RunUntil([&] { return BurstsAt("StoreRoom") == 0; }, 300, kFrame));

    ASSERT_NO_FATAL_FAILURE(Break("StoreRoomCrate B"));
    EXPECT_TRUE(session->RunUntil([&] { return BurstsAt("StoreRoom") > 0; }, 30, kFrame));
    EXPECT_FALSE(Shows("StoreRoomBarricade"));
    EXPECT_TRUE(Shows("StoreRoomOpen"));
    ASSERT_NE(shutter->CurrentClip(), nullptr);
    EXPECT_EQ(shutter->CurrentClip()->name, "RoadGates_Open");

    // A broken crate is saved once its wood is in: the player stands by to take it. The first
    // camp of a process loads the flying wood on first use, so the flight can take seconds.
    Frames(900);
    ASSERT_NO_FATAL_FAILURE(Reboot());
    Frames(2);
    EXPECT_FALSE(Shows("StoreRoomBarricade"));
    EXPECT_TRUE(Shows("StoreRoomOpen"));
    shutter = Named<engine::AnimationPlayer>("StoreRoomShutter");
    ASSERT_NE(shutter->CurrentState(), nullptr);
    EXPECT_FLOAT_EQ(shutter->CurrentState()->NormalizedTime(), 1.0F) << "its open pose at once";
    EXPECT_EQ(BurstsAt("StoreRoom"), 0) << "no death this run";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "OnResourcesDestroyed"));
}

// The fuel drum smokes while whole; the hit that takes it to half its health puts the smoke out
// and starts its sparks.
TEST_F(CampHubReactions, TheFuelDrumsSmokeGivesWayToSparksAtHalfHealth) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    auto* drum = Named<ResourceBehaviour>("FuelDrum");
    auto* smoke = Named<engine::ParticleSystem>("DrumSmoke");
    auto* sparks = Named<engine::ParticleSystem>("DrumSparks");
    ASSERT_TRUE(drum != nullptr && smoke != nullptr && sparks != nullptr);
    ASSERT_NE(drum->gameObject()->GetComponent<EnableVfxOnHealthPercentage>(), nullptr);
    EXPECT_TRUE(smoke->IsPlaying());
    EXPECT_FALSE(sparks->IsPlaying());

    Hit(*drum);
    Frames(1);
    EXPECT_EQ(drum->CurrentHealth(), 15);
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_TRUE(sparks->IsPlaying());
}

// The scrap car's objective shows no compass arrows: a glow over the car marks it, only while
// breaking it is the objective at hand.
TEST_F(CampHubReactions, TheScrapCarGlowsOnlyWhileBreakingItIsTheCurrentObjective) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective, kToolObjective, kGatherWood}));
    Frames(10);
    EXPECT_TRUE(Shows("ScrapCarObjectiveGlow"));
    Objective* current = Project<IObjectiveSystem>().GetCurrentObjective();
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(current->Id(), kBreakScrapCar);
    current->CompleteObjective();
    // The panel shows the completion before the next objective comes up.
    EXPECT_TRUE(session->RunUntil(
        [&] { return Project<IObjectiveSystem>().GetCurrentObjective() != current; }, 600, kFrame));
    EXPECT_FALSE(Shows("ScrapCarObjectiveGlow")) << "holding the yard is the objective now";
    ASSERT_NO_FATAL_FAILURE(Reboot());
    Frames(10);
    EXPECT_FALSE(Shows("ScrapCarObjectiveGlow")) << "the car's objective stays behind";
}

// The yard's warning sign stands until the yard is held; then a flag goes up in its place, and
// a later visit finds the flag already up.
TEST_F(CampHubReactions, HoldingTheYardSwapsItsWarningSignForAFlagThatIsUpOnTheNextVisit) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective, kToolObjective, kGatherWood, kBreakScrapCar}));
    Frames(10);
    EXPECT_TRUE(Shows("YardWarningSign"));
    EXPECT_FALSE(Shows("YardClearedFlag"));
    Objective* current = Project<IObjectiveSystem>().GetCurrentObjective();
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(current->Id(), kHoldYard);

    current->CompleteObjective();
    Frames(2);
    EXPECT_FALSE(Shows("YardWarningSign"));
    ASSERT_TRUE(Shows("YardClearedFlag"));
    auto* flag = Named<engine::AnimationPlayer>("YardClearedFlag");
    ASSERT_NE(flag->CurrentState(), nullptr);
    EXPECT_EQ(flag->CurrentClip()->name, "YardFlag_Raise");
    EXPECT_LT(flag->CurrentState()->NormalizedTime(), 0.5F) << "raised in view";

    ASSERT_NO_FATAL_FAILURE(Reboot());
    Frames(2);
    EXPECT_FALSE(Shows("YardWarningSign"));
    ASSERT_TRUE(Shows("YardClearedFlag"));
    flag = Named<engine::AnimationPlayer>("YardClearedFlag");
    ASSERT_NE(flag->CurrentState(), nullptr);
    EXPECT_FLOAT_EQ(flag->CurrentState()->NormalizedTime(), 1.0F) << "already up";
}

// A new camp points the way to the garage door with an arrow on the ground, shown only when the
// door is what the player comes to do, and cleared away with the debris; the plank in front of the
// door is set aside once the door is repaired, and stays aside on later visits.
TEST_F(CampHubReactions, TheGarageDoorsArrowShowsOnAFreshCampAndItsPlankIsSetAsideOnceRepaired) {
    ASSERT_NO_FATAL_FAILURE(Boot({}));
    Frames(10);
    EXPECT_TRUE(Shows("GarageDoorArrow"));
    auto* plank = Named<engine::Transform>("GarageDoorPlank");
    ASSERT_NE(plank, nullptr);
    const engine::Vector3 before = plank->Position();
    Objective* current = Project<IObjectiveSystem>().GetCurrentObjective();
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(current->Id(), kDoorObjective);

    current->CompleteObjective();
    Frames(2);
    const engine::Vector3 aside = plank->Position();
    EXPECT_NEAR(aside.x, -10.2F, 1e-3F);
    EXPECT_NEAR(aside.y, 0.9F, 1e-3F);
    EXPECT_NEAR(plank->EulerAngles().z, 70.0F, 0.1F);
    EXPECT_GT((aside - before).Magnitude(), 1.0F);
    EXPECT_FALSE(Shows("GarageDoorArrow")) << "gone with the debris";

    ASSERT_NO_FATAL_FAILURE(Reboot());
    Frames(2);
    EXPECT_FALSE(Shows("GarageDoorArrow")) << "the tool upgrade is the way on";
    plank = Named<engine::Transform>("GarageDoorPlank");
    EXPECT_NEAR(plank->Position().x, -10.2F, 1e-3F);
}

}  // namespace
}  // namespace game
