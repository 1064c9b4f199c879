#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/player/IHarvestToolHolder.h"
#include "foundation/utils/ShaderIds.h"
#include "hub/tool/HarvestToolEffects.h"
#include "hub/tool/WeaponView.h"
#include "support/ManualBoosts.h"
#include "tests/hub/tool/ToolRig.h"

namespace tool_test {
namespace {

class Holder final : public IHarvestToolHolder {
public:
    bool IsHarvesting() const override { return harvesting; }
    engine::Event<>& EquipWeaponEvent() override { return equip; }
    engine::Event<>& HarvestStartEvent() override { return start; }
    engine::Event<>& HarvestEndEvent() override { return end; }
    engine::Event<>& CombatStartEvent() override { return combat; }

    bool harvesting = false;
    engine::Event<> equip, start, end, combat;
};

// The tool's model between its two holders, over the real upgrade service with models
// "Tool_<level>"; tweens are stepped by hand.
class WeaponViewTest : public ToolRig {
protected:
    void SetUp() override {
        Levels(4, [](WeaponConfig& config) {
            for (std::size_t k = 0; k < config.levels.size(); ++k) {
                config.levels[k].model = "Tool_" + std::to_string(k);
            }
        });
        SaveLevel(1);
        Init();
        engine::World& world = scene.GetWorld();
        back = world.CreateGameObject("Back")->transform();
        hand = world.CreateGameObject("Hand")->transform();
        engine::GameObject* tool = world.CreateGameObject("Tool");
        renderer = tool->AddComponent<engine::MeshRenderer>();
        auto shader = std::make_shared<engine::Shader>(
            "Tool", std::vector<engine::Shader::Property>{{"_Flash", 0.0F}});
        renderer->SetSharedMaterial(std::make_shared<engine::Material>("Tool", shader));
        view = tool->AddComponent<WeaponView>();
        view->meshRenderer = renderer;
        view->weaponBackTransform = back;
        view->weaponHandTransform = hand;
        view->pivotOnBack = {0.0F, 0.5F, 0.0F};
        view->weaponVfx = world.CreateGameObject("Vfx");
        view->Construct(service);
        view->Init(holder);
    }
    void Run(float seconds) {
        for (float t = 0.0F; t < seconds - 1e-4F; t += 0.01F) {
            engine::TweenManager::Current().Update(0.01F, 0.01F);
        }
    }
    std::string Mesh() const {
        return renderer->SharedMesh() != nullptr ? renderer->SharedMesh()->name : "";
    }
    float Flash() const { return renderer->InstanceMaterial()->GetFloat(ShaderIds::Flash()); }
    engine::Transform* Place() const { return view->transform()->Parent(); }
    bool VfxShown() const { return view->weaponVfx->ActiveSelf(); }

    Holder holder;
    engine::Transform* back = nullptr;
    engine::Transform* hand = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    WeaponView* view = nullptr;
};

// A level change flashes in after one fade, swaps the mesh at full flash (two fades in) and
// is dark again 0.15 s later; two changes 0.1 s apart each show the level they were made at.
TEST_F(WeaponViewTest, ALevelChangeSwapsTheMeshAtFullFlash) {
    holder.equip.Raise();
    Run(0.19F);
    EXPECT_FLOAT_EQ(Flash(), 0.0F) << "waits one fade";
    Run(0.2F);
    EXPECT_EQ(Mesh(), "");
    EXPECT_GT(Flash(), 0.9F);
    Run(0.02F);
    EXPECT_EQ(Mesh(), "Tool_1");
    Run(0.2F);
    EXPECT_FLOAT_EQ(Flash(), 0.0F);

    service.ForceIncreaseToolLevel(1);
    Run(0.1F);
    service.ForceIncreaseToolLevel(1);
    Run(0.31F);
    EXPECT_EQ(Mesh(), "Tool_2") << "the first change at its full flash";
    Run(0.1F);
    EXPECT_EQ(Mesh(), "Tool_3");
    EXPECT_FLOAT_EQ(view->ModelUpdateDelay(), 0.35F);

    service.ForceDecreaseToolLevel();
    view->UpdatePreviewVisuals();
    EXPECT_EQ(Mesh(), "Tool_2") << "the preview at once";
}

// Harvesting moves the tool to the hand with its effect, its end back; a start in the hand or
// an end on the back only toggles the effect; combat start while harvesting changes nothing. A
// dropped tool ignores moves until it is reset onto the back.
TEST_F(WeaponViewTest, TheToolFollowsHarvestingAndFallsOnDeath) {
    EXPECT_EQ(Place(), back);
    EXPECT_EQ(view->gameObject()->Layer(), WeaponView::kCarriedLayer);
    EXPECT_EQ(view->transform()->LocalPosition(), (engine::Vector3{0.0F, -0.5F, 0.0F}));
    EXPECT_EQ(view->transform()->LocalScale(), engine::Vector3::zero);
    Run(0.4F);
    EXPECT_EQ(view->transform()->LocalScale(), engine::Vector3::one);

    holder.end.Raise();
    EXPECT_EQ(Place(), back);
    holder.harvesting = true;
    holder.start.Raise();
    EXPECT_EQ(Place(), hand);
    EXPECT_TRUE(VfxShown());
    holder.start.Raise();
    EXPECT_EQ(Place(), hand);
    holder.combat.Raise();
    EXPECT_EQ(Place(), hand) << "combat start while harvesting";
    EXPECT_TRUE(VfxShown());
    holder.harvesting = false;
    holder.combat.Raise();
    EXPECT_EQ(Place(), back);
    EXPECT_FALSE(VfxShown());

    view->Drop();
    EXPECT_TRUE(view->IsDropped());
    EXPECT_EQ(Place(), nullptr);
    EXPECT_EQ(view->gameObject()->Layer(), WeaponView::kDroppedLayer);
    holder.start.Raise();
    EXPECT_EQ(Place(), nullptr);
    view->ResetToPlayer();
    EXPECT_EQ(Place(), back);
    EXPECT_EQ(view->gameObject()->Layer(), WeaponView::kCarriedLayer);
}

// The boost effect shows exactly while the boost is on, shaped as the current level's mesh;
// a present but disabled boost leaves its mesh alone; a level change reshapes it only after
// the tool's own swap.
TEST_F(WeaponViewTest, TheBoostEffectFollowsTheBoostAndTheToolsLevel) {
    test_support::ManualBoosts boosts;
    engine::GameObject* vfx = scene.GetWorld().CreateGameObject("Boost");
    auto* particles = vfx->AddComponent<engine::MeshRenderer>();
    auto* effects = view->gameObject()->AddComponent<HarvestToolEffects>();
    effects->damageBoostVfx = vfx;
    effects->particleSystemRenderer = particles;
    effects->weaponView = view;
    effects->Construct(service, boosts);
    const auto shape = [particles] {
        return particles->SharedMesh() != nullptr ? particles->SharedMesh()->name : "";
    };
    EXPECT_FALSE(vfx->ActiveSelf()) << "no boost";
    boosts.SetDamageBoost(false);
    EXPECT_FALSE(vfx->ActiveSelf());
    EXPECT_EQ(shape(), "");
    boosts.SetDamageBoost(true);
    EXPECT_TRUE(vfx->ActiveSelf());
    EXPECT_EQ(shape(), "Tool_1");

    service.ForceIncreaseToolLevel(1);
    Run(0.34F);
    EXPECT_EQ(shape(), "Tool_1");
    Run(0.02F);
    EXPECT_EQ(shape(), "Tool_2");
    boosts.SetDamageBoost(false);
    EXPECT_FALSE(vfx->ActiveSelf());
}

}  // namespace
}  // namespace tool_test
