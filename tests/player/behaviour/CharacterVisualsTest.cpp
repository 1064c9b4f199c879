/*
 * Dresses a figure through CharacterVisuals and reads back the mesh and materials its renderers
 * end up with. The fixture starts from a bare figure, and each check compares a renderer flattened
 * to one string.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/EquipmentConfigs.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "player/behaviour/CharacterVisuals.h"

namespace game {
namespace {

// A figure whose four body renderers wear the bare meshes and "Skin" in both slots.
class CharacterVisualsTest : public ::testing::Test {
protected:
    // The default meshes, the skin and the renderers must be in place before UnEquipAll, which
    // puts the bare look on them.
    CharacterVisualsTest() {
        visuals->defaultMaterial = "Skin";
        visuals->defaultTop = engine::AssetRef<engine::Mesh>(
            "BareTop", std::make_shared<const engine::Mesh>(engine::Mesh{"BareTop", {}}));
        visuals->defaultGloves = engine::AssetRef<engine::Mesh>(
            "BareHands", std::make_shared<const engine::Mesh>(engine::Mesh{"BareHands", {}}));
        visuals->topRenderer = Renderer("Top");
        visuals->glovesRenderer = Renderer("Gloves");
        visuals->UnEquipAll();
        shirt.itemType = ItemType::Shirt;
        shirt.equipmentMesh = "ShirtMesh";
        shirt.equipmentMaterial = "ShirtMaterial";
        shirt.noSillueteMaterial = "ShirtNoSilhouette";
        shirt.previewMaterial = "ShirtPreview";
    }
    // The renderer starts with two empty material slots, so a test can tell whether both were
    // filled or just one.
    engine::SkinnedMeshRenderer* Renderer(const char* name) {
        auto* renderer = world.CreateGameObject(name)->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->SetSharedMaterials({nullptr, nullptr});
        return renderer;
    }
    // Gives the mesh name followed by the material of each slot, as in "BareTop Skin
    // ShirtPreview". A missing mesh or material reads as "none" and keeps its place.
    static std::string Worn(const engine::SkinnedMeshRenderer& renderer) {
        std::string worn = renderer.SharedMesh() != nullptr ? renderer.SharedMesh()->name : "none";
        for (const auto& material : renderer.SharedMaterials()) {
            worn += " " + (material != nullptr ? material->Name() : std::string("none"));
        }
        return worn;
    }

    // The world comes first because the initialiser of the figure below creates its object in it.
    engine::World world;
    CharacterVisuals* visuals = world.CreateGameObject("Figure")->AddComponent<CharacterVisuals>();
    BodyEquipmentConfig shirt;
};

// The cases run on one figure. The third follows two that wore the shirt and still expects the
// bare mesh, so DisplayEquipment has to take off what was worn before.
TEST_F(CharacterVisualsTest, AShirtIsWornWithTheMaterialOfTheFigureKind) {
    const struct {
        const char* name;
        bool previewFigure;
        bool equipmentPreview;
        const char* worn;
    } cases[] = {
        {"a figure in play", false, false, "ShirtMesh ShirtMaterial ShirtMaterial"},
        {"a preview figure", true, false, "ShirtMesh ShirtNoSilhouette ShirtNoSilhouette"},
        {"a piece previewed: only slot 1 changes", false, true, "BareTop Skin ShirtPreview"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        visuals->isPreview = c.previewFigure;
        visuals->DisplayEquipment({&shirt}, c.equipmentPreview);
        EXPECT_EQ(Worn(*visuals->topRenderer), c.worn);
        EXPECT_EQ(Worn(*visuals->glovesRenderer), "BareHands Skin Skin") << "nothing on the hands";
    }
}

// The shirt is put on first, so the bare result proves that an empty list undresses the figure and
// does not just leave it as it was.
TEST_F(CharacterVisualsTest, NothingToWearLeavesEveryPartBare) {
    visuals->Equip(shirt, false);
    visuals->DisplayEquipment({}, false);
    EXPECT_EQ(Worn(*visuals->topRenderer), "BareTop Skin Skin");
}

}  // namespace
}  // namespace game
