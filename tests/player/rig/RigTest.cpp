/*
 * Exercises the rig directly: putting parts on, moving their effects to bones, applying silhouette
 * and layer settings, and refusing what is incomplete. The fixture builds an avatar with one shirt
 * and one head bone but leaves Initialize to the tests, since some change settings first and
 * others check its result. New parts come from the Part helper, are handed to SetRigPart, and are
 * then looked up by slot or by their place in the hierarchy. Errors are checked through the
 * captured log or the thrown exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "player/rig/ArmaturePart.h"
#include "player/rig/Rig.h"
#include "player/rig/RigEffect.h"
#include "player/rig/RigPart.h"

namespace game {
namespace {

// An avatar modelled with a shirt and a head bone lifted one up; parts are built as the rig
// factory would hand them over.
class RigTest : public ::testing::Test {
protected:
    RigTest() {
        engine::GameObject* avatar = world.CreateGameObject("Avatar");
        Part("ModelShirt", ItemType::Shirt, avatar);
        engine::GameObject* head = world.CreateGameObject("HeadBone", *avatar->transform());
        // The bone sits away from the avatar's origin, so an effect placed at the origin by
        // mistake would show up in the offset test.
        head->transform()->SetLocalPosition({0.0F, 1.0F, 0.0F});
        head->AddComponent<ArmaturePart>()->typeId = ArmaturePartTypeId::Head;
        headBone = head->transform();
        rig = avatar->AddComponent<Rig>();
        rig->root = avatar->transform();
    }

    // A part object with a two-slot mesh and, when asked, an effect 0.1 above its origin.
    RigPart* Part(const std::string& name, ItemType slot, engine::GameObject* parent = nullptr,
                  ArmaturePartTypeId effectBone = ArmaturePartTypeId::Unknown,
                  bool withMesh = true) {
        engine::GameObject* object = parent != nullptr
                                         ? world.CreateGameObject(name, *parent->transform())
                                         : world.CreateGameObject(name);
        if (withMesh) {
            // Two empty material slots make the per-slot silhouette check go beyond slot 0.
            object->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterials(
                {nullptr, nullptr});
        }
        // Unknown stands for "no effect" here, so a part asked for with the default arguments has
        // no child object.
        if (effectBone != ArmaturePartTypeId::Unknown) {
            engine::GameObject* effect =
                world.CreateGameObject(name + "Effect", *object->transform());
            effect->transform()->SetLocalPosition({0.0F, 0.1F, 0.0F});
            effect->AddComponent<RigEffect>()->armatureTypeId = effectBone;
        }
        auto* part = object->AddComponent<RigPart>();
        part->itemType = slot;
        return part;
    }

    // Counts every shirt below the avatar, the modelled one included, so a replaced shirt that was
    // merely hidden or left behind would raise the number.
    int ShirtsWorn() const {
        int shirts = 0;
        for (RigPart* part : rig->gameObject()->GetComponentsInChildren<RigPart>(true)) {
            shirts += part->GetItemType() == ItemType::Shirt ? 1 : 0;
        }
        return shirts;
    }

    engine::World world;
    Rig* rig = nullptr;
    engine::Transform* headBone = nullptr;
};

TEST_F(RigTest, ANewShirtTwiceDestroysTheFirstNewShirtAndItsEffects) {
    ASSERT_TRUE(rig->Initialize());
    RigPart* first = Part("FirstShirt", ItemType::Shirt, nullptr, ArmaturePartTypeId::Head);
    // These references turn false once their target is destroyed. The raw pointer would dangle
    // after the second shirt goes on, so it is not used from then on.
    engine::Ref<RigPart> firstShirt = first;
    engine::Ref<RigEffect> firstEffect = first->GetComponentInChildren<RigEffect>();
    rig->SetRigPart(*first);
    ASSERT_TRUE(firstEffect);
    // The effect now hangs under the head bone, outside the shirt's own hierarchy. Destroying the
    // shirt object alone would leave it behind, which is what the later check on firstEffect
    // guards.
    EXPECT_EQ(firstEffect->transform()->Parent(), headBone);

    RigPart* second = Part("SecondShirt", ItemType::Shirt);
    rig->SetRigPart(*second);
    EXPECT_FALSE(firstShirt);
    EXPECT_FALSE(firstEffect);
    EXPECT_EQ(rig->GetRigPart(ItemType::Shirt), second);
    EXPECT_EQ(ShirtsWorn(), 1);
    EXPECT_EQ(second->transform()->Parent(), rig->transform());
}

TEST_F(RigTest, AnEffectKeepsItsOffsetAboveTheBoneItFollows) {
    ASSERT_TRUE(rig->Initialize());
    RigPart* shirt = Part("GlowShirt", ItemType::Shirt, nullptr, ArmaturePartTypeId::Head);
    // Starting the shirt away from the avatar puts the effect at (5, 0.1, 0) while the bone is at
    // (0, 1, 0). Once worn, the effect must sit at (0, 1.1, 0), which gives the offset of 0.1
    // upwards, and the shirt itself must return to the rig's origin.
    shirt->transform()->SetPosition({5.0F, 0.0F, 0.0F});
    RigEffect* effect = shirt->GetComponentInChildren<RigEffect>();
    rig->SetRigPart(*shirt);
    const engine::Vector3 offset = effect->transform()->Position() - headBone->Position();
    EXPECT_NEAR(offset.x, 0.0F, 1e-5F);
    EXPECT_NEAR(offset.y, 0.1F, 1e-5F);
    EXPECT_NEAR(offset.z, 0.0F, 1e-5F);
    EXPECT_EQ(shirt->transform()->LocalPosition(), engine::Vector3::zero);
}

TEST_F(RigTest, NewPartsTakeTheRigsSilhouetteSettingAndLayerOnEverySlot) {
    // The mask holds a bit and the object takes that bit's position: 256 is bit 8, so layer 8,
    // while 1 << 3 has the value 8 but means layer 3. The second case would catch a mask value
    // used directly as a layer.
    const struct {
        bool silhouette;
        engine::LayerMask mask;
        int layer;
    } cases[] = {{false, 256U, 8}, {true, 1U << 3U, 3}};
    for (const auto& c : cases) {
        rig->enableSilhouette = c.silhouette;
        rig->layer = c.mask;
        // The second pass initializes the same rig again while it wears the first pass's shirt, so
        // Initialize has to work more than once and pick up the changed settings.
        ASSERT_TRUE(rig->Initialize());
        RigPart* shirt = Part("Shirt", ItemType::Shirt);
        rig->SetRigPart(*shirt);
        EXPECT_EQ(shirt->gameObject()->Layer(), c.layer);
        engine::SkinnedMeshRenderer& renderer = shirt->Renderer();
        for (int slot = 0; slot < renderer.MaterialCount(); ++slot) {
            engine::MaterialPropertyBlock block;
            renderer.GetPropertyBlock(block, slot);
            const auto color = block.GetColor("_SiluetteColor");
            ASSERT_TRUE(color.has_value()) << "slot " << slot;
            // With the silhouette off, the colour must still be written, as fully transparent
            // black; a slot without the property fails the assertion above.
            const engine::Color expected =
                c.silhouette ? shirt->SilhouetteColor() : engine::Color(0.0F, 0.0F, 0.0F, 0.0F);
            EXPECT_EQ(color->r, expected.r);
            EXPECT_EQ(color->a, expected.a) << "silhouette " << c.silhouette;
        }
    }
}

TEST_F(RigTest, APartWithoutMeshIsRefusedNamingItAndTheWornOneStays) {
    ASSERT_TRUE(rig->Initialize());
    RigPart* worn = Part("ScoutShirt", ItemType::Shirt);
    rig->SetRigPart(*worn);
    RigPart* bare = Part("BareShirt", ItemType::Shirt, nullptr, ArmaturePartTypeId::Unknown, false);
    try {
        rig->SetRigPart(*bare);
        // Reached when SetRigPart returns normally. Without it, a missing exception would let the
        // test pass this block unnoticed.
        ADD_FAILURE() << "a part without a mesh was put on";
    } catch (const std::logic_error& refused) {
        EXPECT_NE(std::string(refused.what()).find("No SkinnedMeshRenderer found on \"BareShirt\""),
                  std::string::npos);
    }
    EXPECT_EQ(rig->GetRigPart(ItemType::Shirt), worn);
}

TEST_F(RigTest, MissingBonesAndModelPartsAreLoggedByName) {
    engine::LogCapture log;
    ASSERT_TRUE(rig->Initialize());
    // The avatar has just a head bone, which is enough to initialize; asking for another bone
    // yields null and an error naming the type.
    EXPECT_EQ(rig->GetArmatureByType(ArmaturePartTypeId::Hand_R), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Armature with type Hand_R not found"));

    engine::GameObject* bare = world.CreateGameObject("BareAvatar");
    // This avatar lacks both parts and bones, and the parts are reported here. Adding a shirt then
    // lets the second attempt get as far as the missing bones.
    EXPECT_FALSE(bare->AddComponent<Rig>()->Initialize());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No rig parts assigned on \"BareAvatar\""));
    Part("Shirt", ItemType::Shirt, bare);
    EXPECT_FALSE(bare->GetComponent<Rig>()->Initialize());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "No armature parts assigned on \"BareAvatar\""));
}

}  // namespace
}  // namespace game
