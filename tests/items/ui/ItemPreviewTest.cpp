/*
 * Tests what item previews and the slots around them display: counts, levels, quality marks, the
 * new mark, the upgrade arrow and the equipped label. The fixture binds a crafting rig's services
 * into a child container, builds one grid slot holding one preview, and injects the services into
 * both. Tests then change stock or pieces in the rig, call a setup or refresh method, and read
 * which objects are active and what they show. The last tests cover a preview in flight and slot
 * clicks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/records/DatabaseConfig.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ui/EquipmentSlot.h"
#include "items/ui/FloatingItemPreview.h"
#include "items/ui/InventoryGridSlot.h"
#include "items/ui/ItemPreview.h"
#include "persistence/records/Resource.h"
#include "tests/items/equipment/CraftingRig.h"
#include "tests/ui/UiFixture.h"

namespace game::testing {
namespace {

using crafting_test::CraftingRig;

// Turns a missing sprite into an empty name, so a failed comparison reports names instead of
// dereferencing null.
std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    const auto& sprite = image->GetSprite();
    return sprite != nullptr ? sprite->name : "";
}

// Item previews and grid slots over the shipped configuration, a real inventory and upgrade.
class ItemPreviewTest : public UiFixture {
protected:
    // Order matters: services are bound and the container built before anything is injected. The
    // dormant guard is held until the constructor ends, so components are added, given their
    // fields and injected while it lasts.
    ItemPreviewTest() {
        child->Bind<IConfigsService>().FromInstance(rig.configs.service);
        child->Bind<ISaveDataService>().FromInstance(rig.saves);
        child->Bind<IEquipmentUpgrade>().FromInstance(rig.upgrade);
        child->Bind<IInventory>().FromInstance(rig.inventory);
        child->Build();
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Slot");
        slot = rect.gameObject()->AddComponent<InventoryGridSlot>();
        slot->newItemAvailable = scene.AddRect("New", &rect).gameObject();
        engine::RectTransform& previewRect = scene.AddRect("Preview", &rect);
        preview = previewRect.gameObject()->AddComponent<ItemPreview>();
        preview->icon = Image("Icon", previewRect);
        preview->background = Image("Background", previewRect);
        preview->disabledBackground = Image("Disabled", previewRect);
        preview->typeBackground = Image("TypeBackground", previewRect);
        preview->typeIcon = Image("TypeIcon", previewRect);
        preview->upgradeArrow = scene.AddRect("Arrow", &previewRect).gameObject();
        preview->equippedLabel = scene.AddRect("Equipped", &previewRect).gameObject();
        preview->rLabel = scene.AddRect("R", &previewRect).gameObject();
        preview->countText =
            scene.AddRect("Count", &previewRect).gameObject()->AddComponent<engine::Text>();
        preview->levelText =
            scene.AddRect("Level", &previewRect).gameObject()->AddComponent<engine::Text>();
        slot->itemPreview = preview;
        // One call on the root has to reach the preview below it, which is not injected
        // separately.
        child->Instantiator().InjectGameObject(*rect.gameObject());
    }
    engine::Image* Image(const std::string& name, engine::RectTransform& parent) {
        return scene.AddRect(name, &parent).gameObject()->AddComponent<engine::Image>();
    }
    const GradeVisuals* Visuals(QualityGrade quality) {
        return rig.configs.service.Database()->decorationConfig.Get()->GetGradeVisuals(quality);
    }
    // Sets the exact amount instead of adding, so one loop can show Wood at 12345 and then at
    // 9999.
    Resource& Stock(const std::string& key, int amount) {
        Resource* held = rig.inventory.GetResource(key);
        EXPECT_NE(held, nullptr) << key;
        held->SetCount(amount);
        return *held;
    }

    // Declared before the child container, which refers to the rig's services and is therefore
    // destroyed first.
    CraftingRig rig;
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
    InventoryGridSlot* slot = nullptr;
    ItemPreview* preview = nullptr;
};

TEST_F(ItemPreviewTest, ResourceCountsAreShortAndCappedResourcesShowTheirCapacity) {
    // Small limits make the capacity in the text recognisable: 50, 2 and 3 come from these three
    // settings.
    RemoteGameConfig& remote = rig.configs.service.RemoteGameConfig();
    remote.gasResourceLimit = 50;
    remote.bossesBalance.bossTokensLimit = 2;
    remote.zombieNestBalance.gasMasksLimit = 3;
    struct Case {
        std::string key;
        int amount;
        std::string text;
    };
    // 12345 is shortened to 12.3K while 9999 stays in full. The count is not cut to the limit, as
    // 12.3K beside a capacity of 3 shows, and Wood has no limit here and gets the count alone.
    for (const Case& c : {Case{"Gas", 25, "25 <size=130%>/</size> 50"},
                          Case{"BossToken", 1, "1 <size=130%>/</size> 2"},
                          Case{"ZombieNestsGasMask", 12345, "12.3K <size=130%>/</size> 3"},
                          Case{"Wood", 12345, "12.3K"}, Case{"Wood", 9999, "9999"}}) {
        Resource& stock = Stock(c.key, c.amount);
        preview->Setup(&stock, false, false);
        EXPECT_TRUE(preview->countText->gameObject()->ActiveSelf()) << c.key;
        EXPECT_EQ(preview->countText->GetText(), c.text) << c.key;
        EXPECT_FALSE(preview->levelText->gameObject()->ActiveSelf()) << "resources have level 0";
        EXPECT_FALSE(preview->typeBackground->gameObject()->ActiveSelf());
    }
}

TEST_F(ItemPreviewTest, EquipmentShowsItsLevelAndNoCountAndNothingHidesThePreview) {
    Equipment& pistol = rig.Give("p1", crafting_test::kPistol, crafting_test::kFine, 3);
    preview->Setup(&pistol, false, false);
    EXPECT_TRUE(preview->gameObject()->ActiveSelf());
    EXPECT_FALSE(preview->countText->gameObject()->ActiveSelf());
    ASSERT_TRUE(preview->levelText->gameObject()->ActiveSelf());
    // The expected text is the untranslated prefix plus the key, so the check covers which text is
    // looked up and not the number 3 inside it.
    EXPECT_EQ(preview->levelText->GetText(), uiTexts.untranslatedPrefix + "LEVEL_SHORT");
    EXPECT_TRUE(preview->typeBackground->gameObject()->ActiveSelf());
    EXPECT_FALSE(preview->rLabel->ActiveSelf());

    // Null is a valid argument: it hides the preview and forgets the earlier item.
    preview->Setup(nullptr, false, false);
    EXPECT_FALSE(preview->gameObject()->ActiveSelf());
    EXPECT_EQ(preview->TargetItem(), nullptr);
}

TEST_F(ItemPreviewTest, ATokenWearsItsOwnQualitysMarksOnTheCommonBackground) {
    Resource& token = Stock("token_shirt_r_powerful", 2);
    preview->Setup(&token, false, false);
    // The R label and type background follow the token's own quality, while the main background is
    // looked up with the default grade.
    const QualityGrade rPowerful{ItemQuality::R_Grade_Powerful, Grade::GradeI};
    ASSERT_NE(Visuals(rPowerful), nullptr);
    EXPECT_TRUE(preview->rLabel->ActiveSelf());
    EXPECT_EQ(SpriteOf(preview->typeBackground), Visuals(rPowerful)->typeBackground);
    EXPECT_EQ(SpriteOf(preview->background),
              rig.configs.service.GetBackground(QualityGrade::Default(), token.ItemConfig()));
    EXPECT_EQ(preview->countText->GetText(), "2");
}

TEST_F(ItemPreviewTest, ANewPieceShowsItsNewMarkInsteadOfTheArrowUntilSeen) {
    Equipment& pistol = rig.Give("p1", crafting_test::kPistol, crafting_test::kFine, 1);
    rig.Give(crafting_test::kCoins, 100000);
    rig.Give(crafting_test::kWeaponScrap, 100000);
    // Confirms that the upgrade is affordable, so a hidden arrow below can be put down to the new
    // mark.
    ASSERT_TRUE(rig.upgrade.IsUpgradeAvailable(pistol));
    pistol.isNew = true;
    slot->Setup(&pistol, 0, nullptr, true, false);
    EXPECT_TRUE(slot->newItemAvailable->ActiveSelf());
    EXPECT_FALSE(preview->UpgradeArrowIsShown()) << "affordable, but new";

    pistol.SetViewed();
    slot->Setup(&pistol, 0, nullptr, true, false);
    EXPECT_FALSE(slot->newItemAvailable->ActiveSelf());
    EXPECT_TRUE(preview->UpgradeArrowIsShown());

    preview->allowUpgradeArrow = false;
    // Refresh reads the flag again for the item already set, with no new Setup.
    slot->Refresh();
    EXPECT_FALSE(preview->UpgradeArrowIsShown()) << "switched off on the preview";
}

// The worn piece's slot: the arrow outranks the new mark; an empty slot shows its frame.
TEST_F(ItemPreviewTest, AnEquipmentSlotShowsTheNewMarkOnlyWithoutTheArrow) {
    EquipmentSlot* weaponSlot = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("WeaponSlot");
        weaponSlot = rect.gameObject()->AddComponent<EquipmentSlot>();
        weaponSlot->itemType = ItemType::Weapon;
        weaponSlot->defaultFrameImage = Image("Frame", rect);
        weaponSlot->newItemAvailable = scene.AddRect("SlotNew", &rect).gameObject();
        // The preview moves to the weapon slot, so the grid slot lets go of it first and the
        // preview is left with one driver.
        slot->itemPreview = nullptr;
        preview->transform()->SetParent(&rect, false);
        weaponSlot->itemPreview = preview;
        child->Instantiator().InjectGameObject(*rect.gameObject());
    }

    weaponSlot->UpdateSlot();
    EXPECT_TRUE(weaponSlot->defaultFrameImage->Enabled()) << "nothing worn";
    EXPECT_FALSE(preview->gameObject()->ActiveSelf());

    Equipment& pistol = rig.Give("p1", crafting_test::kPistol, crafting_test::kFine, 1);
    rig.Wear(pistol);
    rig.Piece("p1").isNew = true;
    weaponSlot->UpdateSlot();
    EXPECT_FALSE(weaponSlot->defaultFrameImage->Enabled());
    EXPECT_TRUE(preview->gameObject()->ActiveSelf());
    EXPECT_TRUE(weaponSlot->newItemAvailable->ActiveSelf()) << "new, no upgrade affordable";

    rig.Give(crafting_test::kCoins, 100000);
    rig.Give(crafting_test::kWeaponScrap, 100000);
    // The piece is still flagged as new; buying power alone makes the arrow appear and pushes the
    // mark aside, the reverse of the grid slot's order.
    weaponSlot->Refresh();
    EXPECT_TRUE(preview->UpgradeArrowIsShown());
    EXPECT_FALSE(weaponSlot->newItemAvailable->ActiveSelf()) << "the arrow outranks the mark";
}

TEST_F(ItemPreviewTest, TheWornPieceShowsItsEquippedLabelOnlyWhenAsked) {
    Equipment& pistol = rig.Give("p1", crafting_test::kPistol, crafting_test::kFine, 1);
    rig.Wear(pistol);
    // The third argument asks for the label; wearing the piece is not enough by itself.
    preview->Setup(&pistol, false, true);
    EXPECT_TRUE(preview->equippedLabel->ActiveSelf());
    preview->Setup(&pistol, false, false);
    EXPECT_FALSE(preview->equippedLabel->ActiveSelf());
}

TEST_F(ItemPreviewTest, AFloatingPreviewFliesToItsTargetOnRealTimeAndCallsBackOnce) {
    FloatingItemPreview* flying = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Flying");
        flying = rect.gameObject()->AddComponent<FloatingItemPreview>();
        flying->icon = Image("FlyingIcon", rect);
        child->Instantiator().InjectGameObject(*rect.gameObject());
    }
    Equipment& pistol = rig.Give("p1", crafting_test::kPistol, crafting_test::kFine, 1);
    int landed = 0;
    // A scale of 0 pauses scaled time, so the flight can advance by real time alone.
    engine::Time::SetTimeScale(0.0F);
    flying->MoveTo(pistol, {0.0F, 0.0F, 0.0F}, {100.0F, 50.0F, 0.0F}, 0.25F, [&] { ++landed; });
    // 30 frames of 0.01 seconds make 0.30, past the 0.25 of the flight; the spare frames would
    // expose a second callback.
    for (int frame = 0; frame < 30; ++frame) {
        scene.Step(0.01F);
    }
    // The scale is global, so it is restored before the checks to keep later tests running at
    // normal speed.
    engine::Time::SetTimeScale(1.0F);
    EXPECT_EQ(landed, 1) << "moves while the game is paused";
    EXPECT_EQ(flying->transform()->Position(), engine::Vector3(100.0F, 50.0F, 0.0F));
    EXPECT_EQ(flying->TargetItem(), &pistol);
}

TEST_F(ItemPreviewTest, AnUnclickableSlotIgnoresTapsAndAClickableOneCallsBack) {
    Equipment& pistol = rig.Give("p1", crafting_test::kPistol, crafting_test::kFine, 1);
    int clicks = 0;
    slot->Setup(
        &pistol, 0, [&](InventoryGridSlot&) { ++clicks; }, false, false);
    // ForceClick obeys this flag as well: the first call is ignored, and the second, after the
    // flag is set, brings the count to 1.
    slot->clickable = false;
    slot->ForceClick();
    EXPECT_EQ(clicks, 0);
    slot->clickable = true;
    slot->ForceClick();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game::testing
