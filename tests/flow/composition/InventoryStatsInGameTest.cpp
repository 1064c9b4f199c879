/*
 * Checks the numbers the inventory screen explains: the attack and health tooltips, the statistics
 * panel behind the combat power, and the toast that appears when that power changes. OpenInventory
 * does the shared work, from booting with a save that wears a great Pistol to an open screen that
 * has settled. The first two tests then tap elements at their place on the screen and read the
 * texts that come up, while the last equips the shirt and follows the toast frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/audio/SoundRecord.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "items/equipment/EquipmentPreview.h"
#include "items/inventory/InventoryDialog.h"
#include "items/inventory/ItemGrid.h"
#include "items/inventory/SlotGrid.h"
#include "items/inventory/StatisticsInfoWidget.h"
#include "items/ui/InventoryGridSlot.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ItemRecords.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/ui/CombatPowerWidgets.h"
#include "player/ui/StatTooltips.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RestartableSession.h"
#include "tests/flow/composition/ScreenTaps.h"
#include "tests/flow/scenes/TutorialZoneStage.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/AnimatedValueText.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/StatDisplay.h"
#include "ui/widgets/TooltipWidget.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;
const std::string kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";

const std::string kShirt = "9c099ad4-9709-5392-a0f2-f2ab9c2b6acb";
constexpr QualityGrade kCommon{ItemQuality::Common, Grade::GradeI};

// A camp player wearing a great Pistol (its attack bonus), with a shirt in the backpack.
InventorySaveData PistolSave() {
    InventorySaveData inventory;
    inventory.inventoryItems.emplace_back(
        "worn-pistol", kPistol, QualityGrade{ItemQuality::Great, Grade::GradeI}, false, 1);
    inventory.inventoryItems.emplace_back("scout-shirt", kShirt, kCommon, false, 1);
    // Names the worn item by its unique id, which has to match the one given to the Pistol above.
    inventory.playerEquipmentData.equippedCombatWeaponItem = std::string("worn-pistol");
    return inventory;
}

// The texts of the active rows of a pool of stat lines, "name value" each.
std::vector<std::string> ShownRows(const GameObjectPool& pool) {
    std::vector<std::string> rows;
    // Passing false leaves out inactive rows, so pooled lines that are not in use never reach the
    // expected lists.
    for (const StatDisplay* row : pool.gameObject()->GetComponentsInChildren<StatDisplay>(false)) {
        rows.push_back(row->nameText->GetText() + " " + row->valueText->GetText());
    }
    return rows;
}

// Holds the steps the statistics tests share. Its helpers return values or plain references, so a
// missing screen is reported by an exception and not by an ASSERT, which works only in functions
// returning void.
class InventoryStatsInGame : public session_test::RestartableSession {
protected:
    InventoryStatsInGame() : RestartableSession("inventory-stats") {}

    IUIManager& Ui() { return *session->Project()->Resolve<UIManagerProvider>().UIManager; }

    // The camp's inventory screen, opened from the HUD's backpack.
    InventoryDialog& OpenInventory(GameSaveDataV2 progress = {}) {
        Boot();
        // The save goes in after booting and before the hub is entered, so the camp starts with
        // the Pistol already worn.
        EXPECT_TRUE(session->Host()
                        .Settings()
                        .Apply(CompleteHubSave(std::move(progress), PistolSave()))
                        .Ok());
        RunToHub();
        session->RunUntil([] { return false; }, 30, kFrame);
        auto* inventory = Ui().GetDialog<InventoryDialog>();
        if (inventory == nullptr) {
            throw std::runtime_error("the camp has no inventory screen");
        }
        Ui().GetDialog<GameplayDialog>()->inventoryButton->ForceClick();
        session->RunUntil([&] { return inventory->IsActive(); }, 60, kFrame);
        // Half a second more after the screen turns active, so that its elements are in place
        // before a test taps them by position.
        session->RunUntil([] { return false; }, 30, kFrame);
        return *inventory;
    }
    IPlayerCalculatorFacade& Calculator() {
        return session->Project()->Resolve<IPlayerCalculatorFacade>();
    }
    bool PlayedSound(const std::string& key) {
        const auto& records = session->Host().SoundLibrary().Records();
        // Looks through all sounds recorded so far, not just the latest ones. Only records of the
        // Play action count, so another action on the same key is no match.
        return std::any_of(records.begin(), records.end(), [&](const engine::SoundRecord& record) {
            return record.action == engine::SoundRecord::Action::Play && record.key == key;
        });
    }
    // A finger on the element, then the frames the panel takes to place itself and arm.
    void Tap(const engine::Component& element) {
        session_test::TapAt(*session, session_test::ScreenMiddle(element));
        session->RunUntil([] { return false; }, 3, kFrame);
    }
};

// The attack and health lines of the inventory explain themselves in the screen's tooltip; the
// next release anywhere closes it.
TEST_F(InventoryStatsInGame, TappingTheInventorysAttackAndHealthExplainsThem) {
    InventoryDialog& inventory = OpenInventory();
    ASSERT_TRUE(inventory.IsActive());
    auto* informational = Ui().GetDialog<InformationalDialog>();
    ASSERT_NE(informational, nullptr);
    ASSERT_NE(informational->tooltip.Get(), nullptr);
    const TooltipWidget& tooltip = *informational->tooltip;
    // One row per line of the screen: the element to tap, then the label and text its tooltip has
    // to show.
    const struct {
        const engine::Component* line;
        std::string label;
        std::string text;
    } cases[] = {
        // A great Pistol's 32 attack at 0.01 weapon damage per point.
        {inventory.atkText.Get(), "Attack power", "+<color=yellow>32%</color> weapon damage"},
        {inventory.healthText.Get(), "Health",
         "You can take <color=yellow>100</color> damage before you fall."},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.line, nullptr);
        // Adds the label to any failure message, so it is clear which row of the table failed.
        SCOPED_TRACE(c.label);
        ASSERT_NE(c.line->GetComponent<DisplayTooltip>(), nullptr) << "the line is a tooltip";
        Tap(*c.line);
        EXPECT_TRUE(tooltip.IsActive());
        // The panel has to have a visible size too, since an active object scaled to zero would
        // show nothing.
        EXPECT_GT(tooltip.transform()->LocalScale().x, 0.0F) << "shown";
        EXPECT_EQ(tooltip.tooltipLabelText->GetText(), c.label);
        EXPECT_EQ(tooltip.tooltipText->GetText(), c.text);
        // The tap on the scroll area closes the tooltip, so the next row starts with none open and
        // cannot pass on a leftover.
        Tap(*inventory.scrollRect);
        EXPECT_FALSE(tooltip.IsActive()) << "a release elsewhere closes it";
    }
    Stop();
}

// The combat power opens the statistics beside it: the power from attack and from health, the
// combat modifiers with the worn Pistol's bonuses, and the other bonuses.
TEST_F(InventoryStatsInGame, TappingTheCombatPowerShowsTheStatistics) {
    InventoryDialog& inventory = OpenInventory();
    ASSERT_NE(inventory.cpWidget.Get(), nullptr);
    const auto* opener = inventory.cpWidget->GetComponent<CpTooltip>();
    ASSERT_NE(opener, nullptr) << "the combat power opens the statistics";
    ASSERT_NE(opener->statWidget.Get(), nullptr);
    // The panel is reached through the opener's own reference, so the test reads the very widget
    // that the tap is meant to open.
    const StatisticsInfoWidget& panel = *opener->statWidget;

    Tap(*inventory.cpWidget);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_GT(panel.transform()->LocalScale().x, 0.0F) << "shown";
    EXPECT_EQ(panel.atkText->GetText(), "128");
    EXPECT_EQ(panel.hpText->GetText(), "200");
    // Whole lists are compared, so the order and number of the rows count as well as their texts.
    // The last line is the worn Pistol's bonus; in the second list a stat without a bonus shows a
    // dash.
    EXPECT_EQ(ShownRows(*panel.combatModifierPool),
              (std::vector<std::string>{"Critical chance: 2%", "Critical damage: 300%",
                                        "Damage resistance: 0%", "Attack: +5%"}));
    EXPECT_EQ(ShownRows(*panel.otherBonusesPool),
              (std::vector<std::string>{"Movement speed: -", "Harvest speed: -", "Item find: -",
                                        "Critical rate: -", "Armor: -"}));
    Tap(*inventory.scrollRect);
    EXPECT_FALSE(panel.IsActive());
    Stop();
}

// Putting the shirt on raises the combat power: the screen's toast beside it counts up to the
// new total with the rise's sound, then fades.
TEST_F(InventoryStatsInGame, PuttingOnTheShirtPopsTheCombatPowerToast) {
    // Changes show once the tutorial zone's truck step, the first of its scene's list, is done.
    GameSaveDataV2 progress;
    progress.mapsData[MapType::TutorialZone].completedObjectives.emplace_back(
        session_test::TutorialZoneStage::BeforeTheGun().front());
    // The progress is moved into the save here and must not be used afterwards.
    InventoryDialog& inventory = OpenInventory(std::move(progress));
    auto* toast = inventory.gameObject()->GetComponentInChildren<CPNotificationWidget>(true);
    ASSERT_NE(toast, nullptr) << "the inventory holds the combat power toast";
    const auto* group = toast->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The toast is hidden by its transparency, so the alpha of its group is what the test follows
    // from here on.
    EXPECT_EQ(group->Alpha(), 0.0F) << "hidden until the power changes";
    // Has to be read before the shirt goes on, as it is the baseline for the rise.
    const int before = Calculator().GetTotalCombatPower();
    auto* detail = Ui().GetDialog<EquipmentPreview>();
    ASSERT_NE(detail, nullptr);
    InventoryGridSlot* shirt = nullptr;
    for (auto* slot :
         inventory.slotGrid->mainGrid->gameObject()->GetComponentsInChildren<InventoryGridSlot>()) {
        const auto* piece = dynamic_cast<const Equipment*>(slot->Item());
        // Keeps the match found so far unless this slot holds the shirt. Empty slots and items
        // that are not equipment give a null cast and change nothing.
        shirt = piece != nullptr && piece->UniqueId() == "scout-shirt" ? slot : shirt;
    }
    ASSERT_NE(shirt, nullptr);
    shirt->ForceClick();
    ASSERT_TRUE(session->RunUntil([&] { return detail->IsActive(); }, 120, kFrame));
    session->RunUntil([] { return false; }, 60, kFrame);

    detail->equipButton->ForceClick();
    float brightest = 0.0F;
    session->RunUntil(
        [&] {
            // The toast appears and fades by itself, so its highest alpha over the second is kept;
            // a single reading could fall before or after the peak.
            brightest = std::max(brightest, group->Alpha());
            return false;
        },
        60, kFrame);
    const int after = Calculator().GetTotalCombatPower();
    ASSERT_GT(after, before) << "the shirt adds health";
    EXPECT_EQ(brightest, 1.0F) << "the toast shows";
    // By now the counting has to have ended exactly on the new total, not somewhere between the
    // old and the new value.
    EXPECT_EQ(toast->amountText->CurrentValue(), after);
    // The vertical scale carries the arrow's direction, with 1 as the upright image.
    EXPECT_EQ(toast->arrowImage->transform()->LocalScale().y, 1.0F) << "the arrow points up";
    EXPECT_TRUE(PlayedSound("Sound cpUpdateUp"));
    // Another two and a half seconds, enough for the toast to have gone completely.
    session->RunUntil([] { return false; }, 150, kFrame);
    EXPECT_EQ(group->Alpha(), 0.0F) << "and fades again";
    Stop();
}

}  // namespace
}  // namespace game
