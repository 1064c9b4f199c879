/*
 * Runs the dialog that cancels a resource conversion against a converter rig whose clock the tests
 * advance by hand. Each test opens the dialog over the wood converter and calls Process itself
 * where the dialog has to follow the batch. Cancelling a running batch pays out what was made so
 * far, while a finished batch closes the dialog without being claimed. With an idle converter the
 * click logs an error and leaves the stock as it was.
 */
#include "economy/ui/ResourceConvertingCancelDialog.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "support/FakeLocalization.h"
#include "tests/economy/converters/ConverterRig.h"
#include "ui/core/Button.h"

namespace game::converters_test {
namespace {

// The shipped sawmill's batch of 40 Wood (10 planks) behind the cancel dialog.
class ResourceConvertingCancelDialogTest : public ::testing::Test {
protected:
    ResourceConvertingCancelDialogTest() {
        rig.Scene();
        rig.checkpoints.CompleteCheckpoint("FIRST_TIME_USED_CONVERTER");
        rig.Hold("Wood", 40);
        // Starting from no planks makes the count held after a cancel equal to what that cancel
        // granted.
        rig.Hold("WoodenPlank", 0);
        engine::GameObject& object = *scene.AddRect("CancelDialog").gameObject();
        dialog = object.AddComponent<ResourceConvertingCancelDialog>();
        dialog->convertedProgressText =
            scene.AddRect("Progress").gameObject()->AddComponent<engine::Text>();
        dialog->cancelButton = scene.AddRect("Cancel").gameObject()->AddComponent<Button>();
        dialog->ConstructCancel(texts);
    }

    void OpenOver(ResourceConverter& converter) {
        dialog->Setup(converter);
        dialog->Open();
    }

    ConverterRig rig;
    engine::UiTestScene scene;
    test_support::FakeLocalization texts;
    ResourceConvertingCancelDialog* dialog = nullptr;
};

TEST_F(ResourceConvertingCancelDialogTest, CancellingHalfwayGrantsWhatWasMadeAndCloses) {
    ResourceConverter& wood = rig.Wood();
    wood.Convert(1.0F);
    // The cast drops any fraction of a second, so the clock stops at or just before the halfway
    // point and the batch is still running.
    rig.Advance(static_cast<int>(wood.GetSecondsLeft() / 2));
    OpenOver(wood);
    dialog->Process(0.0F);
    // Read before the click, because cancelling ends the batch that this count belongs to.
    const int made = wood.GetProducedAmount();
    ASSERT_GT(made, 0);
    EXPECT_EQ(dialog->convertedProgressText->GetText(),
              "<color=yellow>" + std::to_string(made) + " </color>/<color=yellow> 10</color>");

    dialog->cancelButton->ForceClick();
    EXPECT_FALSE(wood.InProgress()) << "the converter is idle";
    EXPECT_EQ(rig.Held("WoodenPlank"), made);
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(ResourceConvertingCancelDialogTest, TheDialogClosesByItselfWhenTheBatchCompletes) {
    ResourceConverter& wood = rig.Wood();
    wood.Convert(1.0F);
    OpenOver(wood);
    dialog->Process(0.0F);
    EXPECT_TRUE(dialog->IsActive());
    // The extra second makes up for the cast, which rounds down and could leave the batch a
    // fraction short of done.
    rig.Advance(static_cast<int>(wood.GetSecondsLeft()) + 1);
    dialog->Process(0.0F);
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_TRUE(wood.InProgress()) << "closing claims nothing";
}

TEST_F(ResourceConvertingCancelDialogTest, CancellingAnIdleConverterIsRefused) {
    ResourceConverter& wood = rig.Wood();
    OpenOver(wood);
    dialog->cancelButton->ForceClick();
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "no running conversion"));
    EXPECT_EQ(rig.Held("Wood"), 40);
    EXPECT_EQ(rig.Held("WoodenPlank"), 0);
}

}  // namespace
}  // namespace game::converters_test
