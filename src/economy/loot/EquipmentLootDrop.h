#pragma once

#include <string>
#include <vector>

#include "config/balance/QualityGrade.h"
#include "economy/loot/PlayerPickableLootDrop.h"
#include "engine/math/Color.h"
#include "foundation/contracts/economy/EquipmentLootDrop.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class ICoroutineRunner;
class IConfigsService;
class IZonesQueries;
class IEquipmentFactory;
class IInventory;
class IItemsFactory;
class ILootDropVfx;
class IPlayerCoreFacade;
class IResourceCollecting;
class IUIManager;

// An equipment piece (or `count` of them) or an amount of a material, lying on layer 6 until
// the player's own object touches it or its timer runs out. The grant is made at pickup; a
// piece's icon then flies to the HUD's backpack, and the drop goes back after the flight time. A
// material is credited through the scene's resource collector, like every picked-up resource.
class EquipmentLootDrop final : public PlayerPickableLootDrop, public IEquipmentLootDrop {
public:
    static constexpr float kCountSoundVolume = 0.5F;

    std::vector<engine::Ref<engine::ParticleSystem>> qualityVfx;
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::Text> amountText;

    static void Describe(engine::Schema<EquipmentLootDrop>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructEquipment(IInventory& inventory, IEquipmentFactory& equipmentFactory,
                            IConfigsService& configsService, IZonesQueries& expedition,
                            IItemsFactory& itemsFactory, IPlayerCoreFacade& playerCore,
                            ICoroutineRunner& coroutineRunner, ILootDropVfx& lootDropVfx,
                            IUIManager& uiManager, IResourceCollecting& resourceCollecting);

    void OverrideForce(const engine::Vector3& force) override { LootDrop::OverrideForce(force); }
    void Setup(const engine::Vector3& position, const EquipmentConfig& equipment,
               const std::string& source) override;
    void Setup(const engine::Vector3& position, const EquipmentConfig& equipment,
               const QualityGrade& quality, const std::string& source) override;
    bool Setup(const engine::Vector3& position, const ResourceBaseConfig& material,
               const std::string& source, int count) override;

    const QualityGrade& Quality() const { return equipmentQuality_; }
    const engine::Color& EffectColor() const { return effectColor_; }
    int Count() const { return count_; }
    bool AmountShown() const;

protected:
    void OnPickupDone() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Hold(const EquipmentConfig* equipment, const ResourceBaseConfig* material,
              const std::string& source, int count);
    void SetupVfxColor(const engine::Color& color);
    void Grant();

    IInventory* inventory_ = nullptr;
    IEquipmentFactory* equipmentFactory_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IZonesQueries* expedition_ = nullptr;
    IItemsFactory* itemsFactory_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    ILootDropVfx* lootDropVfx_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IResourceCollecting* resourceCollecting_ = nullptr;
    const EquipmentConfig* heldEquipment_ = nullptr;
    const ResourceBaseConfig* heldMaterial_ = nullptr;
    QualityGrade equipmentQuality_;
    engine::Color effectColor_ = engine::Color::white;
    std::string source_;
    int count_ = 1;
    engine::RoutineHandle returnRoutine_;
};

}  // namespace game
