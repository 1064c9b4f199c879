/*
 * Plays the inventory screen in a running hub session: it presses the buttons a player would
 * press, steps frames, and reads back what the dialogs, grids and preview figures show. Each test
 * starts from a save holding a worn Pistol and an unworn shirt, and ends by stopping the session.
 * The helpers boot the session, apply that save and only then enter the hub; after that the tests
 * move from the HUD to the inventory and, in most cases, on to an item's detail. Frames advance
 * only inside the RunUntil calls, so an effect spread over several frames is waited for or sampled
 * there before it is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/records/CombatWeaponConfig.h"
#include "economy/ui/NotEnoughMaterialsDialog.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "items/equipment/EquipmentPreview.h"
#include "items/inventory/InventoryDialog.h"
#include "items/inventory/SlotGrid.h"
#include "items/preview/CharacterEquipmentPreview.h"
#include "items/preview/CharacterPreview.h"
#include "items/preview/PlayerPreviewVisuals.h"
#include "items/preview/UIRotatingElement.h"
#include "items/ui/EquipmentSlot.h"
#include "items/ui/InventoryGridSlot.h"
#include "items/ui/ItemPreview.h"
#include "items/ui/PlayerEquipmentSlotManager.h"
#include "persistence/records/InventorySaveData.h"
#include "player/combat/CombatWeaponView.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RestartableSession.h"
#include "tests/flow/composition/ScreenTaps.h"
#include "tests/items/inventory/ShownItems.h"
#include "ui/controls/FillProgressBar.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Length of one simulated frame in seconds. The budgets passed to RunUntil count these frames, so
// 60 is one second of play and 30 is half a second.
constexpr float kFrame = 1.0F / 60.0F;
const std::string kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";
const std::string kShirt = "9c099ad4-9709-5392-a0f2-f2ab9c2b6acb";
constexpr QualityGrade kCommon{ItemQuality::Common, Grade::GradeI};

// A hub player wearing the Pistol, with a shirt in the backpack, weapon scrap and wood.
InventorySaveData BackpackSave(int coins = 500) {
    InventorySaveData inventory;
    // The coin count is a parameter so that a test can make the player too poor for an upgrade.
    inventory.collectedResources.emplace_back("currency_coins", coins, false);
    inventory.collectedResources.emplace_back("material_scrap_weapon", 2, false);
    inventory.collectedResources.emplace_back("Wood", 7, false);
    inventory.inventoryItems.emplace_back("worn-pistol", kPistol, kCommon, false, 1);
    inventory.inventoryItems.emplace_back("scout-shirt", kShirt, kCommon, false, 1);
    // Equipping goes by the item's own unique id, not by the weapon's config id in kPistol. The
    // string must match the id given to the Pistol above, or nothing would be worn.
    inventory.playerEquipmentData.equippedCombatWeaponItem = std::string("worn-pistol");
    return inventory;
}

// The clip a figure's animation player shows now.
std::string FigureClip(const CharacterPreview& figure) {
    const engine::AnimationPlayer* player = figure.animationPlayer.Get();
    // A missing player and a player without a clip both end as "nothing", so sampling a figure
    // before it animates is harmless.
    const engine::AnimationClip* clip = player != nullptr ? player->CurrentClip() : nullptr;
    return clip != nullptr ? clip->name : "nothing";
}

// Appends the figure's clip to `seen` when it differs from the last one seen.
void NoteFigureClip(const CharacterPreview& figure, std::vector<std::string>& seen) {
    const std::string clip = FigureClip(figure);
    // Only changes are kept: samples of A, A, B, A leave A, B, A. The last entry is therefore the
    // clip showing at the latest sample, which the tests rely on when they read back().
    if (seen.empty() || seen.back() != clip) {
        seen.push_back(clip);
    }
}

// The grid slot showing the piece `uniqueId`, or none.
InventoryGridSlot* GridSlotShowing(ItemGrid& grid, const std::string& uniqueId) {
    // Slots are pooled by component type. A grid without a pool for this slot type yields null,
    // which is treated as the piece not being shown.
    GameObjectPool::Pool* pool = grid.GetPool(typeid(InventoryGridSlot));
    if (pool == nullptr) {
        return nullptr;
    }
    for (const auto& pooled : pool->pooledObjects) {
        auto* slot = dynamic_cast<InventoryGridSlot*>(pooled.Get());
        // The cast gives null both for a slot without an item and for an item that is not
        // equipment, so such slots are passed over.
        const auto* piece =
            slot != nullptr ? dynamic_cast<const Equipment*>(slot->Item()) : nullptr;
        // The active check keeps out pooled slots that are not on display, whatever item they
        // hold.
        if (piece != nullptr && slot->gameObject()->ActiveSelf() && piece->UniqueId() == uniqueId) {
            return slot;
        }
    }
    return nullptr;
}

// Shared steps for the screen tests. The helpers that assert return void, as the ASSERT macros
// require, and such an assert leaves only the helper; callers wrap them in ASSERT_NO_FATAL_FAILURE
// so that the test stops as well.
class InventoryScreenInGame : public session_test::RestartableSession {
protected:
    InventoryScreenInGame() : RestartableSession("inventory-screen") {}

    // Resolved from the current session on each call, so the fixture keeps no pointer to the
    // manager.
    IUIManager& Ui() { return *session->Project()->Resolve<UIManagerProvider>().UIManager; }

    // A run of that backpack save, settled into hub play.
    void RunToHubWithBackpack(int coins = 500) {
        // The order matters: the settings being written belong to the booted session, and the save
        // has to be in place before the hub is entered for the camp to start from it.
        Boot();
        ASSERT_TRUE(
            session->Host().Settings().Apply(CompleteHubSave({}, BackpackSave(coins))).Ok());
        RunToHub();
        // A condition that is never true makes RunUntil spend its whole budget. The tests use this
        // form wherever they want a fixed wait, and ignore the result.
        session->RunUntil([] { return false; }, 30, kFrame);
    }

    // From the HUD's backpack to the detail of the worn weapon.
    void OpenWornWeaponPreview(InventoryDialog& inventory, EquipmentPreview& preview) {
        Ui().GetDialog<GameplayDialog>()->inventoryButton->ForceClick();
        ASSERT_TRUE(session->RunUntil([&] { return inventory.IsActive(); }, 60, kFrame));
        // The weapon slot is found by its item type, so the order of the slots on the screen does
        // not matter.
        for (const auto& slot : inventory.playerEquipmentSlot->equipmentSlots) {
            if (slot->SlotType() == ItemType::Weapon) {
                slot->ForceClick();
            }
        }
        ASSERT_TRUE(session->RunUntil([&] { return preview.IsActive(); }, 60, kFrame));
        // The detail counts as active before its opening has necessarily finished, so one more
        // second is played before the caller reads or presses anything on it.
        session->RunUntil([] { return false; }, 60, kFrame);
    }
};

TEST_F(InventoryScreenInGame, TheBackpackOpensWhatThePlayerOwnsAndWears) {
    ASSERT_NO_FATAL_FAILURE(RunToHubWithBackpack());
    auto* hud = Ui().GetDialog<GameplayDialog>();
    auto* inventory = Ui().GetDialog<InventoryDialog>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(inventory, nullptr) << "the camp places the inventory screen";
    ASSERT_NE(inventory->slotGrid.Get(), nullptr);

    hud->inventoryButton->ForceClick();
    ASSERT_TRUE(session->RunUntil([&] { return inventory->IsActive(); }, 60, kFrame));
    SlotGrid& grid = *inventory->slotGrid;
    // The camp grants the starting gun to a save that never picked it up.
    const std::vector<std::string> unworn = inventory_test::ShownItems(*grid.mainGrid);
    // Membership is checked instead of the whole list, because the granted gun may sit in this
    // grid too.
    EXPECT_THAT(unworn, Contains("scout-shirt"));
    EXPECT_THAT(unworn, Not(Contains("worn-pistol"))) << "the worn Pistol stays off the grid";
    // Here the whole list is compared: the scrap is the one material in the save, and neither the
    // coins nor the Wood may turn up among the materials.
    EXPECT_EQ(inventory_test::ShownItems(*grid.materialsGrid),
              std::vector<std::string>{"material_scrap_weapon"});
    const EquipmentSlot* weapon = nullptr;
    for (const auto& slot : inventory->playerEquipmentSlot->equipmentSlots) {
        // Keeps the slot already found unless this one is a weapon slot. With no weapon slot at
        // all the pointer stays null and the assert after the loop stops the test.
        weapon = slot->SlotType() == ItemType::Weapon ? slot.Get() : weapon;
    }
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(weapon->itemPreview->gameObject()->ActiveSelf()) << "the Pistol is worn";

    // This refills the same main grid with resources, so the worn and unworn checks have to come
    // before it. The exact list shows that the shirt has left the grid and that coins are not
    // listed as a resource.
    grid.OnResourcesButtonClicked();
    EXPECT_EQ(inventory_test::ShownItems(*grid.mainGrid), std::vector<std::string>{"Wood"});
    inventory->Close();
    // Closing may take some frames, so the object is given up to two seconds to switch off.
    EXPECT_TRUE(
        session->RunUntil([&] { return !inventory->gameObject()->ActiveSelf(); }, 120, kFrame));
    Stop();
}

// The placed detail of the worn Pistol fills its level bar to level 1 of the quality's levels.
TEST_F(InventoryScreenInGame, TheWornPiecesDetailFillsItsLevelBar) {
    ASSERT_NO_FATAL_FAILURE(RunToHubWithBackpack());
    auto* hud = Ui().GetDialog<GameplayDialog>();
    auto* inventory = Ui().GetDialog<InventoryDialog>();
    auto* preview = Ui().GetDialog<EquipmentPreview>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(preview, nullptr) << "the camp places the equipment preview";
    ASSERT_NE(preview->levelProgressbar.Get(), nullptr) << "the template wires the level bar";

    ASSERT_NO_FATAL_FAILURE(OpenWornWeaponPreview(*inventory, *preview));
    const std::string level = preview->levelText->GetText();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the text has to begin with "1/".
    ASSERT_EQ(level.rfind("1/", 0), 0U) << level;
    // Skips the two characters of "1/" and reads the rest as the highest level. A text of "1/10"
    // gives 10, and the bar is then expected at 0.1.
    const int maxLevel = std::stoi(level.substr(2));
    // With a highest level of 1 a completely full bar would satisfy the next check, which would
    // prove nothing about the fraction.
    ASSERT_GT(maxLevel, 1);
    EXPECT_FLOAT_EQ(preview->levelProgressbar->Value(), 1.0F / static_cast<float>(maxLevel));
    Stop();
}

// The screen's figure faces the camera with the worn Pistol on its back; the Pistol's detail
// holds it in the figure's hand with the whole body in silhouette.
TEST_F(InventoryScreenInGame, TheFiguresShowTheWornPistol) {
    ASSERT_NO_FATAL_FAILURE(RunToHubWithBackpack());
    auto* hud = Ui().GetDialog<GameplayDialog>();
    auto* inventory = Ui().GetDialog<InventoryDialog>();
    auto* detail = Ui().GetDialog<EquipmentPreview>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(detail, nullptr);
    // The search includes inactive children, since the screen has not been opened yet at this
    // point.
    auto* figure = inventory->gameObject()->GetComponentInChildren<CharacterPreview>(true);
    ASSERT_NE(figure, nullptr) << "the inventory template places the figure";

    hud->inventoryButton->ForceClick();
    ASSERT_TRUE(session->RunUntil([&] { return inventory->IsActive(); }, 60, kFrame));
    session->RunUntil([] { return false; }, 30, kFrame);
    const CombatWeaponView* weapon = figure->combatWeaponView.Get();
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(weapon->Config(), nullptr);
    EXPECT_EQ(weapon->Config()->Id, kPistol);
    // The parent transform tells the two poses apart: a weapon in use hangs under the hand
    // transform, a stowed one does not. The detail's figure is checked for the opposite further
    // down.
    EXPECT_NE(weapon->transform()->Parent(), weapon->weaponHandTransform.Get()) << "on the back";
    EXPECT_NEAR(figure->rotationTarget->LocalEulerAngles().y, 180.0F, 0.01F);

    // The slot is pressed here and not through OpenWornWeaponPreview, because the screen's own
    // figure had to be examined between opening the inventory and opening the detail.
    for (const auto& slot : inventory->playerEquipmentSlot->equipmentSlots) {
        if (slot->SlotType() == ItemType::Weapon) {
            slot->ForceClick();
        }
    }
    ASSERT_TRUE(session->RunUntil([&] { return detail->IsActive(); }, 60, kFrame));
    CharacterEquipmentPreview* detailFigure = detail->characterPreview.Get();
    ASSERT_NE(detailFigure, nullptr) << "the detail template places its figure";
    const CombatWeaponView* held = detailFigure->combatWeaponView.Get();
    ASSERT_NE(held, nullptr);
    ASSERT_NE(held->Config(), nullptr);
    EXPECT_EQ(held->Config()->Id, kPistol);
    EXPECT_EQ(held->transform()->Parent(), held->weaponHandTransform.Get());
    const PlayerPreviewVisuals* body = detailFigure->playerVisuals.Get();
    ASSERT_NE(body, nullptr);
    // Both body parts are checked material by material, so one renderer left in its normal look
    // fails the test.
    for (const auto* renderer : {body->topRenderer.Get(), body->shoesRenderer.Get()}) {
        ASSERT_NE(renderer, nullptr);
        for (const auto& material : renderer->SharedMaterials()) {
            ASSERT_NE(material, nullptr);
            EXPECT_EQ(material->Name(), body->silluetteMaterial);
        }
    }
    // Its preview clips take the Pistol out and loop the combat stance.
    std::vector<std::string> detailClips;
    // The condition doubles as a probe: it notes the clip each time it is asked and returns false,
    // so sampling goes on for the full 90 frames.
    session->RunUntil(
        [&] {
            NoteFigureClip(*detailFigure, detailClips);
            return false;
        },
        90, kFrame);
    EXPECT_THAT(detailClips, Contains("Player_Pistol_TakeOut"));
    // The last clip noted is the one still playing at the end, so the stance has to have followed
    // the take-out.
    EXPECT_EQ(detailClips.back(), "Player_Combat_Idle");
    Stop();
}

// The shirt's detail brings its figure in from the entrance's start pose with the shirt's
// dressing then the idle; equipping it dresses the screen's figure, which idles again after.
TEST_F(InventoryScreenInGame, TheShirtsDetailMakesItsEntranceAndEquippingItDressesTheFigure) {
    ASSERT_NO_FATAL_FAILURE(RunToHubWithBackpack());
    auto* hud = Ui().GetDialog<GameplayDialog>();
    auto* inventory = Ui().GetDialog<InventoryDialog>();
    auto* detail = Ui().GetDialog<EquipmentPreview>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(detail, nullptr);
    CharacterEquipmentPreview* detailFigure = detail->characterPreview.Get();
    auto* figure = inventory->gameObject()->GetComponentInChildren<CharacterPreview>(true);
    ASSERT_NE(detailFigure, nullptr);
    ASSERT_NE(figure, nullptr);
    // Set up before the first press, so that the check at the end covers messages from both the
    // detail's entrance and the equipping.
    engine::LogCapture log;

    hud->inventoryButton->ForceClick();
    ASSERT_TRUE(session->RunUntil([&] { return inventory->IsActive(); }, 60, kFrame));
    session->RunUntil([] { return false; }, 30, kFrame);
    // A baseline: the figure idles before the shirt is touched, so the dressing seen later comes
    // from the equip button.
    EXPECT_EQ(FigureClip(*figure), "Player_Idle");
    InventoryGridSlot* shirt = GridSlotShowing(*inventory->slotGrid->mainGrid, "scout-shirt");
    ASSERT_NE(shirt, nullptr);

    shirt->ForceClick();
    const engine::Transform& pose = *detailFigure->transform();
    // Starts at the scale of the finished pose, so it drops only if the figure was really smaller
    // at some sample. Scales of 0.5, 0.8 and 1.0 would leave 0.5, which is below the 0.9 checked
    // later.
    float smallest = 1.0F;
    std::vector<std::string> detailClips;
    session->RunUntil(
        [&] {
            smallest = std::min(smallest, pose.LocalScale().x);
            // The scale is sampled from the start, but clips count only once the detail is active,
            // so whatever its figure played earlier stays out of the list.
            if (detail->IsActive()) {
                NoteFigureClip(*detailFigure, detailClips);
            }
            return false;
        },
        120, kFrame);
    ASSERT_TRUE(detail->IsActive());
    EXPECT_LT(smallest, 0.9F) << "the entrance starts small";
    // After two seconds the entrance must have settled completely: full size, no height offset and
    // no turn left over.
    EXPECT_NEAR(pose.LocalScale().x, 1.0F, 1e-3F);
    EXPECT_NEAR(pose.LocalPosition().y, 0.0F, 1e-3F);
    EXPECT_NEAR(pose.LocalEulerAngles().y, 0.0F, 1e-2F);
    EXPECT_THAT(detailClips, Contains("Player_Dress_Shirt"));
    EXPECT_EQ(detailClips.back(), "Player_Idle") << "the preview loop follows the dressing";

    // A separate list for the screen's figure, so the detail's dressing cannot satisfy the checks
    // on this one.
    std::vector<std::string> clips;
    detail->equipButton->ForceClick();
    session->RunUntil(
        [&] {
            NoteFigureClip(*figure, clips);
            return false;
        },
        120, kFrame);
    EXPECT_THAT(clips, Contains("Player_Dress_Shirt")) << "the screen's figure dresses";
    EXPECT_EQ(clips.back(), "Player_Idle") << "and idles after its dressing";
    EXPECT_FALSE(log.Contains("has no preview")) << "every shipped piece has its entrance";
    Stop();
}

// Too few coins for the next level: the upgrade hands over to the camp's materials dialog, which
// shows what is held against the price and gives the detail back when closed.
TEST_F(InventoryScreenInGame, AnUpgradeShortOfCoinsOpensTheMaterialsDialogAndItsCloseReturns) {
    // Three coins in place of the default 500, which leaves the next level out of reach.
    ASSERT_NO_FATAL_FAILURE(RunToHubWithBackpack(3));
    auto* inventory = Ui().GetDialog<InventoryDialog>();
    auto* preview = Ui().GetDialog<EquipmentPreview>();
    auto* materials = Ui().GetDialog<NotEnoughMaterialsDialog>();
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(materials, nullptr) << "the camp places the materials dialog";
    ASSERT_NO_FATAL_FAILURE(OpenWornWeaponPreview(*inventory, *preview));

    preview->upgradeButton->ForceClick();
    ASSERT_TRUE(session->RunUntil([&] { return materials->IsActive(); }, 60, kFrame));
    // The dialogs take turns: the detail has to go once the materials dialog is up, and the close
    // button must later bring it back.
    EXPECT_TRUE(session->RunUntil([&] { return !preview->IsActive(); }, 60, kFrame));
    const std::string coins = materials->coinsText->GetText();
    // Checks just the part before the slash, the held amount in red. The price itself is not fixed
    // here, so balancing the upgrade cost does not break the test.
    EXPECT_EQ(coins.rfind("<color=red>3</color>/", 0), 0U) << coins;
    EXPECT_NE(materials->scrapText->GetText(), "") << "the scrap held against its price";
    ASSERT_NE(materials->closeButton.Get(), nullptr) << "the template wires its close";

    materials->closeButton->ForceClick();
    EXPECT_TRUE(session->RunUntil([&] { return preview->IsActive(); }, 120, kFrame))
        << "the worn Pistol's detail comes back";
    EXPECT_FALSE(materials->IsActive());
    Stop();
}

// An up or down drag on the detail's figure tilts it within 20 degrees, its own sideways turn left
// alone, and the release eases it back upright.
TEST_F(InventoryScreenInGame, ADragOnTheDetailsFigureTiltsItWithinItsLimitAndItEasesBack) {
    ASSERT_NO_FATAL_FAILURE(RunToHubWithBackpack());
    auto* inventory = Ui().GetDialog<InventoryDialog>();
    auto* preview = Ui().GetDialog<EquipmentPreview>();
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(preview, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenWornWeaponPreview(*inventory, *preview));
    CharacterEquipmentPreview* figure = preview->characterPreview.Get();
    ASSERT_NE(figure, nullptr);
    auto* tilter = figure->GetComponent<UIRotatingElement>();
    ASSERT_NE(tilter, nullptr) << "the detail's figure tilts under a drag";
    ASSERT_NE(tilter->target.Get(), nullptr);
    const engine::Transform& tilt = *tilter->target;
    // The sideways turn before the drag, to be compared after it, since a vertical drag must leave
    // it as it was.
    const float facing = figure->rotationTarget->LocalEulerAngles().y;
    const auto leaning = [&] {
        // Euler angles are folded into a signed range first, so a lean to either side reads as its
        // size: 350 becomes -10 and gives 10, while 20 stays 20.
        const float x = tilt.LocalEulerAngles().x;
        return std::abs(x > 180.0F ? x - 360.0F : x);
    };
    EXPECT_LT(leaning(), 0.01F);

    const engine::Vector2 from = session_test::ScreenMiddle(*figure);
    engine::Input::BeginTouch(0, from);
    // The finger rests for two frames before it moves, so the press is handled as a step of its
    // own.
    session->RunUntil([] { return false; }, 2, kFrame);
    float most = 0.0F;
    // Eight moves of 25 pixels with a frame after each, 200 pixels in all. The largest lean of the
    // whole drag is kept, so overshooting the limit on the way would show as well as never
    // reaching it.
    for (int step = 1; step <= 8; ++step) {
        engine::Input::MoveTouch(0, from + engine::Vector2{0.0F, 25.0F * static_cast<float>(step)});
        session->RunUntil([] { return false; }, 1, kFrame);
        most = std::max(most, leaning());
    }
    EXPECT_TRUE(tilter->Rotating()) << "the touch drags the figure";
    EXPECT_NEAR(most, 20.0F, 0.01F) << "a 200-pixel drag stops at the limit";
    EXPECT_NEAR(figure->rotationTarget->LocalEulerAngles().y, facing, 0.01F);
    engine::Input::EndTouch(0);
    // Two frames let the release be noticed; the easing back is then given 80 frames more before
    // the lean is measured.
    session->RunUntil([] { return false; }, 2, kFrame);
    EXPECT_FALSE(tilter->Rotating());
    session->RunUntil([] { return false; }, 80, kFrame);
    EXPECT_LT(leaning(), 0.01F) << "eased back upright";
    Stop();
}

}  // namespace
}  // namespace game
