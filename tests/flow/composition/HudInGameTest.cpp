#include <gtest/gtest.h>

#include <string>

#include "engine/storage/WriteBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "persistence/save/SaveDataRegistry.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/hud/AnimatedValueText.h"
#include "ui/hud/CollectedResourceInfoWidget.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/ResourcesHeader.h"

namespace game {
namespace {

// The hub's HUD through the whole composition, from a saved hub player with coins and gems.
class HudInGame : public session_test::Session {
protected:
    // A returning hub player: every record stored, so the level choice keeps the inventory.
    void StoreHubPlayerWithCurrencies() {
        InventorySaveData inventory;
        inventory.collectedResources.emplace_back("currency_coins", 1250, false);
        inventory.collectedResources.emplace_back("currency_gems", 35, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, inventory)).Ok());
    }
    GameplayDialog& Hud() {
        auto* hud = SceneUi().GetDialog<GameplayDialog>();
        if (hud == nullptr || hud->GetResourcesHeader() == nullptr) {
            throw std::logic_error("the scene has no HUD with a header");
        }
        return *hud;
    }
    static std::string Shown(const CollectedResourceInfoWidget* counter) {
        return counter != nullptr ? counter->valueText->valueText->GetText() : "<no counter>";
    }
};

TEST_F(HudInGame, TheHubHudShowsTheSavedCurrenciesAndCountsANewResource) {
    StoreHubPlayerWithCurrencies();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    session->Loop().RunFrames(60, 1.0F / 60.0F);

    GameplayDialog& hud = Hud();
    EXPECT_TRUE(hud.IsActive());
    EXPECT_EQ(hud.canvasGroup->Alpha(), 1.0F);
    ResourcesHeader& header = *hud.GetResourcesHeader();
    EXPECT_EQ(Shown(header.SoftCurrencyWidget()), "1250");
    EXPECT_EQ(Shown(header.HardCurrencyWidget()), "35");
    EXPECT_EQ(header.FindWidget("Wood"), nullptr);

    Project<IInventory>().GetResource("Wood")->Add(5, "harvesting");
    session->Loop().RunFrames(60, 1.0F / 60.0F);
    EXPECT_EQ(Shown(header.FindWidget("Wood")), "5");
    EXPECT_EQ(header.FindWidget("Wood")->gameObject()->ActiveSelf(), true);
}

}  // namespace
}  // namespace game
