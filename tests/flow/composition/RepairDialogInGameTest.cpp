/*
 * Plays a building's repair through the running game, from walking up to it to the started or
 * claimed assembly. The fixture seeds a save with Wood and runs to the camp; each test then moves
 * the player, clicks the dialog's single row and steps frames until the expected state shows.
 * Dialogs, inventory and clock come from the session's own project, so the checks see what play
 * would change. The first test stops once the assembly has started, while the second moves the
 * clock on and claims the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/buildings/ClaimDialog.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/dialogs/RepairDialog.h"
#include "hub/dialogs/RepairItemWidget.h"
#include "hub/scavengers/ScavengersBikeSequence.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RepairableOfType.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// The shipped camp with Wood for its repairable buildings, their repair dialogs opened by walking
// there.
class RepairDialogInGame : public session_test::ServerBackedSession {
protected:
    RepairDialogInGame() : ServerBackedSession("repair-dialog-in-game") {}

    RepairableBuildingBehaviour& Building(RepairableBuildingType type) {
        return RepairableOfType(Project<IRepairableFacade>(), type);
    }
    // Boots into the camp holding the 10 Wood the door and the bike each ask for.
    void RunToCampWithWood() {
        // The save is applied between booting and running to the hub: the session must exist to
        // take it, and the camp must start with the Wood already stored. A failed assertion here
        // leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        Boot();
        InventorySaveData stock;
        stock.collectedResources.emplace_back("Wood", 10, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
        RunToHub();
    }
    RepairableBuildingBehaviour& Door() { return Building(RepairableBuildingType::Garage); }
    bool Step(const std::function<bool()>& until) {
        // Gives up after 600 frames of 1/60 s, ten seconds of play, and then returns false, so a
        // condition that never comes true fails the test instead of hanging it.
        return session->RunUntil(until, 600, 1.0F / 60.0F);
    }
};

TEST_F(RepairDialogInGame, AtTheDoorTheRowPlacesTheWoodAndTheButtonStartsTheAssembly) {
    ASSERT_NO_FATAL_FAILURE(RunToCampWithWood());
    IUIManager& ui = *Project<UIManagerProvider>().UIManager;
    auto* dialog = ui.GetDialog<UniqueItemRepairDialog>();
    ASSERT_NE(dialog, nullptr) << "the camp places the repair dialog";
    RepairableBuildingBehaviour& door = Door();
    ASSERT_NE(session_test::SpawnedPlayerAt(*session->Project(), door.transform()->Position()),
              nullptr);
    ASSERT_TRUE(Step([&] { return dialog->IsActive(); })) << "standing at the broken door";
    EXPECT_EQ(dialog->Target(), &door);
    ASSERT_EQ(dialog->Items().size(), 1U);
    RepairItemWidget& row = *dialog->Items().front();
    EXPECT_EQ(row.Key(), "Wood");
    EXPECT_EQ(row.collectedAmountText->GetText(), "0/10");

    // Declared before the subscription whose handler refers to it, so it is destroyed after the
    // subscription ends.
    int gains = 0;
    const engine::ScopedSubscription gain(dialog->OnResourceGain(), [&gains] { ++gains; });
    row.FixButton()->OnClick.Raise();
    // No frame has run since the click: the stock drops from 10 to 0 at once, while the row
    // completes only in later frames.
    EXPECT_EQ(Project<IInventory>().GetResource("Wood")->Amount(), 0);
    ASSERT_TRUE(Step([&] { return row.IsCompleted(); })) << "the placed Wood lands";
    EXPECT_EQ(row.collectedAmountText->GetText(), "10/10");
    EXPECT_EQ(gains, 1);
    // The checkmark's pop ends with the acceptance sound at the row, from the shipped table.
    const auto accepted = [this] {
        // Counts afresh on each call, since the library gains records as frames run. The wait
        // below needs one match, and the check after it rules out a second.
        const auto& records = session->Host().SoundLibrary().Records();
        return std::count_if(records.begin(), records.end(), [](const engine::SoundRecord& record) {
            return record.key == "Sound repairPartAccept" &&
                   record.mode == engine::SoundMode::AtPosition;
        });
    };
    EXPECT_TRUE(Step([&] { return accepted() > 0; }));
    EXPECT_EQ(accepted(), 1);

    dialog->ActionButtonClicked();
    EXPECT_TRUE(door.IsRepairInProgress());
    EXPECT_FALSE(dialog->IsActive());
}

// The scavengers' broken bike: walked to, its repair dialog opens over it; the Wood placed
// starts its assembly, and once claimed the bike plays its repair clip, then idles.
TEST_F(RepairDialogInGame, AtTheBrokenBikeItsDialogOpensAndTheClaimedBikeIdles) {
    ASSERT_NO_FATAL_FAILURE(RunToCampWithWood());
    IUIManager& ui = *Project<UIManagerProvider>().UIManager;
    auto* dialog = ui.GetDialog<RepairDialog>();
    auto* claim = ui.GetDialog<ClaimDialog>();
    ASSERT_TRUE(dialog != nullptr && claim != nullptr);
    RepairableBuildingBehaviour& bike = Building(RepairableBuildingType::ScavengersBike);
    ASSERT_FALSE(bike.Assembled());
    const engine::Vector3 at = bike.transform()->Position();
    PlayerBehaviour* player =
        session_test::SpawnedPlayerAt(*session->Project(), at + engine::Vector3{0.0F, 0.0F, -6.0F});
    ASSERT_NE(player, nullptr);
    for (int frame = 0; frame < 30; ++frame) {
        session->StepFrame(1.0F / 60.0F);
    }
    EXPECT_FALSE(dialog->IsActive()) << "away from the bike";

    player->transform()->SetPosition(at);
    ASSERT_TRUE(Step([&] { return dialog->IsActive(); })) << "standing at the broken bike";
    EXPECT_EQ(dialog->Target(), &bike);
    ASSERT_EQ(dialog->Items().size(), 1U);
    RepairItemWidget& row = *dialog->Items().front();
    EXPECT_EQ(row.Key(), "Wood");
    row.FixButton()->OnClick.Raise();
    ASSERT_TRUE(Step([&] { return row.IsCompleted(); }));
    dialog->ActionButtonClicked();
    ASSERT_TRUE(bike.IsRepairInProgress());

    auto& clock = Project<ITimeService>();
    // Adds two hours to whatever debug offset is already set, so the assembly's wait passes
    // without stepping through it; the frames after it let the claim dialog appear.
    clock.SetDebugTime(clock.DebugTime() + engine::TimeSpan::FromHours(2));
    ASSERT_TRUE(Step([&] { return claim->IsActive(); })) << "the assembled bike waits";
    claim->Claim();
    EXPECT_TRUE(bike.Assembled());
    auto* sequence = session->World().FindObjectOfType<ScavengersBikeSequence>();
    ASSERT_NE(sequence, nullptr);
    engine::AnimationPlayer& animator = *sequence->bikeAnimationPlayer;
    // Checked before another frame runs, because the repaired clip gives way to the idle one as
    // frames pass.
    EXPECT_TRUE(animator.IsPlayingClip(sequence->bikeFixed.clip.Get()));
    EXPECT_TRUE(Step([&] { return animator.IsPlayingClip(sequence->bikeIdle.clip.Get()); }));
}

}  // namespace
}  // namespace game
