#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ZombieEyeLightComponent.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/records/CombatWeaponConfig.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/ILightCutout.h"
#include "foundation/contracts/world/ILightService.h"
#include "hub/buildings/OfferAtBrokenBuilding.h"
#include "items/enhancer/EnhancerDialog.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/PlayerLightComponent.h"
#include "player/combat/PlayerCombat.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/flow/scenes/PoolWalker.h"
#include "ui/core/Button.h"
#include "world/lights/LightCutout.h"
#include "world/lights/LightDialog.h"
#include "world/lights/LightService.h"
#include "world/lights/LightSource.h"
#include "world/map/BunkerMapChunk.h"
#include "world/map/Map.h"
#include "world/triggers/BunkerEntraceWidget.h"
#include "world/triggers/TeleportTrigger.h"

namespace game {
namespace {

constexpr const char* kOpenGarageDoor = "9a70fb47-9290-4312-b302-65202970b5a4";
// The camp's steps before the generator's repair, in the registry's order.
const std::vector<std::string> kBeforeTheGenerator = {kOpenGarageDoor,
                                                      "3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64",
                                                      "af1a71fd-4bd8-4aab-bad7-3896b37bd1b6",
                                                      "d142e005-b0a6-4394-a99f-3cc34d3d2d11",
                                                      "d2698a0e-77d7-4504-b616-dd8727d606d2",
                                                      "bf3fdd6b-8b5c-4ca2-b5e1-5692b16c1f2e",
                                                      "3de6f655-b66b-444a-9dbc-d2ed10c767a5"};

class CampHubBunker : public session_test::HubStage {
protected:
    LightService& Light() { return dynamic_cast<LightService&>(Project<ILightService>()); }
    bool Registered(const BunkerMapChunk& bunker) {
        const auto& areas = Light().Areas();
        return std::find(areas.begin(), areas.end(), bunker.lightBounds.Box()) != areas.end();
    }
    LightDialog* Darkness() {
        IUIManager* ui = Project<UIManagerProvider>().UIManager;
        return ui != nullptr ? ui->GetDialog<LightDialog>() : nullptr;
    }
    // Walks to the door, takes its hint's button and waits for the arrival on the other side.
    void Cross(const char* door, MapLocation to) {
        auto* map = Named<Map>("Map");
        auto* widget = Named<BunkerEntraceWidget>("BunkerEntranceWidget");
        ASSERT_NE(map, nullptr);
        ASSERT_NE(widget, nullptr);
        Stand(Named<engine::Transform>(door)->Position());
        Frames(60);
        ASSERT_TRUE(widget->gameObject()->ActiveInHierarchy()) << door << "'s hint shows";
        widget->button->ForceClick();
        ASSERT_TRUE(
            session->RunUntil([&] { return map->CurrentPlayerLocation() == to; }, 240, kFrame));
        Frames(5);
    }
    // The glow over the broken generator and the sparks it shows while they fly.
    LightSource* GeneratorGlow() { return Named<LightSource>("GeneratorLight"); }
    bool Glowing() {
        LightSource* glow = GeneratorGlow();
        return glow != nullptr && glow->Lit() && glow->Cutout() != nullptr &&
               glow->Cutout()->gameObject()->ActiveSelf();
    }
    bool Sparking() {
        auto* sparks = Named<engine::Transform>("GeneratorSparks");
        return sparks != nullptr && sparks->gameObject()->ActiveInHierarchy();
    }
    LightSource* MuzzleFlash() {
        auto* component = player->GetComponent<PlayerLightComponent>();
        return component != nullptr ? component->muzzleFlashLight.Get() : nullptr;
    }
};

// The camp's bunker is dark while the player is in it, until its light objective is done; then
// its dark area is gone from the start.
TEST_F(CampHubBunker, TheBunkerIsDarkInsideUntilItsLightObjectiveIsDone) {
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor}));
    auto* bunker = Named<BunkerMapChunk>("Bunker chunk");
    auto* map = Named<Map>("Map");
    ASSERT_NE(bunker, nullptr) << "placed in the camp's map";
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(Registered(*bunker));
    EXPECT_NE(map->ObjectiveSystem(), nullptr);

    map->SetMapLocation(MapLocation::Bunker);
    EXPECT_TRUE(Light().IsActive());
    map->SetMapLocation(MapLocation::Hub);
    EXPECT_FALSE(Light().IsActive());
}

// The first step into the dark bunker plays its first look: half a second on, a shot over the
// bunker with the darkness lifted, which comes back when the shot ends. Seen once for good: a
// later entry, after a reboot too, plays nothing.
TEST_F(CampHubBunker, TheFirstEntryShowsTheBunkerLitForAShotOnce) {
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor}));
    ICinematicsService& cinematics = Project<ICinematicsService>();
    std::vector<std::string> played;
    const engine::ScopedSubscription started(cinematics.OnCinematicStart(), [&](Cinematic& c) {
        played.push_back(c.gameObject()->Name());
    });
    ASSERT_NO_FATAL_FAILURE(Cross("BunkerDoor", MapLocation::Bunker));
    EXPECT_TRUE(Light().IsActive());
    ASSERT_TRUE(session->RunUntil([&] { return !played.empty(); }, 60, kFrame));
    EXPECT_EQ(played, std::vector<std::string>{"BunkerFirstLook"});
    EXPECT_FALSE(Light().IsActive()) << "the shot sees the bunker lit";
    EXPECT_TRUE(Project<ICheckpointService>().IsCheckpointCompleted("BunkerFirstLookCinematic"));
    ASSERT_TRUE(session->RunUntil([&] { return !cinematics.IsShowingCinematic(); }, 240, kFrame));
    EXPECT_TRUE(Light().IsActive()) << "dark again around the player";
    EXPECT_TRUE(Darkness()->IsActive());

    ASSERT_NO_FATAL_FAILURE(Cross("BunkerInnerDoor", MapLocation::Hub));
    ASSERT_NO_FATAL_FAILURE(Cross("BunkerDoor", MapLocation::Bunker));
    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    ASSERT_NO_FATAL_FAILURE(Cross("BunkerDoor", MapLocation::Bunker));
    Frames(120);
    EXPECT_EQ(played.size(), 1U) << "seen once";
    EXPECT_TRUE(Light().IsActive());
}

// While the generator's repair is the camp's step, its sparks fly and it glows in the dark
// bunker; in the lit camp it holds no light, and the repair puts the sparks and the glow out.
TEST_F(CampHubBunker, TheBrokenGeneratorGlowsInTheDarkWhileItsRepairIsTheStep) {
    ASSERT_NO_FATAL_FAILURE(Boot(kBeforeTheGenerator));
    ASSERT_NE(GeneratorGlow(), nullptr) << "placed in the bunker";
    ASSERT_TRUE(Sparking()) << "the generator's repair is the step";
    EXPECT_FALSE(Glowing()) << "no darkness in the camp";
    ASSERT_NO_FATAL_FAILURE(Cross("BunkerDoor", MapLocation::Bunker));
    ASSERT_TRUE(Light().IsActive());
    EXPECT_TRUE(Glowing()) << "it glows in the dark";

    auto* generator = Named<BunkerGeneratorBehaviour>("BunkerGenerator");
    ASSERT_NE(generator, nullptr);
    Project<IInventory>().GetResource("Wood")->Add(5, "test");
    generator->PlaceResources("Wood", nullptr, {});
    generator->StartAction();
    generator->FinishAction();
    ASSERT_TRUE(session->RunUntil([&] { return !Darkness()->IsActive(); }, 240, kFrame));
    EXPECT_FALSE(Sparking());
    EXPECT_FALSE(Glowing());
}

// Before its step the broken generator stands dark in the dark bunker.
TEST_F(CampHubBunker, BeforeItsStepTheBrokenGeneratorStandsDark) {
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor}));
    ASSERT_NO_FATAL_FAILURE(Cross("BunkerDoor", MapLocation::Bunker));
    ASSERT_TRUE(Light().IsActive());
    EXPECT_FALSE(Sparking());
    ASSERT_NE(GeneratorGlow(), nullptr);
    EXPECT_FALSE(Glowing());
}

TEST_F(CampHubBunker, ABunkerWithItsLightFixedHasNoDarkArea) {
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor, BunkerMapChunk::kBunkerObjectiveGuid}));
    auto* bunker = Named<BunkerMapChunk>("Bunker chunk");
    ASSERT_NE(bunker, nullptr);
    EXPECT_FALSE(Registered(*bunker));
    Named<Map>("Map")->SetMapLocation(MapLocation::Bunker);
    EXPECT_FALSE(Light().IsActive());
}

// Through the bunker door the darkness comes on: a shot flashes, a walker facing the camera
// shows its eyes; out again it lifts. Back inside, the repaired generator fades the darkness out,
// and after a reboot the bunker stays lit.
TEST_F(CampHubBunker, TheRepairedGeneratorLightsTheBunkerForGood) {
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor}));
    ASSERT_NE(Darkness(), nullptr) << "the camp's UI holds the darkness";
    player->GetPlugin<IPlayerCombatPlugin>()->SetCombatEnabled(false);
    ASSERT_NO_FATAL_FAILURE(Cross("BunkerDoor", MapLocation::Bunker));
    EXPECT_TRUE(Light().IsActive());
    EXPECT_TRUE(Darkness()->IsActive());

    LightSource* flash = MuzzleFlash();
    ASSERT_NE(flash, nullptr);
    CombatWeaponConfig rifle;
    player->GetComponent<PlayerCombat>()->OnBulletShot().Raise(rifle);
    ASSERT_NE(flash->Cutout(), nullptr) << "the shot flashes";
    EXPECT_TRUE(flash->Cutout()->gameObject()->ActiveSelf());

    const engine::Vector3 camera = ICameraBehaviour::Instance()->Rig().Position();
    ActorEnemy* walker = session_test::TakeWalker(
        *session, Project<IEnemyFacade>(),
        player->transform()->Position() + engine::Vector3{2.0F, 0.0F, 0.0F});
    ASSERT_NE(walker, nullptr);
    session->StepFrame(kFrame);
    walker->GetComponent<engine::behaviour::BehaviourTreeComponent>()->DisableBehaviour();
    engine::Vector3 toCamera = camera - walker->transform()->Position();
    toCamera.y = 0.0F;
    walker->transform()->SetForward(toCamera.Normalized());
    auto* eyes = walker->GetComponent<ZombieEyeLightComponent>();
    ASSERT_NE(eyes, nullptr);
    Frames(10);
    ASSERT_EQ(eyes->HeldCutouts().size(), 2U);
    for (ILightCutout* eye : eyes->HeldCutouts()) {
        ASSERT_NE(eye, nullptr);
        EXPECT_GT(eye->Alpha(), 0.9F) << "facing the camera";
    }

    ASSERT_NO_FATAL_FAILURE(Cross("BunkerInnerDoor", MapLocation::Hub));
    EXPECT_FALSE(Light().IsActive());
    EXPECT_FALSE(Darkness()->IsActive());

    ASSERT_NO_FATAL_FAILURE(Cross("BunkerDoor", MapLocation::Bunker));
    ASSERT_TRUE(Darkness()->IsActive());
    auto* generator = Named<BunkerGeneratorBehaviour>("BunkerGenerator");
    ASSERT_NE(generator, nullptr);
    Project<IInventory>().GetResource("Wood")->Add(5, "test");
    generator->PlaceResources("Wood", nullptr, {});
    generator->StartAction();
    ASSERT_TRUE(generator->IsRepairInProgress());
    generator->FinishAction();
    EXPECT_FALSE(Light().IsActive());
    EXPECT_TRUE(Darkness()->IsActive()) << "it fades first";
    ASSERT_TRUE(session->RunUntil([&] { return !Darkness()->IsActive(); }, 240, kFrame));
    EXPECT_TRUE(
        Project<ICompletedObjectives>().IsObjectiveCompleted(BunkerMapChunk::kBunkerObjectiveGuid));
    Named<Map>("Map")->SetMapLocation(MapLocation::Bunker);
    EXPECT_FALSE(Light().IsActive()) << "lit for good";

    ASSERT_NO_FATAL_FAILURE(Reboot());
    EXPECT_TRUE(
        Project<ICompletedObjectives>().IsObjectiveCompleted(BunkerMapChunk::kBunkerObjectiveGuid));
    auto* bunker = Named<BunkerMapChunk>("Bunker chunk");
    ASSERT_NE(bunker, nullptr);
    EXPECT_FALSE(Registered(*bunker));
    Named<Map>("Map")->SetMapLocation(MapLocation::Bunker);
    EXPECT_FALSE(Light().IsActive());
}

// The bunker's back hatch stays shut while the generator is broken. A player at the camp's last
// lesson, standing on it when the generator is repaired, climbs out at once beside the bunker
// door, into the camp's light; from then on every step onto it leads out.
TEST_F(CampHubBunker, TheBackHatchLeadsUpToTheCampOnceTheGeneratorRuns) {
    // Every camp objective before the bunker's light.
    ASSERT_NO_FATAL_FAILURE(
        Boot({kOpenGarageDoor, "3e8b6c1d-52a7-4f09-8d4e-7a1c9b0f2e64",
              "af1a71fd-4bd8-4aab-bad7-3896b37bd1b6", "d142e005-b0a6-4394-a99f-3cc34d3d2d11",
              "d2698a0e-77d7-4504-b616-dd8727d606d2", "bf3fdd6b-8b5c-4ca2-b5e1-5692b16c1f2e",
              "3de6f655-b66b-444a-9dbc-d2ed10c767a5"}));
    player->GetPlugin<IPlayerCombatPlugin>()->SetCombatEnabled(false);
    auto* map = Named<Map>("Map");
    auto* hatch = Named<TeleportTrigger>("BunkerHatch");
    auto* landing = Named<engine::Transform>("BunkerHatchLanding");
    auto* generator = Named<BunkerGeneratorBehaviour>("BunkerGenerator");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(hatch, nullptr) << "placed in the bunker";
    ASSERT_NE(landing, nullptr);
    ASSERT_NE(generator, nullptr);
    auto* lid = Named<engine::Transform>("HatchLid");
    auto* open = Named<engine::Transform>("HatchOpen");
    ASSERT_TRUE(lid != nullptr && open != nullptr);
    EXPECT_TRUE(lid->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(open->gameObject()->ActiveInHierarchy());
    const engine::Vector3 onHatch = hatch->transform()->Position();
    const auto out = [&] {
        return session->RunUntil([&] { return map->CurrentPlayerLocation() == MapLocation::Hub; },
                                 240, kFrame);
    };
    const auto landed = [&] {
        return (player->transform()->Position() - landing->Position()).Magnitude() < 0.5F;
    };

    ASSERT_NO_FATAL_FAILURE(Cross("BunkerDoor", MapLocation::Bunker));
    Stand(onHatch);
    Frames(60);
    EXPECT_EQ(map->CurrentPlayerLocation(), MapLocation::Bunker) << "shut while it is dark";
    EXPECT_LT((player->transform()->Position() - onHatch).Magnitude(), 0.5F);

    Project<IInventory>().GetResource("Wood")->Add(5, "test");
    generator->PlaceResources("Wood", nullptr, {});
    generator->StartAction();
    generator->FinishAction();
    ASSERT_TRUE(out()) << "standing on the hatch as the generator starts";
    EXPECT_TRUE(landed());
    EXPECT_FALSE(lid->gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(open->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Light().IsActive());
    // The repair also opens the enhancer's screen; the player closes it before walking on.
    auto* enhancer = Project<UIManagerProvider>().UIManager->GetDialog<EnhancerDialog>();
    ASSERT_NE(enhancer, nullptr);
    EXPECT_TRUE(enhancer->IsActive());
    enhancer->Close();
    Frames(30);

    ASSERT_NO_FATAL_FAILURE(Cross("BunkerDoor", MapLocation::Bunker));
    Stand(onHatch);
    ASSERT_TRUE(out()) << "a step onto the open hatch";
    EXPECT_TRUE(landed());
}

}  // namespace
}  // namespace game
