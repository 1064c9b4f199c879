/*
 * Checks which target the HUD's pan button picks and when a press does nothing. Each test places
 * objects in a scene, hands them to the chest registry, the item registry or the NPC fake, and
 * then calls PressAndWait, which also runs the frames the pan needs. Requested pans land in the
 * recorder, where the x of a position tells which object was chosen. The order checked is unique
 * items, then chests, then NPCs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiTestScene.h"
#include "expeditions/chests/WorldChest.h"
#include "expeditions/registries/ChestRegistryService.h"
#include "expeditions/registries/LootUniqueItem.h"
#include "expeditions/registries/UniqueItemRegistryService.h"
#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "foundation/contracts/hub/INpcEncounterRegistryService.h"
#include "tests/expeditions/progress/ProgressRig.h"
#include "tests/expeditions/ui/PanRecorder.h"
#include "tests/support/WorldFrames.h"

namespace game {
namespace {

// Encounters at fixed places; the nearest wins.
class FakeNpcRegistry final : public INpcEncounterRegistryService {
public:
    bool HasAnyNpcEncounter() const override { return !npcs.empty(); }
    engine::Transform* GetClosestNpcTo(const engine::Vector3& position) override {
        engine::Transform* closest = nullptr;
        for (engine::Transform* npc : npcs) {
            // The strict comparison keeps the earlier of two equally near NPCs. With an empty list
            // the loop never runs and the caller gets null.
            if (closest == nullptr ||
                engine::Vector3::Distance(npc->Position(), position) <
                    engine::Vector3::Distance(closest->Position(), position)) {
                closest = npc;
            }
        }
        return closest;
    }
    std::vector<engine::Transform*> npcs;
};

// The HUD's pan button over the real registries and the shipped camera configuration.
class ShowNearestObjective : public ::testing::Test {
protected:
    ShowNearestObjective() {
        hud = scene.AddRect("Hud").gameObject()->AddComponent<ExpeditionGameplayDialog>();
        hud->Construct(cinematics, run.rig.configs->service, run.enemies, run.players, chests,
                       items, npcs);
    }
    // The objects must go while the registries and the recorder handed to the dialog still exist.
    // Members are destroyed in reverse order of declaration, so scene by itself would outlive
    // chests, items, npcs and cinematics.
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
    FakeNpcRegistry npcs;
    ExpeditionGameplayDialog* hud = nullptr;
};

TEST_F(ShowNearestObjective, AUniqueItemComesBeforeAChestAndTheClosestItemWins) {
    chests.Register(Place<WorldChest>({1, 0, 0}));
    // The farther item is registered first, so a pan to x 5 cannot come from taking the first
    // entry. The chest at x 1 shows that the kind of target counts before its distance.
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

// Without items, chests or enemies the nearest waiting NPC is the target.
TEST_F(ShowNearestObjective, AnNpcIsTheLastTargetAndTheNearestOneWins) {
    // WorldChest only lends its transform here: these two are not registered with chests, so they
    // count as NPCs at x 8 and x 4.
    npcs.npcs = {Place<WorldChest>({8, 0, 0}).transform(),
                 Place<WorldChest>({4, 0, 0}).transform()};
    PressAndWait();
    ASSERT_EQ(cinematics.pans.size(), 1u);
    EXPECT_FLOAT_EQ(cinematics.pans[0].x, 4.0F);

    chests.Register(Place<WorldChest>({6, 0, 0}));
    PressAndWait();
    ASSERT_EQ(cinematics.pans.size(), 2u);
    EXPECT_FLOAT_EQ(cinematics.pans[1].x, 6.0F) << "a chest comes first";
}

TEST_F(ShowNearestObjective, APressDuringAPanDoesNothing) {
    chests.Register(Place<WorldChest>({3, 0, 0}));
    cinematics.panning = true;
    PressAndWait();
    EXPECT_TRUE(cinematics.pans.empty());

    cinematics.panning = false;
    // Exactly one pan after this press shows that the earlier one was dropped, not queued until
    // the running pan ended.
    PressAndWait();
    EXPECT_EQ(cinematics.pans.size(), 1u);
}

}  // namespace
}  // namespace game
