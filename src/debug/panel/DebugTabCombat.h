#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/balance/QualityGrade.h"
#include "debug/panel/DebugTab.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {
class IConfigsService;
class IEnemyFacade;
class IEquipmentFactory;
class IInventory;
class IItemsFactory;
class IPlayerCoreFacade;
class IRemoteGameConfigSource;
class MaterialResourceConfig;
class UpgradeBalance;
}  // namespace game

namespace game::debugpanel {

class DebugShootingManager;

// The panel's combat page: the enemy level, kill-all, god mode, gear by quality or by combat
// power, an emptied wardrobe, and coins, gear and scrap thrown before the player as loot.
// Everything it grants comes from "debug".
class DebugTabCombat final : public DebugTab {
public:
    static constexpr int kCoinPile = 80;
    static constexpr int kMinCoins = 100;
    static constexpr int kMaxCoins = 999;
    static constexpr int kEquipmentDrops = 4;
    static constexpr int kScrapDrops = 20;
    static constexpr double kDropSpacingSeconds = 0.03;
    static constexpr float kCoinDelaySeconds = 1.0F;
    static constexpr int kItemsPerTarget = 6;
    static constexpr int kStartCpTarget = 1000;
    static constexpr const char* kSource = "debug";

    engine::Ref<Button> equipBestGearButton;  // set in the template
    engine::Ref<Button> addRandomItemsButton;
    engine::Ref<Button> teleportToCombatZoneButton;
    engine::Ref<engine::Slider> enemyLevelSlider;
    engine::Ref<engine::Text> enemyLevelText;
    engine::Ref<Button> killAllEnemies;
    engine::Ref<Button> playerGodMode;
    engine::Ref<engine::Slider> itemQualitySlider;
    engine::Ref<engine::Slider> itemGradeSlider;
    engine::Ref<engine::Slider> itemLevelSlider;
    engine::Ref<Button> cleanInventoryButton;
    engine::Ref<Button> spawnCoinsButton;
    engine::Ref<Button> spawnEquipmentButton;
    engine::Ref<Button> spawnScrapButton;
    engine::Ref<engine::Slider> cpSlider;
    engine::Ref<Button> addCpButton;
    engine::Ref<engine::Text> cpAmountText;

    static void Describe(engine::Schema<DebugTabCombat>& s);

    // Piles of at most 80 that hold exactly the amount.
    static std::vector<int> CoinPiles(int amount);
    // The slider's value in hundreds, halves to even.
    static int CpTarget(float value);
    // What each of the six worn kinds should bring, truncated toward zero.
    static int PerItemTarget(int cpTarget, int cpPerHp);
    // The grade slider's top for a quality that has grades; none hides the grade row.
    static std::optional<int> GradeRangeMax(ItemQuality quality);
    static std::string QualityLabel(ItemQuality quality);
    static std::string GradeLabel(Grade grade);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructDebugTabCombat(IInventory& inventoryService, IEquipmentFactory& equipmentFactory,
                                 IConfigsService& configsService,
                                 IRemoteGameConfigSource& remoteConfig, IEnemyFacade& enemyFacade,
                                 IItemsFactory& itemsFactory, IPlayerCoreFacade& playerCore);
    void Setup();
    bool IsSetUp() const { return setUp_; }
    bool StoredGodModeApplied() const { return godModeApplied_; }

    void TogglePlayerGodMode(bool value, bool saveData);
    void KillAllEnemies();
    void SetEnemyLevel(float value);
    void CpSliderValueChanged(float value);
    void OnAddCpButtonClicked();
    void AddItems();
    void EquipBestGear();
    void CleanInventory();
    int CpTargetValue() const { return cpTarget_; }

    engine::Vector3 GetObjectSpawnLocation() const;
    const MaterialResourceConfig* ChooseMaterialToDrop() const;
    // Drops `amount` coins in piles (a random amount when none).
    void DropCurrencyLoot(std::optional<int> amount = std::nullopt);
    void DropItemLoot();
    void DropMaterialLoot();

    void UpdateItemQualitySlider(float value);
    void UpdateItemGradeSlider(float value);
    void UpdateItemLevelSlider(float value);

private:
    bool Enabled() const;
    void SetupSaveableButtons();
    engine::Routine ApplyStoredGodMode();
    void ColourGodMode();
    void On(const engine::Ref<Button>& button, std::function<void()> handler);
    void OnSlider(const engine::Ref<engine::Slider>& slider, std::function<void(float)> handler);
    void TakeOffEverything();
    int MaxLevel(QualityGrade quality) const;
    QualityGrade ChosenQuality() const;
    engine::Task<void> DropItemsRoutine(engine::LifetimeWatch alive);
    engine::Task<void> DropScrapRoutine(engine::LifetimeWatch alive);

    IInventory* inventory_ = nullptr;
    IEquipmentFactory* equipmentFactory_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IRemoteGameConfigSource* remoteConfig_ = nullptr;
    IEnemyFacade* enemies_ = nullptr;
    IItemsFactory* itemsFactory_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    engine::Ref<DebugShootingManager> shootingManager_;
    const UpgradeBalance* upgradeBalance_ = nullptr;
    int cpTarget_ = kStartCpTarget;
    bool setUp_ = false;
    bool godModeApplied_ = false;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace game::debugpanel

#endif
