/*
 * Boots a saved hub player with six shirts, opens the inventory's merge panel through its buttons
 * and makes two merges of three in one session. After each result appears, two particle systems of
 * its merge effect are compared by seed and then particle by particle. The save has to be applied
 * between Boot and RunToHub, and each result has to be closed before the next merge starts. The
 * same effect objects serve both merges, so the second round checks a replay.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "audiofx/vfx/ParticlePlayers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "items/inventory/InventoryDialog.h"
#include "items/merge/MergeGridSlot.h"
#include "items/merge/MergePanel.h"
#include "items/merge/MergeResultWidget.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RestartableSession.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"

// A merge in the camp's backpack, as a player makes it: the result's burst and its glow play
// one freshly drawn random seed, so they burst alike.
namespace game {
namespace merge_effects_in_game {

constexpr float kFrame = 1.0F / 60.0F;
const std::string kShirt = "9c099ad4-9709-5392-a0f2-f2ab9c2b6acb";
constexpr QualityGrade kCommon{ItemQuality::Common, Grade::GradeI};
// Each inner list is one merge. The ids become the unique ids of the items in ShirtsSave, which is
// how SlotOf finds them again, so the six have to differ.
const std::vector<std::vector<std::string>> kMerges = {{"shirt-a", "shirt-b", "shirt-c"},
                                                       {"shirt-d", "shirt-e", "shirt-f"}};

// A hub player with six Common shirts: two merges of three.
InventorySaveData ShirtsSave() {
    InventorySaveData inventory;
    for (const auto& merge : kMerges) {
        for (const std::string& id : merge) {
            inventory.inventoryItems.emplace_back(id, kShirt, kCommon, false, 1);
        }
    }
    return inventory;
}

class MergeEffectsInGame : public session_test::RestartableSession {
protected:
    MergeEffectsInGame() : RestartableSession("merge-effects") {}

    IUIManager& Ui() { return *session->Project()->Resolve<UIManagerProvider>().UIManager; }
    // The condition never holds, so the frame limit is what ends the run: Run(30) is half a second
    // at kFrame.
    void Run(int frames) {
        session->RunUntil([] { return false; }, frames, kFrame);
    }
    // Goes by the item's unique id and passes over slots that are empty or switched off. The
    // result is null when no slot matches; the test looks each slot up just before its tap instead
    // of keeping slots across frames.
    MergeGridSlot* SlotOf(MergePanel& panel, const std::string& id) {
        for (MergeGridSlot* slot : panel.GridSlots()) {
            if (slot->Item() != nullptr && slot->gameObject()->ActiveSelf() &&
                slot->Item()->UniqueId() == id) {
                return slot;
            }
        }
        return nullptr;
    }
};

TEST_F(MergeEffectsInGame, EachMergesBurstAndGlowPlayOneSharedSeed) {
    Boot();
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, ShirtsSave())).Ok());
    RunToHub();
    Run(30);
    auto* inventory = Ui().GetDialog<InventoryDialog>();
    ASSERT_NE(inventory, nullptr);
    Ui().GetDialog<GameplayDialog>()->inventoryButton->ForceClick();
    ASSERT_TRUE(session->RunUntil([&] { return inventory->IsActive(); }, 60, kFrame));
    inventory->mergeButton->ForceClick();
    MergePanel& panel = *inventory->mergePanel;
    ASSERT_TRUE(
        session->RunUntil([&] { return panel.gameObject()->ActiveInHierarchy(); }, 60, kFrame));
    MergeResultWidget& result = *panel.mergeResultWidget;
    // The cast gives null for another kind of particle player, and the ASSERT then stops the test
    // before vfx is used.
    auto* vfx = dynamic_cast<SameRandomSeedParticle*>(result.mergeVFX.Get());
    ASSERT_NE(vfx, nullptr) << "the result's merge effect plays with shared seeds";
    ASSERT_EQ(vfx->particleholders.size(), 1U);
    ASSERT_EQ(vfx->particleholders[0].particleSystems.size(), 2U);
    engine::ParticleSystem& burst = *vfx->particleholders[0].particleSystems[0].Get();
    engine::ParticleSystem& glow = *vfx->particleholders[0].particleSystems[1].Get();

    for (const auto& merge : kMerges) {
        Run(30);
        for (const std::string& id : merge) {
            MergeGridSlot* slot = SlotOf(panel, id);
            ASSERT_NE(slot, nullptr) << id;
            slot->ForceClick();
            Run(30);
        }
        panel.mergeButton->ForceClick();
        ASSERT_TRUE(session->RunUntil([&] { return result.ResultShowed(); }, 300, kFrame));
        Run(2);

        EXPECT_TRUE(burst.IsPlaying());
        EXPECT_EQ(burst.Main().seed, glow.Main().seed);
        EXPECT_LT(burst.Main().seed,
                  static_cast<std::uint32_t>(SameRandomSeedParticle::MAX_SEED_SIZE));
        // With no particles the loop below would compare nothing and pass, and with unequal counts
        // it could read past the shorter list, so both checks are ASSERTs.
        ASSERT_GT(burst.ParticleCount(), 0);
        ASSERT_EQ(burst.ParticleCount(), glow.ParticleCount());
        for (int i = 0; i < burst.ParticleCount(); ++i) {
            EXPECT_EQ(burst.GetParticles()[i].velocity, glow.GetParticles()[i].velocity)
                << "particle " << i << " of the merge of " << merge.front();
        }

        // Once the result has played out, a tap on its close button closes it.
        ASSERT_TRUE(session->RunUntil([&] { return result.SequenceCompleted(); }, 600, kFrame));
        // At most three taps, five frames apart, and none once the result is gone. The next merge
        // needs the result closed, so one that is still open ends the test here.
        for (int tap = 0; tap < 3 && result.gameObject()->ActiveSelf(); ++tap) {
            result.closeButton->ForceClick();
            Run(5);
        }
        ASSERT_FALSE(result.gameObject()->ActiveSelf());
    }
    Stop();
}

}  // namespace merge_effects_in_game
}  // namespace game
