/*
 * Exercises the equipment preview as a player would: a piece is shown, a button is pressed, and
 * the labels, messages and other dialogs are read. The fixture builds the preview by hand with its
 * texts, buttons, bonus rows and refund part, then injects it from a child container bound to a
 * real inventory and upgrade. Pieces and resources come from the crafting rig, and showing a piece
 * again is how a test makes the preview read a changed stock. The dialogs for materials and
 * refunds start hidden, so finding them active proves that the preview opened them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/GradeVisuals.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ITintedParticle.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/utils/NumberText.h"
#include "items/equipment/EquipmentBonusViews.h"
#include "items/equipment/EquipmentPreview.h"
#include "items/equipment/RefundWidget.h"
#include "items/ui/EquipmentSlot.h"
#include "player/behaviour/EquipmentStatValues.h"
#include "tests/items/inventory/InventoryScreenRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game::testing {
namespace {

using crafting_test::kCoins;
using crafting_test::kCommon;
using crafting_test::kPistol;
using crafting_test::kPowerfulI;
using crafting_test::kShirt;
using crafting_test::kShirtScrap;
using crafting_test::kWeaponScrap;
using Extensions::ToPrettyNumber;

constexpr QualityGrade kRPowerful{ItemQuality::R_Grade_Powerful, Grade::GradeI};

// The player's combat flag, as the combat plugin registers it.
class CombatFlag : public engine::Component, public IPlayerCombatState {
public:
    bool InCombat() const override { return inCombat; }
    bool WearsCombatWeapon() const override { return true; }
    // Starts as true, so registering the component is enough to put the player in combat.
    bool inCombat = true;
};

// The upgrade burst: the colours it was played in.
class RecordingBurst : public engine::Component, public ITintedParticle {
public:
    // Declares the interface to the engine's type description, so that the component can be
    // treated as an ITintedParticle.
    static void Describe(engine::Schema<RecordingBurst>& s) { s.Implements<ITintedParticle>(); }
    void Play(const engine::Color& color) override { played.push_back(color); }
    // One entry per play, so the size tells how often the burst ran and an empty list that it
    // never did.
    std::vector<engine::Color> played;
};

// The preview as the template lays it out, over a real inventory and upgrade; the screen's
// floating messages have one text.
class EquipmentPreviewTest : public UiFixture {
protected:
    EquipmentPreviewTest() {
        // All bindings go in before Build, and Build comes before the injections further down,
        // which take their services from this container.
        inventoryRig.Bind(*child);
        child->Bind<IAnalyticsService>().FromInstance(rig().analytics);
        child->Build();
        // These keys translate to themselves, so the tests can compare labels and messages with
        // the key and do not depend on a language.
        for (const char* key : {"MAX", "MAX_UP", "UPGRADE", "EQUIP", "UNEQUIP", "UNEQUIP_WARNING",
                                "MAX_LEVEL_REACHED", "NOT_ENOUGH_RESOURCES"}) {
            uiTexts.texts[key] = key;
        }
        // The guard lives until the constructor ends, so the objects are assembled, wired and
        // injected while the world is still dormant.
        auto dormant = scene.GetWorld().Dormant();
        scene.GetWorld().CreateGameObject("Runner")->AddComponent<CoroutineRunner>()->Construct();
        // Kept because the floating messages are read back from this one text throughout the
        // tests.
        message = AddMessages();
        engine::RectTransform& rect = scene.AddRect("EquipmentPreview");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        preview = rect.gameObject()->AddComponent<EquipmentPreview>();
        preview->itemNameText = TextOn("Name", rect);
        preview->statNameText = TextOn("StatName", rect);
        preview->statValueText = TextOn("StatValue", rect);
        preview->levelText = TextOn("Level", rect);
        preview->priceHolder = scene.AddRect("Price", &rect).gameObject();
        preview->coinUpgradeText = TextOn("Coins", rect);
        preview->scrapUpgradeText = TextOn("Scrap", rect);
        preview->rGradeImage = scene.AddRect("RMark", &rect).gameObject();
        preview->equipButton = LabelledButton("Equip", rect);
        preview->upgradeButton = LabelledButton("Upgrade", rect);
        preview->maxUpgradeButton = LabelledButton("MaxUpgrade", rect);
        preview->levelDownButton = LabelledButton("LevelDown", rect);
        // Comes after the preview is created, because it stores the finished widget in it.
        BuildBonusRows(rect);
        engine::RectTransform& refundRect = scene.AddRect("Refund", &rect);
        refund = refundRect.gameObject()->AddComponent<RefundWidget>();
        preview->refundWidget = refund;
        // Hidden from the start, so the level down test can tell an opened refund from one that
        // was merely there.
        refundRect.gameObject()->SetActive(false);
        // Injected only once the whole tree under the preview exists, so that the rows, buttons
        // and refund part are already in it.
        child->Instantiator().InjectGameObject(*rect.gameObject());
        rect.gameObject()->SetActive(false);
        ui.Register(*preview);
        engine::GameObject* materialsObject = scene.GetWorld().CreateGameObject("Materials");
        materials = materialsObject->AddComponent<inventory_test::RecordingMaterials>();
        // Starts hidden as well; a shortage on a single upgrade is what should switch it on.
        materialsObject->SetActive(false);
        ui.Register(*materials);
        slot = scene.AddRect("WeaponSlot").gameObject()->AddComponent<EquipmentSlot>();
    }
    // The combat state is a static that outlives the scene. Clearing it keeps the next test from
    // finding a component of a world that is gone.
    ~EquipmentPreviewTest() override { SceneInstance<IPlayerCombatState>::Set(nullptr); }

    // Builds the message dialog with a single text below its pool and returns that text, so what a
    // message says can be read without searching for the instance that shows it.
    InfoText* AddMessages() {
        engine::RectTransform& rect = scene.AddRect("InformationalDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        auto* messages = rect.gameObject()->AddComponent<InformationalDialog>();
        engine::RectTransform& poolRect = scene.AddRect("InfoTextPool", &rect);
        messages->infoTextPool = poolRect.gameObject()->AddComponent<GameObjectPool>();
        engine::GameObject& item = *scene.AddRect("InfoText", &poolRect).gameObject();
        auto* text = item.AddComponent<InfoText>();
        text->text = item.AddComponent<engine::Text>();
        child->Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*messages);
        return text;
    }
    // Creates one row with one badge for each of the four bonus tiers, from Great up to Legendary.
    // The order matters: tests take the first two rows as Great and Powerful, and the badge at an
    // index belongs to the row at the same index.
    void BuildBonusRows(engine::RectTransform& parent) {
        engine::RectTransform& rect = scene.AddRect("Bonuses", &parent);
        auto* widget = rect.gameObject()->AddComponent<EquipmentBonusesWidget>();
        for (ItemQuality quality : {ItemQuality::Great, ItemQuality::Powerful, ItemQuality::Epic,
                                    ItemQuality::Legendary}) {
            engine::RectTransform& row = scene.AddRect("Row", &rect);
            auto* view = row.gameObject()->AddComponent<EquipmentBonusView>();
            view->quality = quality;
            view->infoText = TextOn("Info", row);
            auto* badge =
                scene.AddRect("Badge", &row).gameObject()->AddComponent<EquipmentBonusBadge>();
            badge->quality = quality;
            badge->lockedObject = scene.AddRect("Locked", &row).gameObject();
            badge->unLockedObject = scene.AddRect("Unlocked", &row).gameObject();
            // Both lists are filled inside the loop, which is what keeps rows and badges in step.
            view->bonuses.emplace_back(badge);
            widget->bonusViews.emplace_back(view);
            badges.push_back(badge);
        }
        preview->bonusWidget = widget;
    }
    engine::Text* TextOn(const std::string& name, engine::RectTransform& parent) {
        return scene.AddRect(name, &parent).gameObject()->AddComponent<engine::Text>();
    }
    // The label sits on a child object, where Label finds it again by searching below the button.
    Button* LabelledButton(const std::string& name, engine::RectTransform& parent) {
        engine::RectTransform& rect = scene.AddRect(name, &parent);
        TextOn(name + "Label", rect);
        return rect.gameObject()->AddComponent<Button>();
    }
    static std::string Label(const engine::Ref<Button>& button) {
        return button->gameObject()->GetComponentInChildren<engine::Text>()->GetText();
    }
    // Reads the button's own flag, so it tells whether this button was switched off and not
    // whether the preview around it is open.
    static bool Shown(const engine::Ref<Button>& button) {
        return button->gameObject()->ActiveSelf();
    }
    crafting_test::CraftingRig& rig() { return inventoryRig.crafting; }
    // Taken from the live configuration, so expected levels and prices follow the shipped balance
    // and are not written into the tests.
    const UpgradeBalance& Balance() {
        return rig().configs.service.RemoteGameConfig().upgradeBalance;
    }
    int MaxLevel(QualityGrade quality) { return Balance().GetQualityVariables(quality).maxLevel; }
    // The price of a single step, from the given level to the one after it.
    UpgradePrice NextLevelCost(int level) { return Balance().GetUpgradeCosts(level, level + 1); }
    std::string Floating() const { return message->text->GetText(); }
    bool Open() const { return preview->gameObject()->ActiveSelf(); }
    // A held pistol shown from the worn weapon slot.
    Equipment& ShowPistol(int level, QualityGrade quality = kCommon) {
        // Adds a piece under a fixed id, so a test calls this once and shows the same piece again
        // through Setup.
        Equipment& pistol = rig().Give("pistol", kPistol, quality, level);
        preview->Setup(pistol, *slot);
        // Looked up again so that the returned reference is to the piece as it is held now.
        return rig().Piece("pistol");
    }

    // Declared before the child container, which is bound to its objects and is therefore
    // destroyed before them.
    inventory_test::InventoryScreenRig inventoryRig;
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
    EquipmentPreview* preview = nullptr;
    RefundWidget* refund = nullptr;
    InfoText* message = nullptr;
    inventory_test::RecordingMaterials* materials = nullptr;
    EquipmentSlot* slot = nullptr;
    std::vector<EquipmentBonusBadge*> badges;
};

TEST_F(EquipmentPreviewTest, AtTheMaximumLevelNoPriceShowsAndAnUpgradeIsRefused) {
    ShowPistol(MaxLevel(kCommon));
    EXPECT_FALSE(preview->priceHolder->ActiveSelf());
    EXPECT_EQ(Label(preview->upgradeButton), "MAX");
    EXPECT_EQ(Label(preview->maxUpgradeButton), "MAX");
    // No coins or scrap are held here either, so the message also shows that the level limit is
    // reported ahead of a shortage.
    preview->UpgradeItem(false);
    EXPECT_EQ(Floating(), "MAX_LEVEL_REACHED");
    EXPECT_TRUE(Open());
}

TEST_F(EquipmentPreviewTest, TheCoinPriceIsRedWhileShortAndWhiteOnceHeld) {
    const UpgradePrice cost = NextLevelCost(1);
    // Keeps the stock given next above zero, so the red text shows a real amount that is 100 coins
    // short.
    ASSERT_GT(cost.coins, 100);
    rig().Give(kCoins, cost.coins - 100);
    ShowPistol(1);
    EXPECT_TRUE(preview->priceHolder->ActiveSelf());
    EXPECT_EQ(Label(preview->upgradeButton), "UPGRADE");
    EXPECT_EQ(Label(preview->maxUpgradeButton), "MAX_UP");
    EXPECT_EQ(preview->coinUpgradeText->GetText(),
              "<color=#ff0000ff>" + Extensions::ToPrettyNumber(cost.coins - 100) + "</color> / " +
                  ToPrettyNumber(cost.coins));
    // Brings the stock to exactly the price, the smallest amount that counts as enough.
    rig().Give(kCoins, 100);
    // The preview is set up again to redraw the price from the new stock.
    preview->Setup(rig().Piece("pistol"));
    EXPECT_EQ(preview->coinUpgradeText->GetText(), "<color=#ffffffff>" +
                                                       Extensions::ToPrettyNumber(cost.coins) +
                                                       "</color> / " + ToPrettyNumber(cost.coins));
}

TEST_F(EquipmentPreviewTest, ArmourShowsHealthAndAWeaponItsAttack) {
    Equipment& shirt = rig().Give("shirt", kShirt, kCommon, 1);
    preview->Setup(shirt, *slot);
    const int health = equipment_stats::Health(Balance(), rig().Piece("shirt"), QualityGrade{});
    // A value of 0 would make the text comparison below meaningless, so the test stops here in
    // that case.
    ASSERT_GT(health, 0);
    EXPECT_EQ(preview->statNameText->GetText(), "HP");
    EXPECT_EQ(preview->statValueText->GetText(), "+" + Extensions::ToPrettyNumber(health));
    ShowPistol(1);
    // The expected number comes from the same stat functions the player's equipment uses, so only
    // the choice of stat and its formatting are under test.
    const int attack = equipment_stats::Attack(Balance(), rig().Piece("pistol"), QualityGrade{});
    EXPECT_EQ(preview->statNameText->GetText(), "ATK");
    EXPECT_EQ(preview->statValueText->GetText(), "+" + Extensions::ToPrettyNumber(attack));
}

TEST_F(EquipmentPreviewTest, AConfigurationNotOwnedShowsNoButtonsAndLevelOne) {
    const EquipmentConfig* config = &rig().configs.service.Database()->FindEquipmentConfig(kPistol);
    ASSERT_NE(config, nullptr);
    // Shows a kind and a quality without any held piece, which is why nothing is selected and no
    // action is offered.
    preview->Setup(*config, kPowerfulI);
    EXPECT_TRUE(Open());
    EXPECT_EQ(preview->SelectedItem(), nullptr);
    for (const auto* button : {&preview->equipButton, &preview->upgradeButton,
                               &preview->maxUpgradeButton, &preview->levelDownButton}) {
        EXPECT_FALSE(Shown(*button));
    }
    EXPECT_FALSE(preview->priceHolder->ActiveSelf());
    // The level reads as 1, but the maximum is that of the requested quality, Powerful, and not
    // that of Common.
    EXPECT_EQ(preview->levelText->GetText(), "1/" + std::to_string(MaxLevel(kPowerfulI)));
}

TEST_F(EquipmentPreviewTest, APowerfulPieceUnlocksTheGreatAndPowerfulRowsOnly) {
    for (QualityGrade quality : {kPowerfulI, kRPowerful}) {
        SCOPED_TRACE(static_cast<int>(quality.quality));
        // Both pieces stay in the same inventory, so each pass needs its own id.
        const std::string id = "pistol-" + std::to_string(static_cast<int>(quality.quality));
        preview->Setup(rig().Give(id, kPistol, quality, 1), *slot);
        const auto& rows = preview->bonusWidget->bonusViews;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Indexes 0 and 1 are the Great and Powerful rows. The R variant unlocks the same two
            // and differs only in the mark checked after the loop.
            const bool unlocked = i < 2;
            EXPECT_EQ(rows[i]->infoText->GetText().find("<color=green>") != std::string::npos,
                      unlocked)
                << rows[i]->infoText->GetText();
            EXPECT_EQ(badges[i]->unLockedObject->ActiveSelf(), unlocked);
            EXPECT_EQ(badges[i]->lockedObject->ActiveSelf(), !unlocked);
        }
        EXPECT_EQ(preview->rGradeImage->ActiveSelf(), quality.IsRGrade());
        // Closes the preview so that the second pass opens it afresh with the other quality.
        preview->Close();
    }
}

TEST_F(EquipmentPreviewTest, TheUltimateCooldownBonusReadsWithAMinus) {
    EquipmentConfig config;
    config.Id = "ultimate";
    config.greatQualityBonus = EquipmentBonus::UltimateCooldownDecrease;
    // The row is filled directly, without a piece or the preview, since only the wording of its
    // text matters here.
    EquipmentBonusView& row = *preview->bonusWidget->bonusViews[0];
    row.Show(config, ItemQuality::Common);
    // Searching backwards from position 0 can only match at the very start, so the result 0 means
    // the text begins with the minus.
    EXPECT_EQ(row.infoText->GetText().rfind("-", 0), 0U) << row.infoText->GetText();
    EXPECT_NE(row.infoText->GetText().find("BONUS_ULTIMATE_COOLDOWN_DECREASE"), std::string::npos);
}

TEST_F(EquipmentPreviewTest, AShortUpgradeExplainsOrOpensTheMaterialsWithTheSlot) {
    ShowPistol(1);
    // Nothing is held, so both calls below fall short. With true the answer is a floating message
    // and the preview stays open; with false the materials dialog takes over and the preview
    // closes.
    preview->UpgradeItem(true);
    EXPECT_EQ(Floating(), "NOT_ENOUGH_RESOURCES");
    EXPECT_TRUE(Open());
    EXPECT_TRUE(materials->shown.empty());

    preview->UpgradeItem(false);
    // Asserted before the first entry is read. One entry also means that the earlier call with
    // true did not ask for the materials.
    ASSERT_EQ(materials->shown.size(), 1U);
    const auto& shown = materials->shown.front();
    const UpgradePrice cost = NextLevelCost(1);
    EXPECT_EQ(shown.requiredCoins, cost.coins);
    EXPECT_EQ(shown.requiredScrap, cost.scrap);
    EXPECT_EQ(shown.currentCoins, 0);
    EXPECT_EQ(shown.itemId, "pistol");
    // The piece was shown from a worn slot, so that slot is handed on and the inventory slot stays
    // null. The dialog thereby knows where the request came from.
    EXPECT_EQ(shown.equipmentSlot, slot);
    EXPECT_EQ(shown.inventorySlot, nullptr);
    EXPECT_TRUE(materials->gameObject()->ActiveSelf());
    EXPECT_FALSE(Open());
}

TEST_F(EquipmentPreviewTest, AnUpgradeSpendsAndRedrawsTheLevel) {
    const UpgradePrice cost = NextLevelCost(1);
    // Exactly the price is given, so a balance of 0 afterwards shows that it was taken once and in
    // full.
    rig().Give(kCoins, cost.coins);
    rig().Give(kWeaponScrap, cost.scrap);
    ShowPistol(1);
    preview->upgradeButton->ClickPerformed();
    // The piece is fetched from the inventory again, so this checks the held piece and not just
    // what the preview displays.
    EXPECT_EQ(rig().Piece("pistol").UpgradeLevel(), 2);
    EXPECT_EQ(rig().Held(kCoins), 0);
    EXPECT_EQ(preview->levelText->GetText(), "2/" + std::to_string(MaxLevel(kCommon)));
}

// A paid upgrade bursts in the piece's quality colour and punches the stat's value, which
// settles back at its own size; a refused one plays neither.
TEST_F(EquipmentPreviewTest, AnUpgradeBurstsInTheQualityColourAndPunchesTheStat) {
    auto* burst = scene.GetWorld().CreateGameObject("Burst")->AddComponent<RecordingBurst>();
    // Assigned before any click, so the refused upgrade could already have played it if it were
    // not held back.
    preview->upgradeVFX = burst;
    // This transform stays the same throughout, so the reference can be read before, during and
    // after the punch.
    engine::Transform& stat = *preview->statValueText->transform();
    ShowPistol(1, kPowerfulI);
    // Pressed with nothing held, this attempt is refused and must leave both the burst list and
    // the scale untouched.
    preview->upgradeButton->ClickPerformed();
    EXPECT_TRUE(burst->played.empty()) << "nothing paid, nothing played";
    EXPECT_EQ(stat.LocalScale().x, 1.0F);

    const UpgradePrice cost = NextLevelCost(1);
    rig().Give(kCoins, cost.coins);
    rig().Give(kWeaponScrap, cost.scrap);
    // The refused click hands over to the materials, so the piece is shown again, now with the
    // price in stock.
    preview->Setup(rig().Piece("pistol"), *slot);
    preview->upgradeButton->ClickPerformed();
    const GradeVisuals* visuals =
        rig().configs.service.Database()->decorationConfig.Get()->GetGradeVisuals(kPowerfulI);
    // Guards the colour comparison below, which reads through this pointer.
    ASSERT_NE(visuals, nullptr);
    ASSERT_EQ(burst->played.size(), 1U);
    EXPECT_EQ(burst->played[0], visuals->color);
    // Looks at the scale in the middle of the punch, where it must differ visibly from 1. After
    // the further 0.3 seconds, 0.4 in all, it has to be back.
    scene.Run(0.1F);
    EXPECT_GT(std::abs(stat.LocalScale().x - 1.0F), 0.01F) << "punching";
    scene.Run(0.3F);
    EXPECT_NEAR(stat.LocalScale().x, 1.0F, 0.001F);
}

TEST_F(EquipmentPreviewTest, UnequippingInCombatIsRefusedWithAWarning) {
    ShowPistol(1);
    rig().Wear(rig().Piece("pistol"));
    // Wear changes only the save record, so the preview is set up again before its button offers
    // to unequip.
    preview->Setup(rig().Piece("pistol"), *slot);
    EXPECT_EQ(Label(preview->equipButton), "UNEQUIP");
    auto* combat = scene.GetWorld().CreateGameObject("Player")->AddComponent<CombatFlag>();
    // Registered after the piece is worn and just before the click, so the combat check finds it
    // when the button is pressed.
    SceneInstance<IPlayerCombatState>::Set(combat);
    preview->equipButton->ClickPerformed();
    EXPECT_EQ(Floating(), "UNEQUIP_WARNING");
    EXPECT_FLOAT_EQ(message->lifetime, 1.0F);
    // A refusal leaves the preview open, unlike a successful equip, which closes it.
    EXPECT_TRUE(Open());
}

TEST_F(EquipmentPreviewTest, EquipWearsThePieceAndCloses) {
    ShowPistol(1);
    EXPECT_EQ(Label(preview->equipButton), "EQUIP");
    preview->equipButton->ClickPerformed();
    // The preview passes the request on to the player's equipment, and the recorded list shows
    // that exactly this one piece was worn.
    EXPECT_EQ(inventoryRig.core.equipment.worn, std::vector<std::string>{"pistol"});
    EXPECT_FALSE(Open());
    // Closing also drops the selection, so the preview no longer points to a piece that may move
    // or be removed later.
    EXPECT_EQ(preview->SelectedItem(), nullptr);
}

TEST_F(EquipmentPreviewTest, LevelDownOpensTheRefundOfThePiece) {
    // Level 4 leaves levels to give back, which a piece at level 1 would not.
    ShowPistol(4);
    preview->levelDownButton->ClickPerformed();
    EXPECT_TRUE(refund->gameObject()->ActiveSelf());
    // The type tells the level down refund apart from the others that the same widget can show.
    EXPECT_EQ(refund->Type(), RefundTypeId::LevelDown);
}

}  // namespace
}  // namespace game::testing
