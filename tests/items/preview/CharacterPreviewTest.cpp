#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/records/CombatWeaponConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/hub/IHarvestToolView.h"
#include "items/preview/CharacterPreview.h"
#include "player/combat/CombatWeaponView.h"
#include "tests/player/core/CoreDoubles.h"
#include "tests/support/ClipOfLength.h"

namespace game {
namespace {

using test_support::ClipOfLength;

float SignedY(const engine::Transform& transform) {
    const float y = std::fmod(transform.LocalEulerAngles().y + 360.0F, 360.0F);
    return y > 180.0F ? y - 360.0F : y;
}

// The tool model: how often the figure asked for its preview look.
class CountingToolView : public engine::Component, public IHarvestToolView {
public:
    static void Describe(engine::Schema<CountingToolView>& s) { s.Implements<IHarvestToolView>(); }
    void Init(IHarvestToolHolder&) override {}
    void ResetToPlayer() override {}
    void Drop() override {}
    void UpdatePreviewVisuals() override { ++previewLooks; }
    int previewLooks = 0;
};

// The inventory's figure with one idle clip, a dressing clip per body slot and a weapon model
// loaded with a pistol that takes out in 0.5 s and reloads in 0.8 s.
class CharacterPreviewTest : public ::testing::Test {
protected:
    CharacterPreviewTest() {
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect = scene.AddRect("Figure");
            model = scene.GetWorld().CreateGameObject("Model");
            animator = model->AddComponent<engine::AnimationPlayer>();
            back = scene.GetWorld().CreateGameObject("Back")->transform();
            hand = scene.GetWorld().CreateGameObject("Hand")->transform();
            weapon = scene.GetWorld().CreateGameObject("Weapon")->AddComponent<CombatWeaponView>();
            weapon->weaponBackTransform = back;
            weapon->weaponHipTransform = back;
            weapon->weaponHandTransform = hand;
            tool = scene.GetWorld().CreateGameObject("Tool")->AddComponent<CountingToolView>();
            preview = rect.gameObject()->AddComponent<CharacterPreview>();
            preview->rotationTarget = model->transform();
            preview->animationPlayer = animator;
            preview->combatWeaponView = weapon;
            preview->crondelToolView = tool;
            preview->idleClips = {idle};
            preview->shirtEquipAnimation = ClipOfLength("DressShirt", 1.0F);
            preview->pantsEquipAnimation = ClipOfLength("DressPants", 1.2F);
            preview->gloveEquipAnimation = ClipOfLength("DressGloves", 0.8F);
            preview->bootsEquipAnimation = ClipOfLength("DressBoots", 0.6F);
        }
        preview->Construct(core);
        pistol.takeOutGunClip = ClipOfLength("TakeOut", 0.5F);
        pistol.reloadGunClip = ClipOfLength("Reload", 0.8F);
        pistol.combatLocomotion.inputs = {{combatIdle.clip, 0.0F, 1.0F}};
        pistol.combatLocomotion.fadeDuration = 0.0F;
        weapon->CreateVisuals(&pistol);
        // The figure's first frame brings it to idle.
        scene.Step();
    }

    std::string Playing() const {
        const engine::AnimationClip* clip = animator->CurrentClip();
        return clip != nullptr ? clip->name : "nothing";
    }

    // Runs until the unscaled clock reaches `at` seconds after `from`.
    void RunUntil(double from, double at) {
        for (int frame = 0; frame < 2000 && engine::Time::UnscaledTime() < from + at; ++frame) {
            scene.Step();
        }
    }

    engine::UiTestScene scene;
    core_test::FakePlayerCore core;
    engine::ClipTransition idle = ClipOfLength("Idle", 2.0F);
    engine::ClipTransition combatIdle = ClipOfLength("CombatIdle", 1.0F);
    CombatWeaponConfig pistol;
    engine::GameObject* model = nullptr;
    engine::AnimationPlayer* animator = nullptr;
    engine::Transform* back = nullptr;
    engine::Transform* hand = nullptr;
    CombatWeaponView* weapon = nullptr;
    CountingToolView* tool = nullptr;
    CharacterPreview* preview = nullptr;
};

// Each body piece put on plays its own dressing clip; the figure idles again once 87 % of that
// clip has played, not at its end.
TEST_F(CharacterPreviewTest, ABodyPieceDressesAndIdlesAfterMostOfItsClip) {
    const struct {
        ItemType type;
        const char* dressing;
        float length;
    } cases[] = {
        {ItemType::Shirt, "DressShirt", 1.0F},
        {ItemType::Pants, "DressPants", 1.2F},
        {ItemType::Gloves, "DressGloves", 0.8F},
        {ItemType::Boots, "DressBoots", 0.6F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dressing);
        preview->PlayIdleAnimation();
        const double start = engine::Time::UnscaledTime();
        core.equipment.equipped.Raise(c.type);
        EXPECT_EQ(Playing(), c.dressing);
        EXPECT_EQ(weapon->transform()->Parent(), back) << "the weapon goes on the back";
        RunUntil(start, 0.85 * c.length);
        EXPECT_EQ(Playing(), c.dressing) << "still dressing short of 87 %";
        RunUntil(start, 0.89 * c.length);
        EXPECT_EQ(Playing(), "Idle");
        EXPECT_EQ(preview->NextIdleTime(), CharacterPreview::kNoIdlePending);
    }
}

TEST_F(CharacterPreviewTest, OtherPiecesAndUnequippingLeaveTheFigureIdling) {
    preview->PlayIdleAnimation();
    core.equipment.equipped.Raise(ItemType::Ultimate);
    core.equipment.unequipped.Raise(ItemType::Shirt);
    EXPECT_EQ(Playing(), "Idle");
}

// A new skin plays one of the dressing clips; a figure switched off hears neither skins nor
// equipment until it is switched on again.
TEST_F(CharacterPreviewTest, ASkinDressesTheFigureWhileItIsOn) {
    const std::vector<std::string> dressings = {"DressShirt", "DressPants", "DressGloves",
                                                "DressBoots"};
    core.skinEquipped.Raise(SkinTypeId{});
    EXPECT_THAT(dressings, ::testing::Contains(Playing()));
    EXPECT_NE(preview->NextIdleTime(), CharacterPreview::kNoIdlePending);

    preview->PlayIdleAnimation();
    preview->gameObject()->SetActive(false);
    core.skinEquipped.Raise(SkinTypeId{});
    core.equipment.equipped.Raise(ItemType::Shirt);
    EXPECT_EQ(Playing(), "Idle");
    preview->gameObject()->SetActive(true);
    core.equipment.equipped.Raise(ItemType::Shirt);
    EXPECT_EQ(Playing(), "DressShirt");
}

struct WeaponCase {
    const char* name;
    bool reloads;
    double locomotionAt;  // seconds after the equip
};

class CharacterPreviewWeapon : public CharacterPreviewTest,
                               public ::testing::WithParamInterface<WeaponCase> {};

// A weapon turns the figure to 150 degrees, draws it into the hand, reloads when it has a reload
// clip, holds it in the combat stance and idles with the weapon on the back 2 s after that.
TEST_P(CharacterPreviewWeapon, AWeaponIsDrawnReloadedHeldAndPutAwayTwoSecondsLater) {
    const WeaponCase& c = GetParam();
    if (!c.reloads) {
        pistol.reloadGunClip = engine::ClipTransition();
    }
    preview->OnDialogOpen();
    const double start = engine::Time::UnscaledTime();
    core.equipment.equipped.Raise(ItemType::Weapon);
    EXPECT_EQ(Playing(), "TakeOut");
    EXPECT_EQ(weapon->transform()->Parent(), hand);
    RunUntil(start, 0.15);
    EXPECT_NEAR(SignedY(*model->transform()), 150.0F, 0.01F);
    if (c.reloads) {
        RunUntil(start, 0.55);
        EXPECT_EQ(Playing(), "Reload");
    }
    RunUntil(start, c.locomotionAt + 0.05);
    EXPECT_EQ(Playing(), "CombatIdle");
    RunUntil(start, c.locomotionAt + 1.9);
    EXPECT_EQ(Playing(), "CombatIdle") << "held for 2 s";
    EXPECT_EQ(weapon->transform()->Parent(), hand);
    RunUntil(start, c.locomotionAt + 2.1);
    EXPECT_EQ(Playing(), "Idle");
    EXPECT_EQ(weapon->transform()->Parent(), back);
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterPreviewWeapon,
                         ::testing::Values(WeaponCase{"WithReload", true, 1.3},
                                           WeaponCase{"WithoutReload", false, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opening the inventory always faces the figure at 180 degrees with the weapon on the back and
// the tool in its current look, however it was left.
TEST_F(CharacterPreviewTest, OpeningFacesTheFigureWithTheWeaponOnTheBack) {
    model->transform()->SetLocalEulerAngles({0.0F, 40.0F, 0.0F});
    weapon->AppearInHand();
    preview->OnDialogOpen();
    EXPECT_NEAR(std::fabs(SignedY(*model->transform())), 180.0F, 0.01F);
    EXPECT_EQ(weapon->transform()->Parent(), back);
    EXPECT_EQ(tool->previewLooks, 1);
    EXPECT_EQ(Playing(), "Idle");
}

// A drag to the right turns the figure to the left, by the pointer's travel since the last
// drag event times the sensitivity in radians.
TEST_F(CharacterPreviewTest, ADragToTheRightTurnsTheFigureLeft) {
    preview->swipeSensitivity = 0.5F;
    engine::PointerEventData data;
    data.position = {100.0F, 0.0F};
    preview->OnBeginDrag(data);
    data.position = {160.0F, 0.0F};
    preview->OnDrag(data);
    data.position = {180.0F, 0.0F};
    preview->OnDrag(data);
    EXPECT_NEAR(SignedY(*model->transform()), -80.0F * 0.5F * 3.14159265F / 180.0F, 0.01F);
}

}  // namespace
}  // namespace game
