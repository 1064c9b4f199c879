#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "items/equipment/EquipmentFactory.h"
#include "items/equipment/EquipmentRefundFacade.h"
#include "items/equipment/EquipmentUpgrade.h"
#include "items/equipment/MergeBuilder.h"
#include "items/equipment/RefundStrategyFactory.h"
#include "items/inventory/Inventory.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "support/FakeSaveDataService.h"
#include "support/QuietItemsFactory.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/items/trinkets/TrinketsRig.h"

namespace crafting_test {

using namespace game;

inline const std::string kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";
inline const std::string kShirt = "9c099ad4-9709-5392-a0f2-f2ab9c2b6acb";
inline const std::string kCoins = "currency_coins";
inline const std::string kWeaponScrap = "material_scrap_weapon";
inline const std::string kShirtScrap = "material_scrap_shirt";
inline const std::string kWeaponToken = "token_weapon_powerful";
inline constexpr QualityGrade kCommon{ItemQuality::Common, Grade::GradeI};
inline constexpr QualityGrade kFine{ItemQuality::Fine, Grade::GradeI};
inline constexpr QualityGrade kPowerfulI{ItemQuality::Powerful, Grade::GradeI};
inline constexpr QualityGrade kPowerfulII{ItemQuality::Powerful, Grade::GradeII};
inline constexpr QualityGrade kPowerfulIII{ItemQuality::Powerful, Grade::GradeIII};

// The crafting sends, in one journal with the triggers and the stock's changes.
class CraftingAnalytics : public test_support::QuietAnalytics {
public:
    explicit CraftingAnalytics(std::vector<std::string>& journal);
    ~CraftingAnalytics() override;
    void SendEquipmentUpgrade(const EquipmentUpgradeData& data) override;
    void SendEquipmentLevelDown(const EquipmentLevelDownData& data) override;
    void SendEquipmentDowngrade(const EquipmentDowngradeData& data) override;
    void SendEquipmentMerged(const Equipment& result,
                             const std::vector<const Equipment*>& used) override;
    std::vector<EquipmentUpgradeData> upgrades;
    std::vector<EquipmentLevelDownData> levelDowns;
    std::vector<EquipmentDowngradeData> downgrades;

private:
    std::vector<std::string>& journal_;
};

class RecordingChallenges : public IChallengesFacade {
public:
    explicit RecordingChallenges(std::vector<std::string>& journal);
    ~RecordingChallenges() override;
    void IncreaseTrigger(ChallengeTrigger trigger, int amount) override;
    int raised = 0;

private:
    std::vector<std::string>& journal_;
};

// A rule raising `first` one grade from that many ingredients of its own grade.
std::shared_ptr<MergeRulesConfig> GradeUpRule(QualityGrade first, int ingredients);

// The upgrade, the refunds and a merge builder as the composition wires them, over the
// shipped configuration, a real inventory and an in-memory inventory record.
class CraftingRig {
public:
    CraftingRig();
    ~CraftingRig();

    // A held piece of the kind, made by the factory.
    Equipment& Give(const std::string& id, const std::string& configId, QualityGrade quality,
                    int level);
    void Give(const std::string& key, int amount);
    int Held(const std::string& key);
    // Held pieces move when the list grows, so tests look them up again.
    Equipment& Piece(const std::string& id);
    InventorySaveData& Record();
    void Wear(const Equipment& piece);
    // The database's merge rules, editable: the loaded assets were made as plain objects.
    std::vector<engine::AssetRef<MergeRulesConfig>>& Rules();
    void SetRules(const std::vector<std::shared_ptr<MergeRulesConfig>>& rules);

    engine::LogCapture log;
    std::vector<std::string> journal;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    CraftingAnalytics analytics{journal};
    RecordingChallenges challenges{journal};
    trinkets_test::QuietCurrencyEvents currencyEvents;
    trinkets_test::FirstTool tool;
    test_support::QuietItemsFactory uniqueItems;
    Inventory inventory{saves, configs.service, analytics, currencyEvents, tool, uniqueItems};
    EquipmentFactory factory{configs.service};
    engine::DiContainer container;
    InstantiatorProvider provider{container.Instantiator()};
    RefundStrategyFactory strategies{provider};
    EquipmentRefundFacade refunds{strategies};
    EquipmentUpgrade upgrade{inventory, saves, configs.service, challenges, analytics};
    MergeBuilder builder{inventory, factory, configs.service, challenges, analytics,
                         refunds,   saves};
    std::vector<engine::ScopedSubscription> journaling;
};

}  // namespace crafting_test
