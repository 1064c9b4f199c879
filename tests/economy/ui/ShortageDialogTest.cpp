#include <gtest/gtest.h>

#include "economy/ui/ShortageDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "support/FakeTimeService.h"
#include "support/WorldFrames.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// A gem shortage dialog over its own text and buttons, with a parent dialog to leave.
class ShortageDialogTest : public ::testing::Test {
protected:
    ShortageDialogTest() {
        engine::GameObject* object = world.CreateGameObject("NotEnoughGemsDialog");
        parent = world.CreateGameObject("Parent")->AddComponent<NotEnoughCoinsDialog>();
        dialog = object->AddComponent<NotEnoughGemsDialog>();
        dialog->missingAmount = world.CreateGameObject("Missing")->AddComponent<engine::Text>();
        dialog->getButton = world.CreateGameObject("Get")->AddComponent<Button>();
        dialog->closeButtonSecondary = world.CreateGameObject("Close")->AddComponent<Button>();
        dialog->Construct(time);
        parent->Construct(time);
        object->SetActive(false);
    }
    ~ShortageDialogTest() override { test_support::DestroyAllObjects(world); }

    engine::World world;
    test_support::FakeTimeService time;
    NotEnoughGemsDialog* dialog = nullptr;
    NotEnoughCoinsDialog* parent = nullptr;
};

TEST_F(ShortageDialogTest, StaysClosedBeforeTheServerTimeAndShowsThePrettyAmountAfter) {
    time.serverTimeReceived = false;
    dialog->Open(15000, nullptr);
    EXPECT_FALSE(dialog->IsActive());
    time.serverTimeReceived = true;
    dialog->Open(15000, nullptr);
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->missingAmount->GetText(), "15.0K");
    dialog->Open(999, nullptr);
    EXPECT_EQ(dialog->missingAmount->GetText(), "999");
}

TEST_F(ShortageDialogTest, TheGetButtonClosesItAndTheDialogItWasOpenedOver) {
    time.serverTimeReceived = true;
    parent->Open(10, nullptr);
    dialog->Open(5, parent);
    ASSERT_TRUE(parent->IsActive());
    dialog->getButton->OnClick.Raise();
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_FALSE(parent->IsActive());
    dialog->Open(5, nullptr);
    dialog->closeButtonSecondary->OnClick.Raise();
    EXPECT_FALSE(dialog->IsActive());
}

}  // namespace
}  // namespace game
