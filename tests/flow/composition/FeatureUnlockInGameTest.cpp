/*
 * Checks that the unlock dialog's requirement row follows the stored save. Each test passes a list
 * of done ids and the expected result to one shared helper, which stores the player before
 * starting the session, waits for the harvesting state, opens the dialog twice and then inspects
 * its single row.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "config/records/FeatureUnlockConfig.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/liveops/IFeatureUnlockDialog.h"
#include "liveops/featureunlock/FeatureUnlockDialog.h"
#include "liveops/featureunlock/FeatureUnlockRequirementCell.h"
#include "liveops/featureunlock/FeatureUnlockWidget.h"
#include "tests/flow/composition/SessionFixture.h"

namespace game {
namespace {

constexpr const char* kUnlockDoor = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr float kUnlockFrame = 1.0F / 60.0F;

// The unlock dialog in the camp, for the shipped expeditions gate.
class FeatureUnlockInGame : public session_test::Session {
protected:
    // Throws because gtest's ASSERT macros need a void function and this one returns a reference;
    // gtest reports the exception as a test failure. The 30 frames give the dialog half a second
    // to become active.
    FeatureUnlockDialog& ShowExpeditions() {
        Project<IFeatureUnlockDialog>().Setup(FeatureTypeId::Expeditions);
        session->Loop().RunFrames(30, kUnlockFrame);
        auto* dialog = SceneUi().GetDialog<FeatureUnlockDialog>();
        if (dialog == nullptr || !dialog->IsActive()) {
            throw std::logic_error("the unlock dialog did not open");
        }
        return *dialog;
    }
    // A null widget or one of another type gives an empty list, so the caller's size check fails
    // before any row is read.
    static std::vector<FeatureUnlockRequirementCell*> Rows(const FeatureUnlockDialog& dialog) {
        auto* widget = dynamic_cast<FeatureUnlockWidget*>(dialog.CurrentWidget());
        return widget != nullptr ? widget->RequirementCells()
                                 : std::vector<FeatureUnlockRequirementCell*>{};
    }
    // Each row shows its requirement as the save has it when the dialog opens; a second
    // opening replaces the widget, so one widget with one set of rows remains.
    void ExpectTheDoorsRow(const std::vector<std::string>& done, bool met) {
        StoreHubPlayer(done);
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        FeatureUnlockDialog& dialog = ShowExpeditions();
        ShowExpeditions();
        // Read after the second opening, since cells taken earlier would belong to the replaced
        // widget.
        const std::vector<FeatureUnlockRequirementCell*> rows = Rows(dialog);
        ASSERT_EQ(rows.size(), 1U);
        EXPECT_EQ(dialog.widgetHolder->ChildCount(), 1);
        EXPECT_EQ(rows[0]->glowHolder->ActiveSelf(), met);
        EXPECT_EQ(Background(*rows[0]), met ? "Sprites/FeatureUnlock/RequirementCompleted"
                                            : "Sprites/FeatureUnlock/RequirementDefault");
        EXPECT_EQ(rows[0]->description->GetText(), "Open the garage door");
    }
    // A missing sprite gives "", which matches neither expected name.
    static std::string Background(const FeatureUnlockRequirementCell& row) {
        const auto& sprite = row.backgroundImage->GetSprite();
        return sprite != nullptr ? sprite->name : "";
    }
};

TEST_F(FeatureUnlockInGame, AClosedGarageDoorShowsAsNotDone) {
    ExpectTheDoorsRow({}, false);
}

TEST_F(FeatureUnlockInGame, AnOpenGarageDoorShowsDoneWithItsGlow) {
    ExpectTheDoorsRow({kUnlockDoor}, true);
}

}  // namespace
}  // namespace game
