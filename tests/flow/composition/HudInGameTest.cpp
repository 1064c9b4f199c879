/*
 * Drives the game's HUD in a running session and checks what a player would see on it. The
 * fixture's tests write a finished hub save, start the session, run it until HarvestingState, and
 * then read the HUD through the scene's UI. Time moves only as the tests step frames, mostly at
 * 1/60 s, so waits are counted in frames. Gains and messages go in through project services, and
 * their effect is read back from widgets, dialogs or the save record. One plain test formats the
 * speed text with no session at all.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/WriteBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/ScenePlayerSpeeds.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "persistence/save/SaveDataRegistry.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/dialogs/InfoRemoteDialog.h"
#include "ui/dialogs/PlainDialogs.h"
#include "ui/hud/AnimatedValueText.h"
#include "ui/hud/CollectedResourceInfoWidget.h"
#include "ui/hud/ExpandableOfferWidget.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/ResourcesHeader.h"

namespace game {
namespace {

// The hub's HUD through the whole composition, from a saved hub player with coins and gems.
class HudInGame : public session_test::Session {
protected:
    // A returning hub player: every record stored, so the level choice keeps the inventory.
    void StoreHubPlayerWithCurrencies() {
        // The header test reads these two amounts back as the texts "1250" and "35", so change
        // them together.
        InventorySaveData inventory;
        inventory.collectedResources.emplace_back("currency_coins", 1250, false);
        inventory.collectedResources.emplace_back("currency_gems", 35, false);
        // The save has to be applied before Start, since the session loads its player from these
        // settings. ASSERT macros compile only in functions returning void, which is why this
        // helper returns nothing.
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, inventory)).Ok());
    }
    // Throws instead of asserting because it returns a reference, where ASSERT cannot be used; the
    // test framework reports the exception as a failure of the calling test. Callers may therefore
    // use the header without a null check.
    GameplayDialog& Hud() {
        auto* hud = SceneUi().GetDialog<GameplayDialog>();
        if (hud == nullptr || hud->GetResourcesHeader() == nullptr) {
            throw std::logic_error("the scene has no HUD with a header");
        }
        return *hud;
    }
    // A null counter turns into a marker text, so a missing widget shows up as a readable mismatch
    // in EXPECT_EQ instead of a crash.
    static std::string Shown(const CollectedResourceInfoWidget* counter) {
        return counter != nullptr ? counter->valueText->valueText->GetText() : "<no counter>";
    }
};

TEST_F(HudInGame, TheHubHudShowsTheSavedCurrenciesAndCountsANewResource) {
    StoreHubPlayerWithCurrencies();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    // Sixty frames of 1/60 s give the HUD one simulated second before its alpha and counters are
    // read.
    session->Loop().RunFrames(60, 1.0F / 60.0F);

    GameplayDialog& hud = Hud();
    EXPECT_TRUE(hud.IsActive());
    EXPECT_EQ(hud.canvasGroup->Alpha(), 1.0F);
    ResourcesHeader& header = *hud.GetResourcesHeader();
    EXPECT_EQ(Shown(header.SoftCurrencyWidget()), "1250");
    EXPECT_EQ(Shown(header.HardCurrencyWidget()), "35");
    // The save holds no Wood, so the header has no counter for it yet. This makes the later lookup
    // prove that the gain itself created the widget.
    EXPECT_EQ(header.FindWidget("Wood"), nullptr);

    // GetResource is dereferenced although no Wood is held, so the inventory has to hand out an
    // object for it. The amount goes from nothing to 5, which is the text expected a second later.
    Project<IInventory>().GetResource("Wood")->Add(5, "harvesting");
    session->Loop().RunFrames(60, 1.0F / 60.0F);
    EXPECT_EQ(Shown(header.FindWidget("Wood")), "5");
    EXPECT_EQ(header.FindWidget("Wood")->gameObject()->ActiveSelf(), true);
}

// Tutorials and features reach the HUD's children through it; the camp sets them all.
TEST_F(HudInGame, TheCampsHudHandsOutItsChildren) {
    StoreHubPlayerWithCurrencies();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    const GameplayDialog& hud = Hud();
    // The getters return different pointer types; converting each to const void* lets one table
    // hold them next to the name printed on failure.
    const std::vector<std::pair<const char*, const void*>> children = {
        {"travel button", hud.GetExpandableTravelButton()},
        {"offer panel", hud.GetExpandableOfferWidget()},
        {"inventory button", hud.GetInventoryButton()},
        {"shop button", hud.GetShopButton()},
        {"challenge button", hud.GetChallengeButton()},
        {"expedition button", hud.GetExpeditionButton()},
        {"ultimate button", hud.GetUltimateWeaponButton()},
        {"backpack image", hud.GetInventoryBackpackImage()},
        {"speed text", hud.GetSpeedDebugText()},
        {"power-up list", hud.GetPowerupManager()},
        {"battle pass button", hud.GetBattlepassButton()}};
    for (const auto& [name, child] : children) {
        // EXPECT rather than ASSERT, so a single run names each child that is missing.
        EXPECT_NE(child, nullptr) << name;
    }
}

// The debug panel's speed overlay: written each frame while its text is active, from the
// scene's player, and left as it is while inactive.
TEST_F(HudInGame, TheSpeedOverlayFollowsThePlayerOnlyWhileItsTextIsActive) {
    StoreHubPlayerWithCurrencies();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    engine::Text& overlay = *Hud().GetSpeedDebugText();
    ASSERT_FALSE(overlay.gameObject()->ActiveInHierarchy()) << "off until the panel turns it on";
    // A marker the overlay would never produce: if it is still there after three frames, nothing
    // wrote to the text.
    overlay.SetText("untouched");
    session->Loop().RunFrames(3, 1.0F / 60.0F);
    EXPECT_EQ(overlay.GetText(), "untouched");

    overlay.gameObject()->SetActive(true);
    // One frame is enough, because an active overlay is rewritten each frame.
    session->Loop().RunFrames(1, 1.0F / 60.0F);
    IPlayerSpeeds* player = ScenePlayerSpeeds::Get();
    ASSERT_NE(player, nullptr);
    // The expected text comes from the same formatter, so this checks that the overlay shows this
    // player's speeds; the wording is pinned by the SpeedOverlay test.
    EXPECT_EQ(overlay.GetText(), GameplayDialog::SpeedDebugLines(player->Speeds()));
    // rfind from position 0 can match only at the start, so it returns 0 for the right prefix and
    // npos otherwise.
    EXPECT_EQ(overlay.GetText().rfind("Movement speed ", 0), 0U) << overlay.GetText();

    // Deactivate first, then put the marker back: a frame run in between with the text active
    // would overwrite it.
    overlay.gameObject()->SetActive(false);
    overlay.SetText("untouched");
    session->Loop().RunFrames(3, 1.0F / 60.0F);
    EXPECT_EQ(overlay.GetText(), "untouched");
}

// The increase is added to 100%, so 0.25 reads 125% and 0 reads 100%. The equipment multipliers
// show their distance from one: 1.5 gives 50%, 0.75 gives -25%. The offset 0.5 reads as 50%, and
// speeds drop trailing zeros, so 2.0 prints as 2. The inputs are exact in binary, which keeps
// rounding out of the comparison.
TEST(SpeedOverlay, SixLinesOfSpeedsAndPercentInTheShortestNumberForm) {
    PlayerSpeeds speeds;
    speeds.moveSpeed = 6.5F;
    speeds.movementSpeedIncrease = 0.25F;
    speeds.equipmentMovementMultiplier = 1.5F;
    speeds.movementSpeedOffset = 0.5F;
    speeds.harvestSpeed = 2.0F;
    speeds.harvestSpeedIncrease = 0.0F;
    speeds.equipmentHarvestToolSpeedMultiplier = 0.75F;
    speeds.harvestingSpeedOverride = 0.0F;
    EXPECT_EQ(GameplayDialog::SpeedDebugLines(speeds),
              "Movement speed 6.5 (125%)\nEquipment 50%\nAdrenaline 50%\n\n"
              "Harvest speed 2 (100%)\nEquipment -25%\nAdrenaline 0%");
}

TEST_F(HudInGame, ARemoteMessageOpensOnEnteringTheHubAndTheInfoButtonAcknowledgesIt) {
    StoreHubPlayerWithCurrencies();
    // The remote message arrives before the hub loads.
    engine::ScopedSubscription arrives(session->OnStateEntered, [&](const std::string& state) {
        // The text is set on entering LoadLevelState, and the subscription is made before Start so
        // that this state is not missed. The scoped object must live until the hub is reached.
        if (state == "LoadLevelState") {
            Project<IConfigsService>().RemoteGameConfig().infoPopupMessage =
                "Double loot this weekend";
        }
    });
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    session->Loop().RunFrames(30, 1.0F / 60.0F);

    auto* info = SceneUi().GetDialog<InfoRemoteDialog>();
    ASSERT_NE(info, nullptr) << "the hub places the info dialog";
    EXPECT_TRUE(info->IsActive());
    EXPECT_EQ(info->informationText->GetText(), "Double loot this weekend");
    EXPECT_EQ(info->buttonText->GetText(), "OK");
    info->infoButton->ForceClick();
    session->Loop().RunFrames(30, 1.0F / 60.0F);
    EXPECT_FALSE(info->IsActive());
    // The save record keeps the acknowledged text itself, so it can be compared with the message
    // shown.
    EXPECT_EQ(Project<ISaveDataService>().LoadData<GameSaveDataV2>()->displayedInfoMessage,
              "Double loot this weekend");
    // These dialogs are only looked up, not opened: the scene has to contain them.
    EXPECT_NE(SceneUi().GetDialog<ComingSoonDialog>(), nullptr);
    EXPECT_NE(SceneUi().GetDialog<TutorialDialog>(), nullptr);
    EXPECT_NE(SceneUi().GetDialog<MiscDialog>(), nullptr);
    EXPECT_NE(SceneUi().GetDialog<TopFlexibleDialogs>(), nullptr);
}

// The flights out of the header leave after 0.15 s and end as their particles land; the icon
// into the backpack flies for its second.
TEST_F(HudInGame, FlightsIntoTheBackpackAndOutOfTheHeaderCompleteInTheHub) {
    StoreHubPlayerWithCurrencies();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    session->Loop().RunFrames(30, 1.0F / 60.0F);
    GameplayDialog& hud = Hud();
    // The shipped cost of the tool's second level, as the camp's upgrade passes it.
    const auto tool = Project<IConfigsService>().HarvestingToolConfig();
    ASSERT_TRUE(tool != nullptr && tool->levels.size() > 1);
    // Index 1 is the second level, hence the check above for more than one level.
    const std::vector<UpgradeResources>& cost = tool->levels[1].upgradeResources;
    ASSERT_FALSE(cost.empty());
    const ResourceBaseConfig* first = cost.front().resource.Get();
    ASSERT_NE(first, nullptr);

    // Both counters are captured by reference and raised from later frames, so they must outlive
    // the frame runs below.
    int repaired = 0;
    hud.MoveResourceToUpgradables(
        cost, *hud.transform(), [&] { ++repaired; }, std::nullopt);
    int stored = 0;
    hud.MoveSpriteToInventory({0, 0, 0}, first->sprite, -1.0F, [&] { ++stored; });
    // Six frames are 0.1 s, short of the 0.15 s delay, so no burst can have landed, yet the header
    // already has a counter for the first cost's resource.
    session->Loop().RunFrames(6, 1.0F / 60.0F);
    EXPECT_EQ(repaired, 0) << "it waits 0.15 s";
    EXPECT_NE(hud.GetResourcesHeader()->FindWidget(first->key), nullptr);
    EXPECT_EQ(stored, 0);
    // With the six frames before, 66 frames or 1.1 s have passed, just beyond the icon's
    // one-second flight.
    session->Loop().RunFrames(60, 1.0F / 60.0F);
    EXPECT_EQ(stored, 1);
    // The callback runs once per cost entry, so a cost of two resources has to end at 2. The limit
    // is 300 further frames, five simulated seconds.
    EXPECT_TRUE(session->RunUntil([&] { return repaired == static_cast<int>(cost.size()); }, 60 * 5,
                                  1.0F / 60.0F))
        << "every burst lands; ended " << repaired;

    // No shop yet: tapping the coins does nothing, not even a click.
    int clicks = 0;
    // Subscribing to the widget's own OnClick shows whether the forced click gets through; the
    // count staying 0 means it was not raised.
    hud.GetResourcesHeader()->SoftCurrencyWidget()->OnClick.Subscribe([&] { ++clicks; });
    hud.GetResourcesHeader()->SoftCurrencyWidget()->ForceClick();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace game
