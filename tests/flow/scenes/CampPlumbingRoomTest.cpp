#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "hub/buildings/PlumbingDoorAnimation.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/support/CampStoryEnd.h"
#include "ui/core/Button.h"

// The plumbing room by the camp's water valve, on the shipped camp: its door opens from its
// world popup and stays open at every later load.

// Named apart from the other camp tests the build may compile beside it.
namespace game::camp_plumbing_room {
namespace {

class CampPlumbingRoom : public session_test::HubStage {
protected:
    PlumbingDoorAnimation& Door() {
        auto* door = Named<PlumbingDoorAnimation>("Door");
        EXPECT_NE(door, nullptr);
        return *door;
    }
    // A part of the plumbing room: other screens hold objects of the same names.
    bool Active(const char* name) {
        engine::Transform* part = Door().transform()->Parent()->Find(name);
        EXPECT_NE(part, nullptr) << name;
        return part != nullptr && part->gameObject()->ActiveInHierarchy();
    }
    bool Opened() {
        return Project<ICheckpointService>().IsCheckpointCompleted(
            PlumbingDoorAnimation::kOpenedCheckpoint);
    }
    const engine::AnimationState* Played() {
        auto* player = Door().GetComponent<engine::AnimationPlayer>();
        return player != nullptr ? player->CurrentState() : nullptr;
    }
};

// The closed door bars the way and offers its popup; the popup's button plays the door open,
// lifts the bar, puts the popup away and is remembered. The next load shows the door open at its
// last frame, the way in free, without a press.
TEST_F(CampPlumbingRoom, ThePopupOpensTheDoorForGood) {
    ASSERT_NO_FATAL_FAILURE(Boot(camp_story_end::StoryToTheMetalTrade()));
    EXPECT_TRUE(Active("DoorBlocker"));
    EXPECT_TRUE(Active("DoorPopup"));
    EXPECT_FALSE(Opened());
    Stand(Door().transform()->Parent()->Find("DoorPopup")->Position());
    Frames(10);
    ASSERT_NE(Door().popupButton.Get(), nullptr) << "the door takes its popup's button";

    Door().popupButton.Get()->ForceClick();
    Frames(2);
    EXPECT_FALSE(Active("DoorBlocker"));
    EXPECT_FALSE(Active("DoorPopup")) << "an open door is not offered again";
    EXPECT_TRUE(Opened());
    ASSERT_NE(Played(), nullptr);
    EXPECT_EQ(Played()->Clip()->name, "PlumbingRoomDoor_Open");
    EXPECT_LT(Played()->NormalizedTime(), 1.0F) << "played, not snapped";

    ASSERT_NO_FATAL_FAILURE(Reboot());
    EXPECT_FALSE(Active("DoorBlocker"));
    EXPECT_FALSE(Active("DoorPopup"));
    ASSERT_NE(Played(), nullptr);
    EXPECT_EQ(Played()->Clip()->name, "PlumbingRoomDoor_Open");
    EXPECT_GE(Played()->NormalizedTime(), 1.0F) << "open at once";
}

}  // namespace
}  // namespace game::camp_plumbing_room
