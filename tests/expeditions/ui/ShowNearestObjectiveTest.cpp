#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiTestScene.h"
#include "expeditions/registries/ChestRegistryService.h"
#include "expeditions/registries/LootUniqueItem.h"
#include "expeditions/registries/UniqueItemRegistryService.h"
#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "tests/expeditions/progress/ProgressRig.h"
#include "tests/expeditions/ui/PanRecorder.h"
#include "tests/support/WorldFrames.h"
#include "world/chests/WorldChest.h"

namespace game {
namespace {

// The HUD's pan button over the real registries and the shipped camera configuration.
class ShowNearestObjective : public ::testing::Test {
protected:
    ShowNearestObjective() {
        hud = scene.AddRect("Hud").gameObject()->AddComponent<ExpeditionGameplayDialog>();
        hud->Construct(cinematics, run.rig.configs->service, run.enemies, run.players, chests,
                       items);
    }
    ~ShowNearestObjective() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    template <typename T>
    T& Place(engine::Vector3 position) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Target");
        object->transform()->SetPosition(position);
        return *object->AddComponent<T>();
    }
    // The camera configuration loads on the frames that follow the press.
    void PressAndWait() {
        hud->ShowNearestObjective();
        test_support::RunWorldFrames(scene.GetWorld(), 5, 1.0F / 60.0F);
    }

    progress_test::ProgressRig run;
    engine::UiTestScene scene;
    test_support::PanRecorder cinematics;
    ChestRegistryService chests;
    UniqueItemRegistryService items;
    ExpeditionGameplayDialog* hud = nullptr;
};

TEST_F(ShowNearestObjective, AUniqueItemComesBeforeAChestAndTheClosestItemWins) {
    chests.Register(Place<WorldChest>({1, 0, 0}));
    items.Register(Place<LootUniqueItem>({9, 0, 0}));
    items.Register(Place<LootUniqueItem>({5, 0, 0}));

    PressAndWait();

    ASSERT_EQ(cinematics.pans.size(), 1u);
    EXPECT_FLOAT_EQ(cinematics.pans[0].x, 5.0F);
    EXPECT_TRUE(cinematics.inputActive);
}

TEST_F(ShowNearestObjective, WithoutItemsTheChestAndWithNothingNoPan) {
    PressAndWait();
    EXPECT_TRUE(cinematics.pans.empty()) << "no item, chest, enemy or NPC";

    chests.Register(Place<WorldChest>({3, 0, 0}));
    PressAndWait();
    ASSERT_EQ(cinematics.pans.size(), 1u);
    EXPECT_FLOAT_EQ(cinematics.pans[0].x, 3.0F);
}

TEST_F(ShowNearestObjective, APressDuringAPanDoesNothing) {
    chests.Register(Place<WorldChest>({3, 0, 0}));
    cinematics.panning = true;
    PressAndWait();
    EXPECT_TRUE(cinematics.pans.empty());

    cinematics.panning = false;
    PressAndWait();
    EXPECT_EQ(cinematics.pans.size(), 1u);
}

}  // namespace
}  // namespace game
