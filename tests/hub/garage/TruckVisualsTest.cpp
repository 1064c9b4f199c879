/*
 * Checks which truck model is placed for a visuals index, which clip it plays, and how dragging,
 * idling and a level-up turn the truck. The visuals tests prepare progress or the saved record
 * before Make, because the changer places its model while being made; they then compare the
 * templates requested in assets.made with the model now placed. The rotator tests feed pointer
 * events and scene time to a rotator and read its target angle. Template lookup is tested on the
 * configuration alone, without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/records/VehicleVisualsConfig.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "hub/garage/GarageCarRotator.h"
#include "hub/garage/VehicleVisualsChanger.h"
#include "tests/hub/garage/GarageSceneFixture.h"

namespace garage_test {
namespace {

class TruckVisuals : public GarageScene {
protected:
    // Also false when no model is placed or the model has no animation player, so a false result
    // alone does not prove that a model stands there quietly.
    bool Playing(const VehicleVisualsChanger& changer, const engine::ClipTransition& clip) {
        const VehicleVisuals* visuals = changer.PlacedVisuals();
        return visuals != nullptr && visuals->AnimationPlayer() != nullptr &&
               visuals->AnimationPlayer()->IsPlayingClip(clip.clip.Get());
    }
};

TEST_F(TruckVisuals, ExpeditionProgressMovesOneStepAtConstructionAndOneOnEnable) {
    zones.Complete(ExpeditionZoneName::VacationDistrict, 2);
    zones.Complete(ExpeditionZoneName::VacationDistrict, 4);
    std::vector<int> changes;
    // Subscribed before the changer is made; otherwise the steps taken during Make would be missed
    // and changes would stay empty.
    rig.progress.OnCarVisualsIndexChanged().Subscribe([&](int i) { changes.push_back(i); });

    VehicleVisualsChanger& changer = Make<VehicleVisualsChanger>("GarageTruck");
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
    // The model for index 1 really is made and then replaced; the steps are not merged into a
    // single jump to 2.
    EXPECT_EQ(assets.made, (std::vector<std::string>{"Truck_Visuals1", "Truck_Visuals2"}));
    EXPECT_EQ(changer.CurrentVehicleVisualsIndex(), 2);
    ASSERT_NE(changer.PlacedVisuals(), nullptr);
    EXPECT_EQ(changer.PlacedVisuals()->gameObject()->Name(), "Truck_Visuals2");
    EXPECT_EQ(changer.PlacedVisuals()->transform()->Parent(), changer.transform());
    EXPECT_EQ(changer.PlacedVisuals()->gameObject()->Layer(), 14);
    // Only the swap the changer heard plays the update clip and flashes the new parts.
    EXPECT_TRUE(Playing(changer, changer.PlacedVisuals()->visualsUpdatedAnimation));
    const auto& newParts = changer.PlacedVisuals()->newPartsMaterialControllers;
    ASSERT_EQ(newParts.size(), 2U);
    for (const auto& part : newParts) {
        // Exactly one flash for each part: the swap must not trigger the effect twice.
        EXPECT_EQ(dynamic_cast<CountingFlash*>(part.Get())->flashes, 1);
    }
    // The index reached is also written to the record, which is what the next test starts from.
    EXPECT_EQ(rig.Record()->carCurrentVisuals, 2);
}

TEST_F(TruckVisuals, WithoutProgressTheSavedModelIsPlacedQuietly) {
    // Set before Make, since the changer reads the index while it is being made.
    rig.Record()->carCurrentVisuals = 1;
    VehicleVisualsChanger& changer = Make<VehicleVisualsChanger>("GarageTruck");
    EXPECT_EQ(assets.made, std::vector<std::string>{"Truck_Visuals1"});
    EXPECT_TRUE(zones.records.empty()) << "reading the progress creates no level records";
    EXPECT_FALSE(Playing(changer, changer.PlacedVisuals()->visualsUpdatedAnimation));
    // Enabling again with the same index places nothing new.
    changer.gameObject()->SetActive(false);
    // Enabling runs the changer's enable step again, so this guards against placing a second copy
    // of a model that is already there.
    changer.gameObject()->SetActive(true);
    EXPECT_EQ(assets.made.size(), 1U);
}

TEST_F(TruckVisuals, TheGarageTruckIdlesOnItsOwnLayerAndAClaimPlaysTheCompletedClip) {
    VehicleVisualsChangerGarage& changer = Make<VehicleVisualsChangerGarage>("GarageViewTruck");
    ASSERT_NE(changer.PlacedVisuals(), nullptr);
    // Layer 16, where the plain changer puts its model on 14.
    EXPECT_EQ(changer.PlacedVisuals()->gameObject()->Layer(), 16);
    EXPECT_TRUE(Playing(changer, changer.PlacedVisuals()->idleAnimation));

    rig.Claimed(0, 0);  // keeps visuals 0
    EXPECT_EQ(assets.made.size(), 1U);
    EXPECT_TRUE(Playing(changer, changer.PlacedVisuals()->objectiveCompletedAnimation));
    // Long enough for the completed clip to end and the idle clip to take over again.
    scene.Run(1.5F);
    EXPECT_TRUE(Playing(changer, changer.PlacedVisuals()->idleAnimation));

    rig.Claimed(0, 1);  // visuals 1: swapped, then the completed clip ends on screen
    EXPECT_EQ(assets.made.back(), "Truck_Visuals1");
    // Both the clip and the player are read from the newly placed model, so the clip has to be
    // started after the swap; starting it on the old model would be lost.
    EXPECT_TRUE(Playing(changer, changer.PlacedVisuals()->objectiveCompletedAnimation));
}

TEST_F(TruckVisuals, ASceneChangeEndsTheChangersSubscriptions) {
    VehicleVisualsChanger& changer = Make<VehicleVisualsChanger>("GarageTruck");
    scenes.started.Raise();
    // Raised after the scene change, so the changer no longer hears it and keeps the 0 it was made
    // with.
    rig.progress.SetVehicleVisualsIndex(2);
    EXPECT_EQ(changer.CurrentVehicleVisualsIndex(), 0);
}

TEST(VehicleVisualsTemplates, IndicesAreClampedAndAnEmptyListPlacesNothing) {
    GarageRig rig;
    const auto shipped = std::dynamic_pointer_cast<const VehicleVisualsConfig>(
        rig.configs.service.CarVisualsConfig());
    ASSERT_NE(shipped, nullptr);
    // Three levels give valid indices 0 to 2: -1 is raised to 0, while 3 and 99 are lowered to 2.
    ASSERT_EQ(shipped->CarVisualsLevels.size(), 3U);
    EXPECT_EQ(*shipped->GetVisualsTemplate(-1), "Truck_Visuals0");
    EXPECT_EQ(*shipped->GetVisualsTemplate(1), "Truck_Visuals1");
    EXPECT_EQ(*shipped->GetVisualsTemplate(3), "Truck_Visuals2");
    EXPECT_EQ(*shipped->GetVisualsTemplate(99), "Truck_Visuals2");
    VehicleVisualsConfig empty;
    // With no entries there is nothing to clamp to, so the lookup returns null and logs an error;
    // callers have to handle the null.
    EXPECT_EQ(empty.GetVisualsTemplate(0), nullptr);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "has no truck visuals"));
}

class TruckRotator : public GarageScene {
protected:
    TruckRotator() {
        rotator = &Make<GarageCarRotator>("Rotator");
        truck = scene.GetWorld().CreateGameObject("Truck")->transform();
        // Assigned after Make, so the rotator exists for a moment without a target; both tests
        // open the dialog only after this.
        rotator->carTarget = truck;
    }
    // Begins and moves a drag but does not end it, so the pointer still counts as held on return.
    // A test that wants auto-rotation back must call OnEndDrag itself.
    void Drag(float fromX, float toX) {
        engine::PointerEventData data;
        data.position = {fromX, 0.0F};
        rotator->OnBeginDrag(data);
        data.position = {toX, 0.0F};
        rotator->OnDrag(data);
    }
    GarageCarRotator* rotator = nullptr;
    engine::Transform* truck = nullptr;
};

TEST_F(TruckRotator, AFiveUnitDragTurnsTheTargetBackFiftyDegrees) {
    rotator->OnDialogOpen();
    Drag(100.0F, 105.0F);
    // Ten degrees per unit, against the drag: 105 - 100 = 5 units gives -50.
    EXPECT_FLOAT_EQ(rotator->TargetRotationY(), -50.0F);
    // While held, auto-rotation stops.
    scene.Run(0.5F);
    EXPECT_FLOAT_EQ(rotator->TargetRotationY(), -50.0F);
    engine::PointerEventData end;
    rotator->OnEndDrag(end);
    scene.Run(0.5F);
    // Half a second after release the target has moved from -50 to about -40, so auto-rotation
    // runs at roughly 20 degrees a second and carries on from the dragged angle.
    EXPECT_NEAR(rotator->TargetRotationY(), -40.0F, 0.5F);
}

TEST_F(TruckRotator, ALevelUpSpinsTheTruckBackAFullTurnAndDragsDuringItLeaveNoTrace) {
    rotator->OnDialogOpen();
    rig.progress.IncreaseVehicleLevel();
    ASSERT_TRUE(rotator->Spinning());
    scene.Run(1.5F);
    EXPECT_TRUE(rotator->Spinning());
    Drag(0.0F, 30.0F);  // -300 while spinning
    // The frame limit makes a spin that never ends fail the check below instead of hanging the
    // test.
    for (int frame = 0; frame < 200 && rotator->Spinning(); ++frame) {
        scene.Step();
    }
    EXPECT_FALSE(rotator->Spinning());
    // A full turn back to where it started.
    const float y = truck->EulerAngles().y;
    // Angles wrap at 360, so the distance to 0 is measured both ways: 359.5 counts as 0.5 away,
    // just as 0.5 does.
    EXPECT_LT(std::min(y, 360.0F - y), 1.0F);
    // The target has to agree with the truck's real angle once the spin is over. Had the -300 drag
    // been kept, the two would differ and the truck would turn away from where the spin left it.
    EXPECT_NEAR(rotator->TargetRotationY(), y, 0.01F);
}

}  // namespace
}  // namespace garage_test
