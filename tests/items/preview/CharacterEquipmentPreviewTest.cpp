#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/CombatWeaponConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/PreviewAnimation.h"
#include "config/records/UltimateWeaponConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scenefile/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/audiofx/IRendererFlash.h"
#include "items/preview/CharacterEquipmentPreview.h"
#include "items/preview/CombatWeaponPreview.h"
#include "items/preview/PlayerPreviewVisuals.h"
#include "items/preview/UltimateWeaponPreview.h"
#include "player/combat/CombatWeaponView.h"
#include "tests/player/core/CoreDoubles.h"
#include "tests/support/NoAssets.h"

namespace game {
namespace {

// Which renderers were flashed, call by call.
class RecordingFlash : public engine::Component, public IRendererFlash {
public:
    static void Describe(engine::Schema<RecordingFlash>& s) { s.Implements<IRendererFlash>(); }
    // Each call adds one entry, even for an empty list, so the size counts calls and an entry
    // tells which renderers that call named.
    void Flash(const std::vector<engine::Renderer*>& renderers) override {
        flashed.push_back(renderers);
    }
    std::vector<std::vector<engine::Renderer*>> flashed;
};

// One model template: its copies are an object with a mesh in a child, made where asked.
class ModelAssets final : public test_support::NoAssets {
public:
    explicit ModelAssets(engine::World& world) : world_(world) {}
    engine::LoadedAsset LoadUntyped(std::string_view key) override {
        // Any key but kModel yields an empty asset, so a preview finds a model only when its
        // config names exactly this one.
        if (key != kModel) {
            return {};
        }
        return {std::const_pointer_cast<engine::Template>(model_), typeid(engine::Template),
                nullptr, std::string(key)};
    }
    // Builds the copy by hand and ignores the template, which has no nodes. The renderer sits on
    // the child and not on the root, so whoever wants it has to look below the returned object.
    engine::GameObject* InstantiateCopy(const engine::Template&,
                                        const Placement& placement) override {
        engine::GameObject* copy = world_.CreateGameObject("GrenadeModel");
        copy->transform()->SetParent(placement.parent, false);
        engine::GameObject* mesh = world_.CreateGameObject("Mesh");
        mesh->transform()->SetParent(copy->transform(), false);
        mesh->AddComponent<engine::MeshRenderer>();
        return copy;
    }
    static constexpr const char* kModel = "Models/Grenade";

private:
    engine::World& world_;
    std::shared_ptr<const engine::Template> model_ =
        std::make_shared<engine::Template>("Grenade.json", std::vector<engine::NodeSpec>{});
};

// The equipment figure: head and four body renderers with two slots each, wearing a shirt and
// boots; a weapon model beside its preview look and an ultimate preview of one model template.
class CharacterEquipmentPreviewTest : public ::testing::Test {
protected:
    CharacterEquipmentPreviewTest() {
        {
            // Every component gets its references while this guard is held. The block ends before
            // the Construct calls, so those run with all the fields in place and the guard
            // released.
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect = scene.AddRect("Figure");
            flash = scene.GetWorld().CreateGameObject("Flash")->AddComponent<RecordingFlash>();
            visuals =
                scene.GetWorld().CreateGameObject("Body")->AddComponent<PlayerPreviewVisuals>();
            visuals->isPreview = true;
            visuals->defaultMaterial = "Skin";
            visuals->silluetteMaterial = "Silhouette";
            // The same recorder also goes to the weapon preview and the ultimate preview below,
            // which is what lets a test see that a flash came from none of them.
            visuals->flashComponent = flash;
            visuals->headRenderer = Renderer("Head");
            visuals->topRenderer = Renderer("Top");
            visuals->pantsRenderer = Renderer("Pants");
            visuals->glovesRenderer = Renderer("Gloves");
            visuals->shoesRenderer = Renderer("Shoes");
            engine::GameObject* weaponObject = scene.GetWorld().CreateGameObject("Weapon");
            weapon = weaponObject->AddComponent<CombatWeaponView>();
            hand = scene.GetWorld().CreateGameObject("Hand")->transform();
            back = scene.GetWorld().CreateGameObject("Back")->transform();
            weapon->weaponHandTransform = hand;
            weapon->weaponBackTransform = back;
            // Hip and back are the same transform, so a test that finds the weapon under back
            // cannot tell which of the two was chosen.
            weapon->weaponHipTransform = back;
            weaponObject->AddComponent<CombatWeaponPreview>()->flashComponent = flash;
            ultimate = scene.GetWorld()
                           .CreateGameObject("Ultimate")
                           ->AddComponent<UltimateWeaponPreview>();
            ultimate->flashComponent = flash;
            ultimate->defaultMaterial = "GrenadeLook";
            ultimate->silluetteMaterial = "Silhouette";
            ultimate->previewHolder = scene.GetWorld().CreateGameObject("Holder")->transform();
            pivot = scene.GetWorld().CreateGameObject("Pivot")->transform();
            // Sits on the figure's own rectangle, so preview->transform() is the transform that an
            // entrance moves. The pivot that an upgrade punches is a separate object.
            preview = rect.gameObject()->AddComponent<CharacterEquipmentPreview>();
            preview->animationPlayer = rect.gameObject()->AddComponent<engine::AnimationPlayer>();
            preview->combatWeaponView = weapon;
            preview->playerVisuals = visuals;
            preview->ultimateWeaponPreview = ultimate;
        }
        preview->Construct(core);
        visuals->Construct(core);
        shirt = Body("Shirt", ItemType::Shirt);
        boots = Body("Boots", ItemType::Boots);
        pistol.Id = "Pistol";
        grenade.Id = "Grenade";
        grenade.previewModel = ModelAssets::kModel;
        ultimate->Construct(assets);
    }

    engine::SkinnedMeshRenderer* Renderer(const char* name) {
        auto* renderer =
            scene.GetWorld().CreateGameObject(name)->AddComponent<engine::SkinnedMeshRenderer>();
        // Two empty slots from the start: slot 0 for the silhouette and slot 1 for the look, in
        // the order Materials prints them.
        renderer->SetSharedMaterials({nullptr, nullptr});
        return renderer;
    }
    // Derives every asset name from the piece's name with a different suffix, so an expected
    // string shows which field was used. Boots gives BootsMesh, BootsMaterial, BootsLook and
    // BootsPreview; reading BootsLook on a renderer means noSillueteMaterial was taken.
    static BodyEquipmentConfig Body(const std::string& name, ItemType type) {
        BodyEquipmentConfig config;
        config.Id = name;
        config.itemType = type;
        config.equipmentMesh = name + "Mesh";
        config.equipmentMaterial = name + "Material";
        config.noSillueteMaterial = name + "Look";
        config.previewMaterial = name + "Preview";
        return config;
    }
    // Joins the slot names in order with one space, writing none for an empty slot. A renderer
    // with the silhouette in slot 0 and the boots' look in slot 1 gives "Silhouette BootsLook", so
    // one comparison covers both the content and the order of the slots.
    static std::string Materials(const engine::SkinnedMeshRenderer* renderer) {
        std::string worn;
        for (const auto& material : renderer->SharedMaterials()) {
            worn += (worn.empty() ? "" : " ") +
                    (material != nullptr ? material->Name() : std::string("none"));
        }
        return worn;
    }

    // Has to stay ahead of assets, whose initializer takes this scene's world and keeps a
    // reference to it.
    engine::UiTestScene scene;
    ModelAssets assets{scene.GetWorld()};
    core_test::FakePlayerCore core;
    BodyEquipmentConfig shirt;
    BodyEquipmentConfig boots;
    CombatWeaponConfig pistol;
    UltimateWeaponConfig grenade;
    // These pointers borrow components and transforms that live in the scene's world; the fixture
    // deletes none of them.
    RecordingFlash* flash = nullptr;
    PlayerPreviewVisuals* visuals = nullptr;
    CombatWeaponView* weapon = nullptr;
    engine::Transform* hand = nullptr;
    engine::Transform* back = nullptr;
    UltimateWeaponPreview* ultimate = nullptr;
    engine::Transform* pivot = nullptr;
    CharacterEquipmentPreview* preview = nullptr;
};

// The previewed body piece keeps its own look in slot 1 over a silhouette in slot 0; every
// other body part and the head are silhouette. A weapon or an ultimate leaves no body part in
// its own look.
TEST_F(CharacterEquipmentPreviewTest, OnlyThePreviewedBodyPieceShowsItsOwnLook) {
    const struct {
        const char* name;
        const EquipmentConfig* previewed;
        const char* shoes;
        const char* top;
    } cases[] = {
        {"boots", &boots, "Silhouette BootsLook", "Silhouette Silhouette"},
        {"shirt", &shirt, "Silhouette Silhouette", "Silhouette ShirtLook"},
        {"a weapon", &pistol, "Silhouette Silhouette", "Silhouette Silhouette"},
        {"nothing", nullptr, "Silhouette Silhouette", "Silhouette Silhouette"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both pieces are worn in every row and only the previewed one changes. The visuals are
        // reused from row to row, so each call also has to undo the last: the shoes show BootsLook
        // in the first row and must be back to silhouette in the second.
        visuals->EnableSilluette(c.previewed, {&shirt, &boots});
        EXPECT_EQ(Materials(visuals->shoesRenderer.Get()), c.shoes);
        EXPECT_EQ(Materials(visuals->topRenderer.Get()), c.top);
        EXPECT_EQ(Materials(visuals->pantsRenderer.Get()), "Silhouette Silhouette");
        EXPECT_EQ(Materials(visuals->glovesRenderer.Get()), "Silhouette Silhouette");
        EXPECT_EQ(Materials(visuals->headRenderer.Get()), "Silhouette Silhouette");
    }
    // The loop ends with nothing previewed, so the boots are previewed again before their mesh is
    // read.
    visuals->EnableSilluette(&boots, {&shirt, &boots});
    EXPECT_EQ(visuals->shoesRenderer->SharedMesh()->name, "BootsMesh") << "the boots' own mesh";
}

// A weapon is previewed in the hand in its own look; any other piece leaves the weapon on the
// back in silhouette. The ultimate model shows only for an ultimate.
TEST_F(CharacterEquipmentPreviewTest, TheWeaponAndUltimateModelsFollowThePreviewedType) {
    preview->Setup(pistol, pivot);
    EXPECT_EQ(weapon->transform()->Parent(), hand);
    EXPECT_FALSE(ultimate->gameObject()->ActiveSelf());

    // Comes after the pistol on purpose: the weapon is in the hand now, so finding it on the back
    // proves that Setup moved it there.
    preview->Setup(boots, pivot);
    EXPECT_EQ(weapon->transform()->Parent(), back);
    EXPECT_FALSE(ultimate->gameObject()->ActiveSelf());

    // The weapon is already on the back and has to stay, while the ultimate's object goes from
    // inactive to active.
    preview->Setup(grenade, pivot);
    EXPECT_EQ(weapon->transform()->Parent(), back);
    EXPECT_TRUE(ultimate->gameObject()->ActiveSelf());
}

// An upgrade punches the pivot's scale for 0.3 s, back to where it was, and flashes what shows
// the piece: the body piece's renderer, else the weapon's or the ultimate's model (none
// here).
TEST_F(CharacterEquipmentPreviewTest, AnUpgradePunchesThePivotAndFlashesThePiece) {
    preview->Setup(boots, pivot);
    preview->Upgrade();
    ASSERT_EQ(flash->flashed.size(), 1U);
    EXPECT_EQ(flash->flashed[0], std::vector<engine::Renderer*>{visuals->shoesRenderer.Get()});
    // Stops 0.1 s into the 0.3 s punch. The absolute difference accepts a scale on either side of
    // 1.
    scene.Run(0.1F);
    EXPECT_GT(std::abs(pivot->LocalScale().x - 1.0F), 0.001F) << "punching";
    // Brings the total to 0.4 s, past the end of the punch, so the scale must have settled.
    scene.Run(0.3F);
    EXPECT_NEAR(pivot->LocalScale().x, 1.0F, 0.001F);

    // Two upgrades with no frame between them. Both flash, taking the count from 1 to 3, and the
    // 0.4 s that follow are enough for the second punch to finish. The scale must end at 1 and not
    // keep an offset from the overlap.
    preview->Upgrade();
    preview->Upgrade();
    scene.Run(0.4F);
    EXPECT_NEAR(pivot->LocalScale().x, 1.0F, 0.001F) << "a second punch completes the first";

    preview->Setup(pistol, pivot);
    preview->Upgrade();
    EXPECT_EQ(flash->flashed.size(), 3U) << "the weapon's renderers, not the body's: none here";

    // Without a model name there is nothing to show or flash, yet Setup and Upgrade must still run
    // through.
    grenade.previewModel.clear();
    preview->Setup(grenade, pivot);
    preview->Upgrade();
    EXPECT_EQ(flash->flashed.size(), 3U) << "an ultimate without a model ignores the flash";
}

// An ultimate shows its own preview model, on the interface layer and in its own look, in
// place of the one shown before; upgrading it flashes that model.
TEST_F(CharacterEquipmentPreviewTest, AnUltimateShowsItsOwnPreviewModelInItsOwnLook) {
    preview->Setup(grenade, pivot);
    // The repeated Setup is the point: the second call has to replace the model made by the first,
    // not add one beside it.
    preview->Setup(grenade, pivot);
    engine::Transform& holder = *ultimate->previewHolder.Get();
    int live = 0;
    for (int i = 0; i < holder.ChildCount(); ++i) {
        // Children marked destroyed are skipped, so a replaced model that is still listed under
        // the holder does not count as live.
        live += holder.GetChild(i)->gameObject()->Destroyed() ? 0 : 1;
    }
    EXPECT_EQ(live, 1) << "the earlier model is gone";
    engine::MeshRenderer* shown = ultimate->ShownRenderer();
    ASSERT_NE(shown, nullptr);
    // The renderer belongs to the child Mesh, so this shows that the layer reaches the objects
    // below the model's root.
    EXPECT_EQ(shown->gameObject()->Layer(), UltimateWeaponPreview::kInterfaceLayer);
    // GrenadeLook is the defaultMaterial given to the preview component in the fixture; the
    // grenade's config sets no material here.
    EXPECT_EQ(shown->SharedMaterial()->Name(), "GrenadeLook");

    preview->Upgrade();
    ASSERT_EQ(flash->flashed.size(), 1U);
    EXPECT_EQ(flash->flashed[0], std::vector<engine::Renderer*>{shown});
}

// A piece's entrance moves the figure from its start pose to its end pose, linearly when its
// curves have no keys; a piece without an entrance leaves the figure where it stands.
TEST_F(CharacterEquipmentPreviewTest, TheEntranceMovesTheFigureFromItsStartToItsEndPose) {
    // Only the values that matter are set. The end position and end scale stay at the record's
    // defaults, which the checks below expect to be y 0 and scale 1.
    PreviewAnimation entrance;
    entrance.startPosition = {0.0F, -40.0F, 0.0F};
    entrance.startScale = {0.5F, 0.5F, 0.5F};
    entrance.startRotation = {0.0F, 90.0F, 0.0F};
    entrance.endRotation = {0.0F, 150.0F, 0.0F};
    entrance.moveArgs.time = 0.3F;
    entrance.rotateArgs.time = 0.3F;
    entrance.scaleArgs.time = 0.3F;
    boots.previewAnimation = entrance;
    engine::Transform& figure = *preview->transform();

    preview->Setup(boots, pivot);
    // No frame has run yet, so Setup itself must put the figure in its start pose.
    EXPECT_NEAR(figure.LocalPosition().y, -40.0F, 0.001F);
    EXPECT_NEAR(figure.LocalScale().x, 0.5F, 0.001F);
    scene.Run(0.15F);
    // From -40 to 0 in 0.3 s gives -20 at 0.15 s. At about 133 units per second, the tolerance of
    // 2 allows for roughly 0.015 s of frame timing.
    EXPECT_NEAR(figure.LocalPosition().y, -20.0F, 2.0F) << "half way";
    scene.Run(0.25F);
    EXPECT_NEAR(figure.LocalPosition().y, 0.0F, 0.001F);
    EXPECT_NEAR(figure.LocalScale().x, 1.0F, 0.001F);
    EXPECT_NEAR(figure.LocalEulerAngles().y, 150.0F, 0.01F);

    // 7 is neither the start nor the end height of the boots' entrance, so an entrance played or
    // replayed for the shirt would show after the 0.1 s.
    figure.SetLocalPosition({0.0F, 7.0F, 0.0F});
    preview->Setup(shirt, pivot);
    scene.Run(0.1F);
    EXPECT_NEAR(figure.LocalPosition().y, 7.0F, 0.001F);
}

}  // namespace
}  // namespace game
